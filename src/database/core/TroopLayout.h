#pragma once
// The troop scene's rules: where a troop's members stand on the 320 x 240 battle
// scene, in which order they are drawn and hit, how a drag moves one, the position
// hint and the troop name made from the members. No Qt: the troop page forwards its
// scene's mouse and paint events here.
#include "ZEV_RT/ND_Ground.h"
#include "ZEV_RT/ND_MonGroup.h"
#include "ZEV_RT/ND_Monster.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zev {

inline constexpr int kTroopSceneWidth = 320;
inline constexpr int kTroopSceneHeight = 240;
inline constexpr int kTroopSceneFloor = 230; // the lowest painted bottom edge
inline constexpr int kTroopPlaceholderSize = 64;

// The size of a member's picture.
struct TMemberSize {
    int32_t Width = 0;
    int32_t Height = 0;
};

// A member's place on the scene: the centre x and the bottom edge; 64-bit, so that
// damaged stored values never overflow.
struct TMemberPlace {
    int64_t X = 0;
    int64_t Bottom = 0;
};

struct TMemberRect {
    int64_t Left = 0, Top = 0, Right = 0, Bottom = 0; // Right and Bottom exclusive
    bool Contains(int64_t x, int64_t y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
};

// What the scene is computed from: the troop, the enemies, the terrains, the preview
// terrain (0 for none; an id the table lacks is the same as none) and the size of
// each member's picture, index-aligned with the members.
struct TTroopScene {
    const TNoxMonGroupItem& Troop;
    const TNoxMonster& Monsters;
    const TNoxGround& Terrains;
    int32_t Terrain = 0;
    std::vector<TMemberSize> Sizes;

    int Count() const { return Troop.Members.Count(); }
    const TNoxMonGroupMonsterItem& Member(int index) const { return *Troop.Members.Items(index); }
    TMemberSize SizeOf(int index) const;
    // The member's enemy, nullptr for an id that names none.
    const TNoxMonsterItem* MonsterOf(int index) const;
};

// hi when v > hi, lo when v < lo, both tested on v itself: with crossed bounds a v
// below lo gives lo, one above hi gives hi.
int64_t ClampLoWins(int64_t value, int64_t lo, int64_t hi);

// The automatic position of a member (its stored X, Y): the battle grid's place for
// it among all members, the centre kept in w/2..265 - w/2, a flying enemy raised by
// 32, the centre y kept in h/2..230 - h/2.
struct TMemberPos {
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const TMemberPos&) const = default;
};
TMemberPos AutoMemberPosition(const TTroopScene& scene, int index);

// Compares every visible member's stored position with its automatic one and, with
// apply, stores it. Answers whether all visible members sat there (true without any).
bool ArrangeMembers(TNoxMonGroupItem& troop, const TTroopScene& scene, bool apply);

// The painted place: the stored position in manual placement, the grid's in automatic
// placement (no clamp and no flying raise there).
TMemberPlace MemberPlace(const TTroopScene& scene, int index);
// The picture's rectangle; painting keeps the bottom edge in h..230, the hit test does not.
TMemberRect MemberRect(const TTroopScene& scene, int index, bool clampBottom);
// 80 for a member hidden at the start, 160 for a translucent enemy, else 255.
int MemberOpacity(const TTroopScene& scene, int index);

// The drawing order: by the stored bottom edge (Y + h/2) ascending, equal edges with
// the higher index first.
std::vector<int> SortTroopMembers(const TTroopScene& scene);
// The member under a scene point, the top-most (last drawn) first; -1 for none.
int MemberAt(const TTroopScene& scene, int64_t x, int64_t y);

// "%d: %s\r%d, %d": member number, enemy name (nothing for a missing enemy), X, Y.
std::string MemberHint(const TTroopScene& scene, int index);

// A name from the members: each enemy once, at its first member, "x" and the count
// when more than one, joined by ","; over 20 bytes it is cut to 19 bytes (18 when
// byte 20 is the second byte of a character) and "-" is appended.
std::string AutoTroopName(const TNoxMonGroupItem& troop, const TNoxMonster& monsters);

// A member's drag on the scene. Steps of 4, or 1 with Shift; the position stays in
// 0..320 x 0..160 and snaps to the step (a remainder of exactly half snaps down).
class TMemberDrag {
public:
    // A press that hit Member (stored position At) with the pointer at Pointer.
    void Press(int member, bool left, TMemberPos at, TMemberPos pointer);
    // A move: answers whether the stored position changed. Nothing moves in
    // automatic placement, without a member or after a press that was not left.
    bool Move(TNoxMonGroupMonsterItem& member, TMemberPos pointer, bool shift, bool automatic);
    // A right press during a left drag: the member goes back to where the drag began,
    // and the drag ends. Answers whether it did.
    bool Cancel(TNoxMonGroupMonsterItem& member);
    void Release() { FActive = false; }

    bool Active() const { return FActive; }
    bool Left() const { return FLeft; }
    int Member() const { return FMember; }
    // The tracked pointer: where the hint goes, moved by the steps taken.
    TMemberPos Tracked() const { return FTracked; }

private:
    bool FActive = false;
    bool FLeft = false;
    int FMember = -1;
    TMemberPos FStart;
    TMemberPos FTracked;
};

} // namespace zev
