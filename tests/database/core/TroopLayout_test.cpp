// The troop scene: automatic positions on the battle grid, the drawing order and the
// hit test, the drag in steps, the position hint and the name made from the members.
#include "database/core/TroopLayout.h"

#include "platform/Cp936.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using zev::TMemberPos;

class TroopScene : public ::testing::Test {
protected:
    // Monster 2 is the flying one and monster 3 the translucent one. Only terrain 2 is given its
    // own grid values, for the case that must differ from the default layout.
    TroopScene() {
        Monsters.Reset(4);
        const char* names[] = {"Slime", "Bat", "Orc", "Imp"};
        for (int id = 1; id <= 4; ++id) Monsters.GetById(id)->Name = names[id - 1];
        Monsters.GetById(2)->Flying = 1;
        Monsters.GetById(3)->Translucent = 1;
        Terrains.Reset(2);
        auto& grid = *Terrains.GetById(2);
        grid.LayoutA = 132;
        grid.LayoutB = 196;
        grid.LayoutC = 24000;
    }
    zev::TNoxMonGroupMonsterItem& Add(int32_t monster, int32_t x = 0, int32_t y = 0, uint8_t invisible = 0) {
        auto& m = Troop.Members.Append();
        m.MonsterId = monster;
        m.X = x;
        m.Y = y;
        m.Invisible = invisible;
        return m;
    }
    // The scene sees later edits to existing members of Troop, but the size list is made for the
    // member count at this moment. Build the scene after the last Add.
    zev::TTroopScene Scene(int32_t terrain = 0, int32_t size = 48) const {
        return {Troop, Monsters, Terrains, terrain,
                std::vector<zev::TMemberSize>(size_t(Troop.Members.Count()), {size, size})};
    }
    // Collects the computed places without writing them to the members, so the stored X and Y play
    // no part in the comparison.
    std::vector<TMemberPos> Auto(const zev::TTroopScene& scene) const {
        std::vector<TMemberPos> out;
        for (int i = 0; i < scene.Count(); ++i) out.push_back(AutoMemberPosition(scene, i));
        return out;
    }
    zev::TNoxMonster Monsters;
    zev::TNoxGround Terrains;
    zev::TNoxMonGroupItem Troop;
};

// Places depend on how many members there are as well as on the index: the first of one sits at
// (32, 110), the first of three at (88, 88). Flying lifts the 110 to 78.
TEST_F(TroopScene, AutomaticPositionsOnTheGrid) {
    struct TCase {
        std::vector<int32_t> Monsters;
        int32_t Terrain;
        std::vector<TMemberPos> Expected;
    };
    const TCase cases[] = {
        {{1}, 0, {{32, 110}}}, {{1, 1}, 0, {{64, 88}, {24, 133}}}, {{1, 1, 1}, 0, {{88, 88}, {80, 133}, {24, 110}}},
        {{2}, 0, {{32, 78}}},  // flying: 32 higher
        {{1}, 2, {{36, 119}}}, // the terrain's grid
        {{1}, 9, {{32, 110}}}, // a terrain the table lacks is none
        {{0}, 0, {{32, 110}}}, // a missing enemy is not flying
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Monsters.size() << " on " << c.Terrain);
        Troop.Members.Clear();
        for (int32_t m : c.Monsters) Add(m);
        EXPECT_EQ(Auto(Scene(c.Terrain)), c.Expected);
    }
}

TEST_F(TroopScene, CrossedClampBoundsLetTheLowBoundWin) {
    struct TCase {
        int64_t Value, Lo, Hi, Expected;
    };
    // The bounds may cross, a case std::clamp does not allow. A value below Lo becomes Lo even
    // when that exceeds Hi: 130 gives 150. A value that is not below Lo is then capped by Hi: 150
    // gives 115.
    for (const TCase& c :
         {TCase{130, 150, 115, 150}, TCase{150, 150, 115, 115}, TCase{100, 150, 115, 150}, TCase{7, 0, 10, 7}})
        EXPECT_EQ(zev::ClampLoWins(c.Value, c.Lo, c.Hi), c.Expected) << c.Value;
    // A 300-pixel-wide enemy: its layout x (158) is past 150, so the centre is 115.
    Add(1);
    EXPECT_EQ(AutoMemberPosition(Scene(0, 300), 0).X, 115);
}

// A hidden member still takes up a place in the layout. The last member is compared with the third
// place of three, (24, 110), although only two members are visible.
TEST_F(TroopScene, ArrangeSkipsHiddenMembersAndAnswersWhetherAllSat) {
    Add(1, 88, 88);
    Add(1, 5, 5, 1); // hidden: not compared, not moved
    Add(1, 24, 110); // the third place of three
    EXPECT_TRUE(ArrangeMembers(Troop, Scene(), false));
    Troop.Members.Items(0)->X = 60;
    EXPECT_FALSE(ArrangeMembers(Troop, Scene(), false));
    EXPECT_EQ(Troop.Members.Items(0)->X, 60); // not applied
    // The answer describes the positions before the call: it is false even though this call moves
    // the member back to 88.
    EXPECT_FALSE(ArrangeMembers(Troop, Scene(), true));
    EXPECT_EQ(Troop.Members.Items(0)->X, 88);
    EXPECT_EQ(Troop.Members.Items(1)->X, 5);
    EXPECT_EQ(Troop.Members.Items(1)->Y, 5);
    // No visible member: all sat.
    Troop.Members.Clear();
    Add(1, 3, 3, 1);
    EXPECT_TRUE(ArrangeMembers(Troop, Scene(), false));
}

// Members are drawn by ascending bottom, so the one at y 20 comes first. The hit test favours what
// is drawn last. With 48-pixel pictures, member 0 spans x 76 to 124 and member 1 spans 96 to 144:
// x 110 lies in both and finds 0, x 140 lies only in 1.
TEST_F(TroopScene, EqualBottomsDrawTheHigherIndexFirstAndHitTheLowerOne) {
    Add(1, 100, 100);
    Add(1, 120, 100);
    Add(1, 200, 20);
    const auto scene = Scene();
    EXPECT_EQ(zev::SortTroopMembers(scene), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(zev::MemberAt(scene, 110, 100), 0); // the overlap
    EXPECT_EQ(zev::MemberAt(scene, 140, 100), 1);
    EXPECT_EQ(zev::MemberAt(scene, 300, 230), -1);
    // The hit rectangle keeps an unclamped bottom; the painted one stays at 230.
    Troop.Members.Items(2)->Y = 300;
    // At y 300 the unclamped rectangle runs from 276 to 324, so a press at 320 still hits the
    // member although it is painted higher up.
    EXPECT_EQ(zev::MemberAt(scene, 200, 320), 2);
    EXPECT_EQ(zev::MemberRect(scene, 2, true).Bottom, 230);
    // High up, the painted picture keeps its top inside the scene.
    Troop.Members.Items(2)->Y = -50;
    EXPECT_EQ(zev::MemberRect(scene, 2, true).Top, 0);
    EXPECT_EQ(zev::MemberRect(scene, 2, false).Top, -74);
}

TEST_F(TroopScene, OpacityOfHiddenTranslucentAndMissing) {
    Add(1);
    Add(3);
    Add(3, 0, 0, 1);
    Add(99);
    const auto scene = Scene();
    EXPECT_EQ(zev::MemberOpacity(scene, 0), 255);
    EXPECT_EQ(zev::MemberOpacity(scene, 1), 160);
    // Member 2 is both hidden and translucent and gets 80, half of the 160 for translucency alone.
    // Member 3 has no monster record and counts as opaque.
    EXPECT_EQ(zev::MemberOpacity(scene, 2), 80);
    EXPECT_EQ(zev::MemberOpacity(scene, 3), 255);
}

TEST_F(TroopScene, AutomaticPlacementPaintsOnTheGrid) {
    // The stored position (1, 1) is ignored under automatic placement. The grid centre (32, 110)
    // less half of 48 gives left 8, and plus half gives bottom 134. With the flying raise the
    // bottom would be 102.
    Add(2, 1, 1);
    Troop.Arrangement = 1;
    const zev::TMemberRect r = zev::MemberRect(Scene(), 0, true);
    // The grid's place: no flying raise in the painting.
    EXPECT_EQ(r.Left, 8);
    EXPECT_EQ(r.Bottom, 134);
}

// Without Shift the member moves in steps of 4, and a remainder must exceed half a step to count:
// 6 pixels make one step, 40 to 44. Shift moves by single pixels. The start is snapped too, so X
// 42 becomes 40 and 43 becomes 44 after a move of one pixel. X stays within 0 to 320 and Y within
// 0 to 160, even from damaged starts.
TEST_F(TroopScene, DragStepsSnapsAndStaysInRange) {
    struct TCase {
        const char* Name;
        TMemberPos Start;
        TMemberPos Move; // relative to the press
        bool Shift;
        TMemberPos Expected;
    };
    const TCase cases[] = {
        {"+6 x", {40, 100}, {6, 0}, false, {44, 100}},
        {"+6 x with Shift", {40, 100}, {6, 0}, true, {46, 100}},
        {"far right", {40, 100}, {5000, 0}, false, {320, 100}},
        {"far up", {40, 100}, {0, -5000}, false, {40, 0}},
        {"far down", {40, 100}, {0, 5000}, false, {40, 160}},
        {"a remainder of half snaps down", {42, 102}, {1, 1}, false, {40, 100}},
        {"a remainder above half snaps up", {43, 101}, {1, 0}, false, {44, 100}},
        {"damaged X", {INT32_MAX, 100}, {-4, 0}, false, {320, 100}},
        {"damaged negative Y", {40, INT32_MIN}, {0, 4}, false, {40, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Troop.Members.Clear();
        auto& m = Add(1, c.Start.X, c.Start.Y);
        zev::TMemberDrag drag;
        drag.Press(0, true, c.Start, {50, 50});
        // Move takes absolute pointer positions, so the offset is added to the press point (50,
        // 50). Only the distance from the press should matter.
        drag.Move(m, {50 + c.Move.X, 50 + c.Move.Y}, c.Shift, false);
        EXPECT_EQ((TMemberPos{m.X, m.Y}), c.Expected);
    }
}

TEST_F(TroopScene, DragCancelAndWhenNothingMoves) {
    auto& m = Add(1, 40, 100);
    zev::TMemberDrag drag;
    drag.Press(0, true, {40, 100}, {0, 0});
    // The 9 pixels down make two steps of 4, so Y goes from 100 to 108 and one pixel is left over.
    // That leftover is too small for another step, so repeating the same move reports no change.
    EXPECT_TRUE(drag.Move(m, {20, 9}, false, false));
    EXPECT_FALSE(drag.Move(m, {20, 9}, false, false)); // no change, no report
    EXPECT_EQ((TMemberPos{m.X, m.Y}), (TMemberPos{60, 108}));
    EXPECT_EQ(drag.Tracked(), (TMemberPos{20, 8})); // the hint follows the steps
    // Cancel puts back the position given at the press and ends the drag, so a later Move or a
    // second Cancel answers false.
    EXPECT_TRUE(drag.Cancel(m));
    EXPECT_EQ((TMemberPos{m.X, m.Y}), (TMemberPos{40, 100}));
    EXPECT_FALSE(drag.Move(m, {80, 80}, false, false)); // ended by the cancel
    EXPECT_FALSE(drag.Cancel(m));
    // A right press, or automatic placement, moves nothing.
    drag.Press(0, false, {40, 100}, {0, 0});
    EXPECT_FALSE(drag.Move(m, {80, 80}, false, false));
    EXPECT_FALSE(drag.Cancel(m));
    drag.Press(0, true, {40, 100}, {0, 0});
    // The last argument stands for automatic placement, which blocks the move even though the
    // press itself allowed dragging.
    EXPECT_FALSE(drag.Move(m, {80, 80}, false, true));
    EXPECT_EQ((TMemberPos{m.X, m.Y}), (TMemberPos{40, 100}));
}

// The number is the member's place in the troop counted from one, not its monster id. A member
// without a monster record keeps its number and position and shows an empty name.
TEST_F(TroopScene, Hint) {
    Add(2);
    Add(1, 44, 100);
    Add(0, 3, 4);
    EXPECT_EQ(zev::MemberHint(Scene(), 1), "2: Slime\r44, 100");
    EXPECT_EQ(zev::MemberHint(Scene(), 2), "3: \r3, 4");
}

// Repeated monsters merge into one entry with "x" and the count, and missing or unnamed ones are
// skipped. The limit is 20 bytes in CP936; a longer name is cut to at most 19 and ends in "-".
// "骷髅战士x2," takes 11 bytes, leaving room for four two-byte characters. With a leading "A" only 7
// bytes remain, so three fit and no character is split.
TEST_F(TroopScene, AutomaticName) {
    struct TCase {
        std::vector<std::string> Names; // enemies 1.. by these names
        std::vector<int32_t> Members;
        std::string Expected; // UTF-8
    };
    const TCase cases[] = {
        {{"A", "B", "C"}, {2, 1, 2, 3, 2}, "Bx3,A,C"},
        {{"A", "B"}, {1, 7, 0, 2, 7}, "A,B"},
        {{"A", ""}, {2, 1, 1}, "Ax2"},
        {{"骷髅战士", "火焰巨龙之王"}, {1, 1, 2}, "骷髅战士x2,火焰巨龙-"},
        {{"A骷髅战士", "火焰巨龙之王"}, {1, 1, 2}, "A骷髅战士x2,火焰巨-"},
        {{"ABCDEFGHIJKLMNOPQRST"}, {1}, "ABCDEFGHIJKLMNOPQRST"}, // 20 bytes stay
        {{"ABCDEFGHIJKLMNOPQRSTU"}, {1}, "ABCDEFGHIJKLMNOPQRS-"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Expected);
        // The table is rebuilt with exactly the case's names as ids from 1, so member ids such as
        // 7 and 0 have no record. Items() counts from 0, which puts Names[0] at id 1.
        Monsters.Reset(int(c.Names.size()));
        for (size_t i = 0; i < c.Names.size(); ++i) Monsters.Items(long(i))->Name = zev::Utf8ToCp936(c.Names[i]);
        Troop.Members.Clear();
        for (int32_t m : c.Members) Add(m);
        EXPECT_EQ(zev::AutoTroopName(Troop, Monsters), zev::Utf8ToCp936(c.Expected));
    }
}

} // namespace
