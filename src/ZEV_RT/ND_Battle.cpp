/*
 * Maps the battle settings and commands to stored fields and works out where battlers stand. A
 * position starts from a grid, taken from a terrain or a preset, and from fractions looked up by
 * formation size and battler index. The fractions scale the grid's slant for x and its depth for
 * y, and the sum is cut to 32 bits. The overloads that take a terrain id only choose the grid and
 * pass it on. Placement is static and reads none of the stored settings.
 */
#include "ZEV_RT/ND_Battle.h"

#include "platform/Cp936.h"

#include <array>
#include <cmath>

namespace zev {

namespace {
using K = TNoxBattleCMDItem;
using FK = TFields<K>;
constexpr TFieldDef kCommandFields[] = {FK::Str<&K::Name>(1, false), FK::Int<&K::Kind>(2)};

using T = TNoxBattle;
using F = TFields<T>;
constexpr TFieldDef kFields[] = {
    F::Int<&T::AutoPlacement>(2),
    F::Int<&T::DefeatAction>(4),
    F::Int<&T::PartyRow>(6),
    F::Int<&T::WindowLayout>(7),
    F::Byte<&T::ShowNormalState>(9, 1),
    F::List<&T::Commands>(10),
    // The same field again: written under both ids, the later one read wins.
    F::Int<&T::DefeatAction>(15),
    F::Int<&T::DefeatEvent>(16, 1),
    F::Int<&T::WindowSize>(20),
    F::Byte<&T::Translucent>(24),
    F::Byte<&T::DefeatTeleport>(25),
    F::Int<&T::DefeatMapId>(26, 1),
    F::Int<&T::DefeatX>(27),
    F::Int<&T::DefeatY>(28),
    F::Int<&T::DefeatFacing>(29),
};

// Indexed by TBattleCommandKind, so the order must follow that enum.
const char* const kKindNames[BattleCommandKindCount] = {
    "攻击", "特殊技能", "特殊技能(细分用)", "防御", "物品", "逃走", "特殊(事件用)",
};

// Formation tables: row F - 1 for a formation of F battlers, column I for battler I.
constexpr int N = TNoxBattle::MaxFormation;
// Columns a row does not list are zero-filled, so an index past the formation size reads 0.
// Battler 1 of 3 reads row 2, column 1: 0.5.
constexpr double kFormationX[N][N] = {
    {0.5},
    {0, 1},
    {0, 0.5, 1},
    {0, 0.33, 0.66, 1},
    {0, 0.25, 0.5, 0.75, 1},
    {0, 0, 0.5, 0.5, 1, 1},
    {0, 0.25, 0.33, 0.5, 0.66, 0.75, 1},
    {0, 0, 0.33, 0.33, 0.66, 0.66, 1, 1},
};
constexpr double kFormationY[N][N] = {
    {0.5},
    {0, 1},
    {0, 1, 0.5},
    {0, 0.75, 0.25, 1},
    {0, 0.5, 1, 0.25, 0.75},
    {0, 0.4, 0.8, 0.2, 0.6, 1},
    {0, 0.33, 0.66, 1, 0.25, 0.5, 1},
    {0, 0.28, 0.56, 0.84, 0.14, 0.42, 0.7, 0.98},
};
// Pixels added to x in PositionX only; the preview leaves them out.
constexpr int32_t kFormationShift[N][N] = {
    {0},
    {24, 0},
    {48, 48, 0},
    {48, 48, 0, 0},
    {56, 56, 56, 8, 8},
    {56, 56, 56, 8, 8, 0},
    {64, 64, 64, 64, 16, 16, 16},
    {64, 64, 64, 64, 16, 16, 16, 16},
};

constexpr TBattleGrid kPresetKind1{112, 392, 16000};
constexpr TBattleGrid kPresetKind2{132, 196, 24000};

// A table entry; formations and indexes outside the tables read 0.
template <class V>
V Entry(const V (&table)[N][N], int index, int count) {
    // The index is checked against the table width, not against count: index 5 in a formation of 3
    // passes and reads a zero filler.
    if (count < 1 || count > N || index < 0 || index >= N) return 0;
    return table[count - 1][index];
}

// Trunc(C / 1000 * (1 - fraction)).
int64_t SlantPart(const TBattleGrid& grid, double fraction) {
    // Fraction 0 gets the full slant and fraction 1 none: a slant of 16000 gives 16 at 0, 8 at 0.5
    // and 0 at 1.
    return static_cast<int64_t>(std::trunc(grid.Slant / 1000.0 * (1 - fraction)));
}
// Trunc(sin(B / 1000) * 120 * fraction).
int64_t DepthPart(const TBattleGrid& grid, double fraction) {
    // An angle of 392 gives sin(0.392) * 120 = 45.8, so 45 at fraction 1 and 22 at 0.5.
    return static_cast<int64_t>(std::trunc(std::sin(grid.Angle / 1000.0) * 120 * fraction));
}
// Results are 32-bit; sums of extreme grid values wrap as 32-bit arithmetic does.
int32_t To32(int64_t v) { return static_cast<int32_t>(v); }
} // namespace

TFieldTable TNoxBattleCMDItem::Fields() const { return kCommandFields; }
TFieldTable TNoxBattle::Fields() const { return kFields; }

// The names are converted once, on the first call, and kept in statics, so the returned reference
// stays valid for later callers.
const std::string& BattleCommandKindName(int kind) {
    static const auto names = [] {
        std::array<std::string, BattleCommandKindCount> a;
        for (size_t i = 0; i < a.size(); ++i) a[i] = Utf8ToCp936(kKindNames[i]);
        return a;
    }();
    static const std::string none;
    if (kind < 0 || kind >= BattleCommandKindCount) return none;
    return names[static_cast<size_t>(kind)];
}

void TNoxBattle::Clear() {
    TCatalogBaseItem::Clear();
    ResetCommands(1);
}

void TNoxBattle::ResetCommands(int count) { Commands.Reset(count); }

TBattleGrid TNoxBattle::GridOf(int layoutKind, int terrain, const TNoxGround& terrains) {
    // A terrain that is found overrides the layout kind entirely; id 0, a negative id or an id not
    // in the table falls through to the preset.
    if (terrain >= 1)
        if (const TNoxGroundItem* t = terrains.Find(terrain)) return {t->LayoutA, t->LayoutB, t->LayoutC};
    return PresetGrid(layoutKind);
}

TBattleGrid TNoxBattle::PresetGrid(int kind) { return kind == 2 ? kPresetKind2 : kPresetKind1; }

// With preset 1, offset 24 and two battlers, index 0 gets 16 + 24 + 24 = 64 and index 1 gets 0 + 0
// + 24 = 24.
int32_t TNoxBattle::PositionX(int offset, int index, int count, const TBattleGrid& grid) {
    return To32(SlantPart(grid, Entry(kFormationX, index, count)) + Entry(kFormationShift, index, count) +
                int64_t{offset});
}

// With preset 1 and two battlers, index 0 stands at 112 and index 1 at 112 + 45 = 157.
int32_t TNoxBattle::PositionY(int index, int count, const TBattleGrid& grid) {
    return To32(int64_t{grid.Top} + DepthPart(grid, Entry(kFormationY, index, count)));
}

// Offset and slant are subtracted from 296 here, so x runs the other way than in PositionX: a
// single battler with offset 24 on preset 1 gets 296 - 24 - 8 = 264.
int32_t TNoxBattle::PreviewPositionX(int offset, int index, int count, const TBattleGrid& grid) {
    return To32(296 - int64_t{offset} - SlantPart(grid, Entry(kFormationX, index, count)));
}

int32_t TNoxBattle::PreviewPositionY(int index, int count, const TBattleGrid& grid) {
    // The x fractions here, not the y fractions (both are 0.5 for a single battler).
    return To32(int64_t{grid.Top} + DepthPart(grid, Entry(kFormationX, index, count)));
}

int32_t TNoxBattle::PositionX(int /*formation*/, int layoutKind, int offset, int index, int count, int terrain,
                              const TNoxGround& terrains) {
    return PositionX(offset, index, count, GridOf(layoutKind, terrain, terrains));
}

int32_t TNoxBattle::PositionY(int /*formation*/, int layoutKind, int index, int count, int terrain,
                              const TNoxGround& terrains) {
    return PositionY(index, count, GridOf(layoutKind, terrain, terrains));
}

// The preview has no layout argument: without a usable terrain it takes the preset of kind 1.
int32_t TNoxBattle::PreviewPositionX(int offset, int index, int count, int terrain, const TNoxGround& terrains) {
    return PreviewPositionX(offset, index, count, GridOf(1, terrain, terrains));
}

int32_t TNoxBattle::PreviewPositionY(int index, int count, int terrain, const TNoxGround& terrains) {
    return PreviewPositionY(index, count, GridOf(1, terrain, terrains));
}

} // namespace zev
