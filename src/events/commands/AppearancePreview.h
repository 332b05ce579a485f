#pragma once
// The previews of actors' and vehicles' graphics, written once for the commands that
// change them and the database pages that edit them: the walking preview (one
// character block turning and stepping at the owner's tick) and the face preview (one
// face, twice its size). Each draws into a scroll frame made by the owner's rows,
// whose bars it hides, and opens only the file LocateMaterialFile finds: a name that
// is not found, or that is not a plain file name, gives the empty preview.
#include "ZEV_RT/CindralSheet.h"
#include "events/core/AppearanceRules.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev {

class TFormNoxBase;
class TScrollFrame;

// How a walking preview lays its cell out: the board's width (its height is 64), the
// x of the 48 x 64 cell on it, the rows the facing turns through, and whether the
// sheet's transparency and opacity follow the translucent flag.
struct TWalkShape {
    int BoardWidth;
    int CellX;
    const TWalkRows* Rows;
    bool Translucency;
};
// An actor: a 56 x 64 board, the cell at x 4; translucent actors blend at 160.
inline constexpr TWalkShape kActorWalkShape{56, 4, &kActorWalkRows, true};
// A vehicle: a 64 x 64 board, the cell at x 8; transparency and opacity untouched.
inline constexpr TWalkShape kVehicleWalkShape{64, 8, &kVehicleWalkRows, false};

class TWalkPreview {
public:
    // Sets the frame up (bars hidden, opaque, painted from the board); a double click
    // runs onDoubleClick through the form's Dispatch.
    TWalkPreview(TFormNoxBase& form, TScrollFrame& frame, const TWalkShape& shape,
                 std::function<void()> onDoubleClick = {});

    // Loads character Index's 72 x 128 block of the "CharSet" material File; the
    // sheet stays cleared when the file is not found or not readable.
    void Load(const std::string& file, int32_t index);
    // Draws the cell of the tick onto the board, filled first with the sheet's palette
    // entry 0, and repaints the frame.
    void Paint(uint32_t tick, bool translucent = false);

    TCindralSheet& Sheet() { return FSheet; }
    TCindralBoard& Board() { return FBoard; }

private:
    TScrollFrame& FFrame;
    const TWalkShape& FShape;
    TCindralSheet FSheet;
    TCindralBoard FBoard;
};

class TFacePreview {
public:
    static constexpr int kSize = 96;
    TFacePreview(TFormNoxBase& form, TScrollFrame& frame, std::function<void()> onDoubleClick = {});

    // Loads face Index of the "FaceSet" material File (mirrored when asked) and draws
    // it twice its size; an index outside 0..15 shows no face.
    void Load(const std::string& file, int32_t index, bool mirrored = false);

    TCindralSheet& Sheet() { return FSheet; }
    TCindralBoard& Board() { return FBoard; }

private:
    TScrollFrame& FFrame;
    TCindralSheet FSheet;
    TCindralBoard FBoard;
};

} // namespace zev
