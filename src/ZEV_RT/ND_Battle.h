#pragma once
// Battle settings (how the party is placed, the battle window layout, what happens when
// the whole party falls), the battle commands actors and classes choose from, and the
// placement rule that turns a battler's place in a formation and a terrain's battle
// grid into screen coordinates.
#include "ZEV_RT/Catalog.h"
#include "ZEV_RT/ND_Ground.h"

#include <string>

namespace zev {

class TNoxBattleCMDItem : public TCatalogItem {
public:
    int32_t Kind = 0; // a TBattleCommandKind

    TNoxBattleCMDItem() { Clear(); }
    TFieldTable Fields() const override;
};

enum TBattleCommandKind : int32_t {
    bckAttack = 0,
    bckSkills,
    bckSkillSubset,
    bckDefend,
    bckItems,
    bckEscape,
    bckSpecial,
    BattleCommandKindCount,
};

// The name of a command kind as code page 936 text; empty outside the kinds.
const std::string& BattleCommandKindName(int kind);

class TNoxBattleCMD : public TCatalogOf<TNoxBattleCMDItem> {
public:
    const char* LookupMessage() const override { return "指定了无效的战斗指令。"; }
};

// The battle floor grid: top line y, depth angle (thousandths of a radian) and slant
// (thousandths of a pixel), a terrain's LayoutA, LayoutB and LayoutC.
struct TBattleGrid {
    int32_t Top = 0;
    int32_t Angle = 0;
    int32_t Slant = 0;
};

class TNoxBattle : public TCatalogBaseItem {
public:
    static constexpr int MaxFormation = 8;

    int32_t AutoPlacement = 0; // 0 by hand (each actor's battle position), 1 automatic
    int32_t WindowLayout = 0;  // 0 layout A, 1 layout B, 2 faces
    uint8_t ShowNormalState = 0;
    int32_t WindowSize = 0; // 0 large, 1 small windows
    uint8_t Translucent = 0;
    TNoxBattleCMD Commands;
    int32_t PartyRow = 0;       // 0 front, 1 back
    int32_t DefeatAction = 0;   // 0 game over, 1 call a common event
    int32_t DefeatEvent = 0;    // the common event
    uint8_t DefeatTeleport = 0; // move the party before the screen fades out
    int32_t DefeatMapId = 0;
    int32_t DefeatX = 0;
    int32_t DefeatY = 0;
    int32_t DefeatFacing = 0; // 0 keep, 1 up, 2 right, 3 down, 4 left

    TNoxBattle() { Clear(); }
    TFieldTable Fields() const override;
    // Defaults everywhere and one cleared command (id 1).
    void Clear() override;
    // Empties Commands and adds cleared commands with ids 1..count.
    void ResetCommands(int count);

    // The grid of a terrain id: the terrain's values for an id of 1 or more that the
    // table holds, otherwise the preset of the layout kind (kind 2: 132, 196, 24000;
    // any other kind: 112, 392, 16000).
    static TBattleGrid GridOf(int layoutKind, int terrain, const TNoxGround& terrains);
    // The grid of a preset: kind 2 (132, 196, 24000), any other kind (112, 392, 16000).
    static TBattleGrid PresetGrid(int kind);

    // Screen position of battler index (0-based) of a formation of count battlers (1..8;
    // table entries outside it count as 0). x of the centre; offset is half the
    // picture's width for troop members.
    static int32_t PositionX(int offset, int index, int count, const TBattleGrid& grid);
    // y of the bottom edge.
    static int32_t PositionY(int index, int count, const TBattleGrid& grid);
    // The single-actor preview of the battle settings.
    static int32_t PreviewPositionX(int offset, int index, int count, const TBattleGrid& grid);
    static int32_t PreviewPositionY(int index, int count, const TBattleGrid& grid);

    // The same from a terrain id. The formation kind (0..4) places every member alike.
    static int32_t PositionX(int formation, int layoutKind, int offset, int index, int count, int terrain,
                             const TNoxGround& terrains);
    static int32_t PositionY(int formation, int layoutKind, int index, int count, int terrain,
                             const TNoxGround& terrains);
    static int32_t PreviewPositionX(int offset, int index, int count, int terrain, const TNoxGround& terrains);
    static int32_t PreviewPositionY(int index, int count, int terrain, const TNoxGround& terrains);
};

} // namespace zev
