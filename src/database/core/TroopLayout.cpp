/*
 * Places a troop's members on the battle scene and serves painting, hit testing, dragging and
 * naming. GridPlace feeds two paths: AutoMemberPosition clamps its result into a stored centre,
 * which ArrangeMembers compares or writes, while MemberPlace passes it on unchanged. MemberRect
 * builds on MemberPlace, and MemberAt walks the order from SortTroopMembers backwards through
 * those rectangles. Stored positions hold the centre y and places the bottom edge, so half the
 * height is added or subtracted between them. TMemberDrag keeps its state between mouse events and
 * needs a Press before Move or Cancel has any effect.
 */
#include "database/core/TroopLayout.h"
#include "database/core/TerrainGrid.h"

#include "platform/Cp936.h"

#include "ZEV_RT/ND_Battle.h"

#include <algorithm>
#include <cstdio>

namespace zev {

namespace {

constexpr int kLayoutKind = 1;   // the preset the troop scene places by
constexpr int kRightBound = 265; // the automatic centre x stays left of it
constexpr int kFlyingRaise = 32; // a flying enemy stands this much higher
constexpr int kDragMaxX = 320;
constexpr int kDragMaxY = 160;
constexpr size_t kNameLimit = 20; // bytes of the name edit

// Saturates at the 32-bit limits, so an oversized result cannot wrap round to the opposite sign.
int32_t To32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

TBattleGrid GridOf(const TTroopScene& scene) { return TNoxBattle::GridOf(kLayoutKind, scene.Terrain, scene.Terrains); }

TMemberPlace GridPlace(const TTroopScene& scene, int index) {
    const TMemberSize size = scene.SizeOf(index);
    const TBattleGrid grid = GridOf(scene);
    return {TNoxBattle::PositionX(size.Width / 2, index, scene.Count(), grid),
            TNoxBattle::PositionY(index, scene.Count(), grid)};
}

// One move of the drag on one axis: the tracked pointer follows the real one in
// whole steps, the stored value with it inside 0..max, then the value snaps.
int32_t StepAxis(int64_t value, int32_t& tracked, int32_t pointer, int step, int max) {
    const TStepped moved = StepDrag(pointer, tracked, value, step, step, 1, max);
    // The tracked pointer advances by what this move used up; left where it was, the next move
    // would count the same distance again.
    tracked = moved.Kept;
    return To32(SnapToStep(moved.Value, step, 0, max));
}

} // namespace

TMemberSize TTroopScene::SizeOf(int index) const {
    // The sign test comes first because a negative index cast to size_t would become a huge one. A
    // Sizes list shorter than the troop gives the placeholder instead of a read past its end.
    if (index < 0 || size_t(index) >= Sizes.size()) return {kTroopPlaceholderSize, kTroopPlaceholderSize};
    return Sizes[size_t(index)];
}

const TNoxMonsterItem* TTroopScene::MonsterOf(int index) const { return Monsters.Find(Member(index).MonsterId); }

int64_t ClampLoWins(int64_t value, int64_t lo, int64_t hi) {
    // Both tests look at the value itself, so lo wins over hi only for a value below lo.
    int64_t result = value;
    if (value > hi) result = hi;
    if (value < lo) result = lo;
    return result;
}

TMemberPos AutoMemberPosition(const TTroopScene& scene, int index) {
    const TMemberSize size = scene.SizeOf(index);
    const TMemberPlace grid = GridPlace(scene, index);
    const int64_t halfW = size.Width / 2;
    const int64_t halfH = size.Height / 2;
    // A picture wider than 265 crosses the bounds, which std::clamp does not allow. With width 400
    // they are 200 and 65: x 100 gives 200, x 250 gives 65.
    const int64_t x = ClampLoWins(grid.X, halfW, kRightBound - halfW);
    int64_t y = grid.Bottom - halfH;
    const TNoxMonsterItem* monster = scene.MonsterOf(index);
    // The raise comes before the clamp, so a flying enemy cannot leave the scene at the top. With
    // height 64 and grid bottom 150 the centre is 118, or 86 when flying; with bottom 40 it is 8,
    // or -24 when flying, and both end at 32.
    if (monster && monster->Flying) y -= kFlyingRaise;
    return {To32(x), To32(ClampLoWins(y, halfH, kTroopSceneFloor - halfH))};
}

bool ArrangeMembers(TNoxMonGroupItem& troop, const TTroopScene& scene, bool apply) {
    bool all = true;
    for (int i = 0; i < troop.Members.Count(); ++i) {
        TNoxMonGroupMonsterItem& member = *troop.Members.Items(i);
        // A hidden member keeps its stored position but still takes its slot on the grid, since
        // the index and the count passed on include it.
        if (member.Invisible) continue;
        const TMemberPos pos = AutoMemberPosition(scene, i);
        // Compared before the write below, so with apply the answer tells how the troop stood
        // before the call.
        if (member.X != pos.X || member.Y != pos.Y) all = false;
        if (apply) {
            member.X = pos.X;
            member.Y = pos.Y;
        }
    }
    return all;
}

TMemberPlace MemberPlace(const TTroopScene& scene, int index) {
    if (scene.Troop.Arrangement != 0) return GridPlace(scene, index);
    const TNoxMonGroupMonsterItem& member = scene.Member(index);
    // Widened before the addition, so a stored Y near the 32-bit limit cannot overflow.
    return {member.X, int64_t{member.Y} + scene.SizeOf(index).Height / 2};
}

TMemberRect MemberRect(const TTroopScene& scene, int index, bool clampBottom) {
    const TMemberSize size = scene.SizeOf(index);
    TMemberPlace place = MemberPlace(scene, index);
    if (clampBottom) place.Bottom = ClampLoWins(place.Bottom, size.Height, kTroopSceneFloor);
    const int64_t left = place.X - size.Width / 2;
    const int64_t top = place.Bottom - size.Height;
    // Right and Bottom come from the full size, not from a second half, so odd sizes lose no
    // pixel: width 65 at x 100 spans 68 to 133.
    return {left, top, left + size.Width, top + size.Height};
}

int MemberOpacity(const TTroopScene& scene, int index) {
    if (scene.Member(index).Invisible) return 80;
    const TNoxMonsterItem* monster = scene.MonsterOf(index);
    return monster && monster->Translucent ? 160 : 255;
}

std::vector<int> SortTroopMembers(const TTroopScene& scene) {
    struct TMonsterOrder {
        int Index;
        int64_t Bottom;
    };
    std::vector<TMonsterOrder> order;
    for (int i = 0; i < scene.Count(); ++i)
        order.push_back({i, int64_t{scene.Member(i).Y} + scene.SizeOf(i).Height / 2});
    std::sort(order.begin(), order.end(), [](const TMonsterOrder& a, const TMonsterOrder& b) {
        // The index breaks ties, so the order is fully determined although std::sort is not
        // stable. Bottoms 150, 150, 120 for members 0, 1, 2 give the order 2, 1, 0.
        return a.Bottom != b.Bottom ? a.Bottom < b.Bottom : a.Index > b.Index;
    });
    std::vector<int> indexes;
    for (const auto& o : order) indexes.push_back(o.Index);
    return indexes;
}

int MemberAt(const TTroopScene& scene, int64_t x, int64_t y) {
    const std::vector<int> order = SortTroopMembers(scene);
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (MemberRect(scene, *it, false).Contains(x, y)) return *it;
    return -1;
}

std::string MemberHint(const TTroopScene& scene, int index) {
    const TNoxMonsterItem* monster = scene.MonsterOf(index);
    const TNoxMonGroupMonsterItem& member = scene.Member(index);
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, "\r%d, %d", member.X, member.Y);
    return std::to_string(index + 1) + ": " + (monster ? monster->Name : std::string()) + numbers;
}

std::string AutoTroopName(const TNoxMonGroupItem& troop, const TNoxMonster& monsters) {
    std::string name;
    // Marks members already counted under an earlier one with the same id. Ids 3, 5, 3 named Bat
    // and Slime give "Batx2,Slime".
    std::vector<bool> marked(size_t(troop.Members.Count()), false);
    for (int i = 0; i < troop.Members.Count(); ++i) {
        if (marked[size_t(i)]) continue;
        const int32_t id = troop.Members.Items(i)->MonsterId;
        int count = 0;
        for (int j = i; j < troop.Members.Count(); ++j) {
            if (!marked[size_t(j)] && troop.Members.Items(j)->MonsterId == id) {
                marked[size_t(j)] = true;
                ++count;
            }
        }
        const TNoxMonsterItem* monster = monsters.Find(id);
        // Skipped before the comma is added, so a nameless enemy leaves no empty place in the
        // list.
        if (!monster || monster->Name.empty()) continue;
        if (!name.empty()) name += ',';
        name += monster->Name;
        if (count > 1) name += 'x' + std::to_string(count);
    }
    if (name.size() <= kNameLimit) return name;
    // Whether byte 20 is the second byte of a character, walking from the start.
    bool trail = false;
    // The walk has to start at the first byte, because in code page 936 a second byte can have the
    // same value as a lead byte. A pair at indexes 18 and 19 sets trail, and the cut at 18 drops
    // it whole; a pair starting at 19 is dropped by the cut at 19.
    for (size_t i = 0; i < kNameLimit;) {
        if (IsCp936LeadByte(uint8_t(name[i])) && i + 1 < name.size()) {
            trail = i + 1 == kNameLimit - 1;
            i += 2;
        } else {
            trail = false;
            ++i;
        }
    }
    name.resize(trail ? kNameLimit - 2 : kNameLimit - 1);
    return name + '-';
}

void TMemberDrag::Press(int member, bool left, TMemberPos at, TMemberPos pointer) {
    FActive = true;
    FLeft = left;
    FMember = member;
    FStart = at;
    FTracked = pointer;
}

bool TMemberDrag::Move(TNoxMonGroupMonsterItem& member, TMemberPos pointer, bool shift, bool automatic) {
    if (!FActive || !FLeft || FMember < 0 || automatic) return false;
    // Chosen anew for each move, so pressing or releasing Shift during a drag changes the step and
    // the snapping from the next move on.
    const int step = shift ? 1 : 4;
    const int32_t x = StepAxis(member.X, FTracked.X, pointer.X, step, kDragMaxX);
    const int32_t y = StepAxis(member.Y, FTracked.Y, pointer.Y, step, kDragMaxY);
    const bool changed = x != member.X || y != member.Y;
    member.X = x;
    member.Y = y;
    return changed;
}

bool TMemberDrag::Cancel(TNoxMonGroupMonsterItem& member) {
    if (!FActive || !FLeft || FMember < 0) return false;
    // Writes to the member passed in, so the caller must hand over the one given to Press.
    member.X = FStart.X;
    member.Y = FStart.Y;
    FActive = false;
    return true;
}

} // namespace zev
