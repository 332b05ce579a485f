#pragma once
// The values the command dialogs remember for the run of the program. A dialog starts
// a new command from the values last confirmed in it, and only its OK writes them;
// nothing here is ever saved. Some values are shared by several dialogs: each is one
// named object below, read by every dialog that shares it and written by their OK.
// A dialog's own values live in its record (LastUsedRecord), keyed by its code.
#include <cstdint>
#include <string>
#include <vector>

namespace zev {

// One remembered value. Every slot made is known to ResetAllLastUsed.
class TLastUsedSlot {
public:
    TLastUsedSlot(const TLastUsedSlot&) = delete;
    TLastUsedSlot& operator=(const TLastUsedSlot&) = delete;
    virtual void Reset() = 0;

protected:
    TLastUsedSlot();
    ~TLastUsedSlot() = default;
};

class TLastUsedValue final : public TLastUsedSlot {
public:
    explicit TLastUsedValue(int32_t initial) : Initial(initial), Value(initial) {}
    const int32_t Initial;
    int32_t Value;
    void Reset() override { Value = Initial; }
};

// A remembered text (code page 936).
class TLastUsedText final : public TLastUsedSlot {
public:
    explicit TLastUsedText(std::string initial = {}) : Initial(std::move(initial)), Value(Initial) {}
    const std::string Initial;
    std::string Value;
    void Reset() override { Value = Initial; }
};

// The wait-until-done option of 11030, 11040, 11050, 11060, 11120, 11210, 11320, 13260 (1).
TLastUsedValue& LastWaitOption();
// The 0-based troop member of 1006, 13110, 13120, 13130, 13150 (0).
TLastUsedValue& LastEnemyIndex();
// The screen transition of 11010 and 11020 (-1).
TLastUsedValue& LastScreenTransition();
// The variables holding a place: the map id of 10820, 10830, 10850 and x and y of
// those and 10860, 10910, 10920 (1 each).
TLastUsedValue& LastPlaceMapVariable();
TLastUsedValue& LastPlaceXVariable();
TLastUsedValue& LastPlaceYVariable();
// The label of 12110 and 12120 (1).
TLastUsedValue& LastLabelNumber();

// The picture settings shared by 11110 and 11120 (and the number by 11130).
struct TLastPicture {
    TLastUsedValue Number{1};
    TLastUsedText FileName;         // 11110 only
    TLastUsedValue PositionMode{0}; // 0 by values, 1 by variables
    TLastUsedValue X{160};
    TLastUsedValue Y{120};
    TLastUsedValue XVariable{1};
    TLastUsedValue YVariable{1};
    TLastUsedValue Magnification{100};
    TLastUsedValue UpperTransparency{0};
    TLastUsedValue LowerTransparency{0};
    TLastUsedValue Red{100};
    TLastUsedValue Green{100};
    TLastUsedValue Blue{100};
    TLastUsedValue Saturation{100};
    TLastUsedValue Effect{0}; // none
    TLastUsedValue RotationSpeed{5};
    TLastUsedValue WaveStrength{5};
    TLastUsedValue MovesWithMap{0};      // 11110 only
    TLastUsedValue TransparentColour{1}; // 11110 only
};
TLastPicture& LastPicture();

// The per-mode values of the actor condition of the map branch (TFormEvCmdIf2): what
// each mode showed at its last OK.
struct TLastIf2 {
    TLastUsedText Name; // code page 936
    TLastUsedValue Level{1};
    TLastUsedValue Hp{1};
    TLastUsedValue Skill{1};
    TLastUsedValue Item{1};
    TLastUsedValue Condition{1};
};
TLastIf2& LastIf2();

// The values one dialog keeps for itself: empty until its first OK.
struct TLastUsedRecord {
    bool Stored = false;
    std::vector<int32_t> Values;
    std::string Text;
};
// The record of the dialog of a code.
TLastUsedRecord& LastUsedRecord(int32_t code);

// Every remembered value back to its start (tests).
void ResetAllLastUsed();

} // namespace zev
