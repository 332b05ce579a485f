// The battle animation page's editing rules: geometry, cells, shifts, timing rows,
// frames, the whole-animation operations and the playback steps.
#include "database/core/AnimationEditRules.h"

#include "platform/Cp936.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using namespace zev;

using TCell = TNoxAnimationCellItem;
using TFrame = TNoxAnimationPatternItem;

// A cell in use at (x, y) with pattern p.
TCell& AddCell(TFrame& frame, int x, int y, int p = 0, bool inUse = true) {
    TCell& c = frame.Cells.Append();
    c.X = x;
    c.Y = y;
    c.CellIndex = p;
    c.Visible = inUse ? 1 : 0;
    return c;
}

// The in-use flags of a frame's cells, one letter each: U used, - unused.
std::string Slots(const TFrame& frame) {
    std::string s;
    for (int i = 0; i < frame.Cells.Count(); ++i) s += frame.Cells[i].Visible ? 'U' : '-';
    return s;
}

std::vector<int> Xs(const TFrame& frame) {
    std::vector<int> xs;
    for (int i = 0; i < frame.Cells.Count(); ++i) xs.push_back(frame.Cells[i].X);
    return xs;
}

std::vector<int> Ids(const TCatalog& list) {
    std::vector<int> ids;
    for (auto& item : list) ids.push_back(item->Id);
    return ids;
}

// An animation of n empty frames.
struct TAnim : TNoxAnimationItem {
    explicit TAnim(int n) { SetFrameCount(n); }
};

// The animation as its fields store it.
TBytes FieldBytes(TNoxAnimationItem& a) {
    a.Changed = true;
    return a.SaveToBytes();
}

TNoxAnimationTimingItem& AddRow(TNoxAnimationItem& a, int frame, const char* sound = "(OFF)", int shake = 0) {
    auto& r = a.Timings.Append();
    r.Frame = frame;
    r.Sound.Name = sound;
    r.Shake = shake;
    return r;
}

std::vector<int> RowFrames(const TNoxAnimationItem& a) {
    std::vector<int> f;
    for (int i = 0; i < a.Timings.Count(); ++i) f.push_back(a.Timings[i].Frame);
    return f;
}

// ---------------------------------------------------------------- geometry

TEST(AnimationGeometry, OriginFollowsScrollScopeAndBaseLine) {
    EXPECT_EQ(ViewOrigin(kAnimOpeningScroll, kAnimOpeningScroll).X, 160);
    EXPECT_EQ(ViewOrigin(kAnimOpeningScroll, kAnimOpeningScroll).Y, 80);
    EXPECT_EQ(ViewOrigin(0, 800).X, 480);
    EXPECT_EQ(ViewOrigin(0, 800).Y, -400);
    struct TCase {
        int Scope, BaseLine, H, Expected;
    };
    const TCase cases[] = {
        {0, 0, 100, 30},
        {0, 1, 100, 80},
        {0, 2, 100, 130},
        {0, 2, 101, 130},
        {0, 0, 101, 30},
        {1, 0, 100, 80},
        {1, 2, 100, 80},
        // Damaged: any scope but 0 is the whole screen, a base line outside 0..2 the feet.
        {3, 0, 100, 80},
        {0, 7, 100, 130},
        {0, -1, 100, 130},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnimationOriginY(80, c.Scope, c.BaseLine, c.H), c.Expected) << c.Scope << "/" << c.BaseLine;
}

TEST(AnimationGeometry, CellRectRoundsEachEdge) {
    struct TCase {
        int Zoom;
        bool Large;
        int Half;
    };
    const TCase cases[] = {
        {100, false, 48}, {100, true, 64}, {103, false, 49}, // 49.44
        {101, true, 65},                                     // 64.64
        {20, false, 10},                                     // 9.6
        {800, true, 512}, {25, false, 12},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CellRect(0, 0, c.Zoom, c.Large), (TRect{-c.Half, -c.Half, c.Half, c.Half})) << c.Zoom;
        EXPECT_EQ(CellRect(10, -7, c.Zoom, c.Large), (TRect{10 - c.Half, -7 - c.Half, 10 + c.Half, -7 + c.Half}));
    }
}

TEST(AnimationGeometry, DamagedZoomGivesAnEmptyOrLimitedRectangle) {
    for (int zoom : {0, -5, INT_MIN}) {
        TRect r = CellRect(5, 5, zoom, false);
        EXPECT_EQ(r.Width(), 0) << zoom;
        EXPECT_FALSE(RectHolds(r, {5, 5})) << zoom;
    }
    TRect huge = CellRect(INT_MAX, INT_MIN, INT_MAX, true);
    EXPECT_EQ(huge.Right, INT_MAX);
    EXPECT_EQ(huge.Top, INT_MIN);
    EXPECT_GT(huge.Left, 0);
    EXPECT_LT(huge.Bottom, 0);
    TCell far;
    far.X = INT_MAX;
    TRect at = CellRectAt({160, 80}, far, false);
    EXPECT_EQ(at.Right, INT_MAX);
    EXPECT_GT(at.Left, 0);
}

TEST(AnimationGeometry, CellSquareIncludesMinus320AndExcludes320) {
    const std::pair<TPoint, bool> cases[] = {
        {{-320, -320}, true}, {{319, 319}, true}, {{320, 0}, false}, {{0, 320}, false}, {{-321, 0}, false},
    };
    for (const auto& [p, in] : cases) EXPECT_EQ(InCellSquare(p), in) << p.X << "," << p.Y;
}

// ---------------------------------------------------------------- cells

TEST(AnimationCells, SnapCoordWithAndWithoutTheGrid) {
    struct TCase {
        int64_t In;
        bool Grid;
        int Out;
    };
    const TCase cases[] = {
        {12, true, 8},       {-4, true, -8},       {4, true, 0},          {13, true, 16},
        {330, true, 320},    {-333, true, -320},   {-12, true, -16},      {-13, true, -16},
        {3, true, 0},        {5, true, 8},         {13, false, 13},       {400, false, 320},
        {-400, false, -320}, {INT_MAX, true, 320}, {INT_MIN, true, -320}, {INT_MAX, false, 320},
    };
    for (const auto& c : cases) EXPECT_EQ(SnapCoord(c.In, c.Grid), c.Out) << c.In << (c.Grid ? " grid" : "");
}

TEST(AnimationCells, SlotsAllocDeleteRaiseLower) {
    // Cells in slots 1 and 3, slot 2 unused: a new cell takes slot 2, as a new cell.
    TFrame f;
    AddCell(f, 1, 1);
    TCell& unused = AddCell(f, 50, 50, 9, false);
    unused.Zoom = 300;
    AddCell(f, 3, 3);
    EXPECT_TRUE(HasFreeCell(f));
    EXPECT_EQ(AllocCell(f), 1);
    EXPECT_EQ(Slots(f), "UUU");
    EXPECT_EQ(f.Cells[1].X, 0);
    EXPECT_EQ(f.Cells[1].Zoom, 100);
    EXPECT_EQ(f.Cells[1].CellIndex, 0);

    // Deleting slot 3 of [used, unused, used] removes slots 3 and 2.
    f.Cells[1].Visible = 0;
    EXPECT_EQ(DeleteCell(f, 2), 0);
    EXPECT_EQ(Slots(f), "U");
    EXPECT_EQ(DeleteCell(f, 0), -1);
    EXPECT_EQ(f.Cells.Count(), 0);

    // Raising the last of three appends an unused fourth; lowering back removes it.
    TFrame g;
    for (int x : {1, 2, 3}) AddCell(g, x, 0);
    EXPECT_EQ(RaiseCell(g, 2), 3);
    EXPECT_EQ(Slots(g), "UU-U");
    EXPECT_EQ(Xs(g), (std::vector<int>{1, 2, 0, 3}));
    EXPECT_EQ(Ids(g.Cells), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(LowerCell(g, 3), 2);
    EXPECT_EQ(Slots(g), "UUU");
    EXPECT_EQ(Xs(g), (std::vector<int>{1, 2, 3}));
    // In the middle: a plain swap both ways.
    EXPECT_EQ(RaiseCell(g, 0), 1);
    EXPECT_EQ(Xs(g), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(LowerCell(g, 1), 0);
    EXPECT_EQ(Xs(g), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Ids(g.Cells), (std::vector<int>{1, 2, 3}));

    // The swapped order survives a save and a reload of the frame.
    RaiseCell(g, 0);
    TFrame back;
    back.LoadFromBytes(g.SaveToBytes());
    EXPECT_EQ(Xs(back), (std::vector<int>{2, 1, 3}));
}

TEST(AnimationCells, SlotLimits) {
    TFrame full;
    for (int i = 0; i < 8; ++i) AddCell(full, i, 0);
    EXPECT_FALSE(HasFreeCell(full));
    EXPECT_EQ(AllocCell(full), -1);
    EXPECT_FALSE(CanRaiseCell(full, 7)); // never a ninth cell
    EXPECT_EQ(RaiseCell(full, 7), 7);
    EXPECT_EQ(full.Cells.Count(), 8);
    EXPECT_TRUE(CanRaiseCell(full, 6));
    EXPECT_FALSE(CanLowerCell(full, 0));
    EXPECT_EQ(LowerCell(full, 0), 0);
    for (int bad : {-1, 8, 100}) {
        EXPECT_FALSE(CanRaiseCell(full, bad));
        EXPECT_FALSE(CanLowerCell(full, bad));
        EXPECT_EQ(DeleteCell(full, bad), 7) << bad; // nothing marked unused
    }
    EXPECT_EQ(Slots(full), "UUUUUUUU");
    full.Cells[3].Visible = 0;
    EXPECT_TRUE(HasFreeCell(full));
    EXPECT_EQ(AllocCell(full), 3);
}

TEST(AnimationCells, DragMovesInStepsWithinTheSquare) {
    struct TCase {
        bool Grid;
        int X, Pointer, Stored;
        int ExpectedX, ExpectedStored;
    };
    const TCase cases[] = {
        {true, 0, 20, 0, 16, 16},         // 20 - 16 = 4 is not more than 4
        {true, 0, 21, 0, 24, 24},         //
        {true, 0, 4, 0, 0, 0},            //
        {true, 0, -5, 0, -8, -8},         //
        {false, 0, 7, 0, 7, 7},           //
        {true, 312, 400, 0, 320, 8},      // stops at 320
        {true, 316, 400, 0, 320, 8},      // passes 320 once, snapped back
        {true, -311, -400, 0, -320, -16}, // moves down while at least -319
        {false, -320, -400, 0, -320, 0},
        // A damaged value far outside: one step's worth of arithmetic, then the snap.
        {false, INT_MIN, 5, 0, -320, 5},
        {true, INT_MAX, -9, 0, 320, -8},
    };
    for (const auto& c : cases) {
        TFrame f;
        AddCell(f, c.X, 0);
        TPoint stored{c.Stored, 0};
        DragCell(f, 0, {c.Pointer, 0}, stored, c.Grid, false);
        EXPECT_EQ(f.Cells[0].X, c.ExpectedX) << c.X << " -> " << c.Pointer;
        EXPECT_EQ(stored.X, c.ExpectedStored) << c.X << " -> " << c.Pointer;
        EXPECT_EQ(f.Cells[0].Y, 0);
    }
}

TEST(AnimationCells, ShiftDragMovesEveryOtherCellByTheSelectedCellsChange) {
    TFrame f;
    AddCell(f, 12, 0);
    AddCell(f, 0, 0);
    AddCell(f, 316, 8, 0, false); // unused cells move too
    TPoint stored{0, 0};
    TPoint moved = DragCell(f, 1, {17, 9}, stored, true, true);
    EXPECT_EQ(moved.X, 16);
    EXPECT_EQ(moved.Y, 8);
    EXPECT_EQ(Xs(f), (std::vector<int>{24, 16, 320}));
    EXPECT_EQ(f.Cells[2].Y, 16);
    // Without shift only the selected cell moves.
    DragCell(f, 1, {40, 9}, stored, true, false);
    EXPECT_EQ(Xs(f), (std::vector<int>{24, 40, 320}));
    // Arrows: the same move through MoveCell / MoveFrameCells.
    MoveFrameCells(f, -1, -8, 0, true);
    EXPECT_EQ(Xs(f), (std::vector<int>{16, 32, 312}));
    MoveCell(f.Cells[0], 1, 0, false);
    EXPECT_EQ(f.Cells[0].X, 17);
}

TEST(AnimationCells, PasteMovesPastEqualCellsOfTheSameZoom) {
    TFrame f;
    TCell source;
    source.CellIndex = 4;
    source.Zoom = 150;
    TPoint point{10, 10};
    std::vector<TPoint> landed;
    for (int i = 0; i < 3; ++i) {
        TPoint p = point;
        int slot = PasteCell(f, source, p, true);
        ASSERT_EQ(slot, i);
        landed.push_back({f.Cells[slot].X, f.Cells[slot].Y});
        EXPECT_EQ(f.Cells[slot].CellIndex, 4);
        EXPECT_EQ(f.Cells[slot].Zoom, 150);
    }
    EXPECT_EQ(landed[0].X, 8);
    EXPECT_EQ(landed[1].X, 16);
    EXPECT_EQ(landed[1].Y, 16);
    EXPECT_EQ(landed[2].X, 24);
    EXPECT_EQ(landed[2].Y, 24);
    // Another zoom at the same point, or an unused cell there, does not move it.
    source.Zoom = 100;
    TPoint p = point;
    PasteCell(f, source, p, true);
    EXPECT_EQ(f.Cells[3].X, 8);
    f.Cells[3].Visible = 0;
    f.Cells.Append().Visible = 0;
    EXPECT_EQ(PastePoint(f, -1, 100, {8, 8}, true).X, 8);
    // A full frame takes nothing.
    TFrame full;
    for (int i = 0; i < 8; ++i) AddCell(full, i, 0);
    EXPECT_EQ(PasteCell(full, source, p, true), -1);
}

TEST(AnimationCells, HitTestFromTheTopCtrlPicksTheNextLower) {
    TFrame f;
    AddCell(f, 0, 0);             // slot 0 under the point
    AddCell(f, 200, 200);         // elsewhere
    AddCell(f, 10, 10, 0, false); // unused: never hit
    AddCell(f, 20, 0);            // slot 3 on top at the point
    const TPoint origin{160, 80};
    const TPoint point{170, 80};
    EXPECT_EQ(HitCell(f, origin, point, false, false), 3);
    EXPECT_EQ(HitCell(f, origin, point, false, true), 0);
    // Only one hit: ctrl keeps it.
    EXPECT_EQ(HitCell(f, origin, {360, 280}, false, true), 1);
    EXPECT_EQ(HitCell(f, origin, {-200, -200}, false, false), -1);
    // The right and bottom edges are outside: 160 + 20 + 48.
    EXPECT_EQ(HitCell(f, origin, {228, 80}, false, false), -1);
    EXPECT_EQ(HitCell(f, origin, {227, 80}, false, false), 3);
    // A large picture's cell reaches 64.
    EXPECT_EQ(HitCell(f, origin, {240, 80}, true, false), 3);
    // A damaged cell is hit by nothing sensible and costs nothing.
    f.Cells[0].Zoom = -5;
    EXPECT_EQ(HitCell(f, origin, point, false, true), 3);
}

// ---------------------------------------------------------------- shifts

TEST(AnimationShifts, ScopeAndBaseLineKeepCellsInPlace) {
    TAnim a(2);
    AddCell(a.Frames[0], 0, 5);
    AddCell(a.Frames[1], 0, -20);
    ShiftAllCellsY(a, BaseLineChangeDelta(2, 0, 100));
    EXPECT_EQ(a.Frames[0].Cells[0].Y, 105);
    EXPECT_EQ(a.Frames[1].Cells[0].Y, 80);

    struct TCase {
        int From, To, BaseLine, H;
        int64_t Delta;
    };
    const TCase scope[] = {
        {0, 1, 0, 100, -50}, {1, 0, 0, 100, 50}, {0, 1, 2, 100, 50},  {1, 0, 2, 100, -50},
        {0, 1, 1, 100, 0},   {0, 0, 0, 100, 0},  {0, 1, 0, 101, -50}, // div truncates
        {0, 3, 0, 100, -50}, {1, 3, 0, 100, 0},  {0, 1, 9, 100, 50},  // damaged: 3 is the whole screen, 9 the feet
    };
    for (const auto& c : scope)
        EXPECT_EQ(ScopeChangeDelta(c.From, c.To, c.BaseLine, c.H), c.Delta) << c.From << "->" << c.To;
    EXPECT_EQ(BaseLineChangeDelta(0, 2, 100), -100);
    EXPECT_EQ(BaseLineChangeDelta(1, 0, 101), 50);
    EXPECT_EQ(BaseLineChangeDelta(7, 0, 100), 100);
}

TEST(AnimationShifts, ShiftLimitsToTheIntRange) {
    TAnim a(1);
    AddCell(a.Frames[0], 0, INT_MAX - 10);
    AddCell(a.Frames[0], 0, INT_MIN + 5);
    ShiftAllCellsY(a, 100);
    EXPECT_EQ(a.Frames[0].Cells[0].Y, INT_MAX);
    ShiftAllCellsY(a, -200);
    EXPECT_EQ(a.Frames[0].Cells[1].Y, INT_MIN);
}

// ---------------------------------------------------------------- timing rows

TEST(AnimationTimings, OrderByFrameSoundBytesAndShake) {
    struct TCase {
        int FrameA;
        const char* SoundA;
        int ShakeA;
        int FrameB;
        const char* SoundB;
        int ShakeB;
        int Expected;
    };
    const TCase cases[] = {
        {5, "hit", 0, 5, "(OFF)", 0, -1},     // a named sound before silence
        {5, "(OFF)", 0, 5, "hit", 0, 1},      //
        {4, "(OFF)", 0, 5, "hit", 0, -1},     // the frame first
        {5, "hit", 2, 5, "hit", 1, 1},        // then the shake
        {5, "hit", 1, 5, "hit", 1, 0},        //
        {5, "hit", 0, 5, "hits", 0, -1},      // a prefix first
        {5, "\xC9\xF9", 0, 5, "z", 0, 1},     // unsigned bytes: 0xC9 after 'z'
        {5, "\xFF\xFF", 0, 5, "(OFF)", 0, 1}, // "(OFF)" is the one byte 0xFF
        {5, "", 0, 5, "(OFF)", 0, -1},        //
        {-2, "a", 0, 900, "a", 0, -1},        // damaged frames sort by their number
    };
    for (const auto& c : cases) {
        TNoxAnimationTimingItem a, b;
        a.Frame = c.FrameA, a.Sound.Name = c.SoundA, a.Shake = c.ShakeA;
        b.Frame = c.FrameB, b.Sound.Name = c.SoundB, b.Shake = c.ShakeB;
        EXPECT_EQ(CompareTimings(a, b), c.Expected) << c.SoundA << " / " << c.SoundB;
    }
    TNoxAnimationItem anim;
    AddRow(anim, 5, "(OFF)");
    AddRow(anim, 2, "(OFF)");
    AddRow(anim, 5, "hit", 1);
    AddRow(anim, 5, "hit", 0);
    SortTimings(anim);
    EXPECT_EQ(RowFrames(anim), (std::vector<int>{2, 5, 5, 5}));
    EXPECT_EQ(anim.Timings[1].Shake, 0);
    EXPECT_EQ(anim.Timings[2].Shake, 1);
    EXPECT_EQ(anim.Timings[3].Sound.Name, "(OFF)");
    EXPECT_EQ(Ids(anim.Timings), (std::vector<int>{1, 2, 3, 4}));
}

TEST(AnimationTimings, ListTexts) {
    struct TCase {
        int Frame;
        const char* Sound;
        int FlashScope, R, G, B, V, Shake;
        std::array<std::string, 4> Texts;
    };
    const TCase cases[] = {
        {5, "hit", 1, 3, 14, 31, 0, 0, {" < 05 >", "hit", "对像(R03,G14,B31,V00)", ""}},
        {12, "(OFF)", 2, 31, 31, 31, 31, 2, {" < 12 >", "", "画面(R31,G31,B31,V31)", "画面"}},
        {123, "boom", 0, 9, 9, 9, 9, 1, {" < 123 >", "boom", "", "对像"}},
        {-2, "(OFF)", 5, 0, 0, 0, 0, 7, {" < -02 >", "", "", ""}},
    };
    for (const auto& c : cases) {
        TNoxAnimationTimingItem r;
        r.Frame = c.Frame, r.Sound.Name = c.Sound, r.FlashScope = static_cast<uint8_t>(c.FlashScope);
        r.FlashR = c.R, r.FlashG = c.G, r.FlashB = c.B, r.FlashV = c.V, r.Shake = c.Shake;
        std::array<std::string, 4> expected = c.Texts;
        for (std::string& t : expected) t = Utf8ToCp936(t);
        EXPECT_EQ(TimingTexts(r), expected) << c.Frame;
    }
    EXPECT_EQ(FrameLineText(7), " <   7 >");
    EXPECT_EQ(FrameLineText(500), " < 500 >");
    EXPECT_EQ(MarkedFrameLineText(7), "< 007 >");
    EXPECT_EQ(FrameEditMax(TAnim(0)), 1);
    EXPECT_EQ(FrameEditMax(TAnim(12)), 12);
}

// A range's end closed on one animation and shown again on another: only the last
// frame follows the animation's length; any other end keeps its number, even past a
// shorter animation (the edit's maximum limits it there).
TEST(AnimationFrameRanges, RememberedEndFollowsOnlyTheLastFrame) {
    struct TCase {
        int End;        // 0-based, as the OK handler has it
        int FramesThen; // the animation's frames at OK
        int LastNow;    // the edit's maximum when shown again
        int Shown;
    };
    const TCase cases[] = {
        {9, 10, 25, 25}, {9, 10, 3, 3},    {0, 1, 1, 1},   {0, 1, 40, 40}, {4, 10, 25, 5},
        {8, 10, 25, 9},  {29, 40, 10, 30}, {0, 10, 10, 1}, {0, 0, 1, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownLastFrame(RememberedLastFrame(c.End, c.FramesThen), c.LastNow), c.Shown)
            << c.End << " of " << c.FramesThen << ", shown with " << c.LastNow;
}

// ---------------------------------------------------------------- frames

TEST(AnimationFrames, InsertAndDeleteMoveFramesAndRows) {
    TAnim a(8);
    for (int i = 0; i < 8; ++i) AddCell(a.Frames[i], i + 1, 0);
    AddRow(a, 5);
    AddRow(a, 6);
    AddRow(a, 4);

    ASSERT_TRUE(DeleteFrame(a, 4)); // frame 5 of 8
    EXPECT_EQ(a.FrameCount(), 7);
    EXPECT_EQ(RowFrames(a), (std::vector<int>{5, 5, 4}));
    EXPECT_EQ(a.Frames[4].Cells[0].X, 6);
    EXPECT_EQ(Ids(a.Frames).back(), 7);

    ASSERT_TRUE(InsertFrame(a, 4)); // at frame 5: rows at 5 or later move
    EXPECT_EQ(a.FrameCount(), 8);
    EXPECT_EQ(RowFrames(a), (std::vector<int>{6, 6, 4}));
    EXPECT_EQ(a.Frames[4].Cells[0].X, 6);
    EXPECT_EQ(a.Frames[5].Cells[0].X, 6); // a copy of frame 5
    EXPECT_EQ(a.Frames[6].Cells[0].X, 7);
    EXPECT_EQ(a.Frames[7].Cells[0].X, 8); // the last frame moved one down
    EXPECT_EQ(Ids(a.Frames), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // The copy is its own: editing it leaves frame 5.
    a.Frames[5].Cells[0].X = 99;
    EXPECT_EQ(a.Frames[4].Cells[0].X, 6);

    // Deleting the last frame leaves its rows beyond the end.
    AddRow(a, 8);
    ASSERT_TRUE(DeleteFrame(a, 7));
    EXPECT_EQ(RowFrames(a).back(), 8);
    EXPECT_EQ(a.FrameCount(), 7);
}

TEST(AnimationFrames, LimitsAndCopyPrevious) {
    TAnim empty(0);
    EXPECT_FALSE(InsertFrame(empty, 0));
    EXPECT_FALSE(DeleteFrame(empty, 0));
    EXPECT_FALSE(CopyPreviousFrame(empty, 0));
    TAnim full(500);
    EXPECT_FALSE(InsertFrame(full, 3));
    EXPECT_EQ(full.FrameCount(), 500);
    TAnim a(3);
    EXPECT_FALSE(InsertFrame(a, 3));
    EXPECT_FALSE(DeleteFrame(a, -1));
    EXPECT_FALSE(CopyPreviousFrame(a, 0));
    AddCell(a.Frames[1], 42, 1);
    ASSERT_TRUE(CopyPreviousFrame(a, 2));
    EXPECT_EQ(Xs(a.Frames[2]), (std::vector<int>{42}));
    // Rows at the edges of the int range do not wrap.
    AddRow(a, INT_MAX);
    AddRow(a, INT_MIN);
    ASSERT_TRUE(InsertFrame(a, 0));
    ASSERT_TRUE(DeleteFrame(a, 0));
    EXPECT_EQ(RowFrames(a), (std::vector<int>{INT_MAX - 1, INT_MIN}));
}

// ---------------------------------------------------------------- whole-animation operations

TEST(AnimationTween, ValuesBetweenRoundHalfToEven) {
    // X 0 -> 6 over frames 1..5: 0, 1.5, 3, 4.5 -> 0, 2, 3, 4.
    TAnim a(5);
    TCell& from = AddCell(a.Frames[0], 0, 0, 2);
    from.ToneR = 0;
    TCell& to = AddCell(a.Frames[4], 6, 40, 10);
    to.ToneR = 200;
    Tween(a, 0, 4, 0, 0, {});
    std::vector<int> xs;
    for (int f = 0; f < 5; ++f) xs.push_back(a.Frames[f].Cells[0].X);
    EXPECT_EQ(xs, (std::vector<int>{0, 2, 3, 4, 6}));
    EXPECT_EQ(a.Frames[2].Cells[0].Y, 20);
    EXPECT_EQ(a.Frames[2].Cells[0].CellIndex, 6);
    EXPECT_EQ(a.Frames[3].Cells[0].ToneR, 150);
    EXPECT_EQ(a.Frames[1].Cells[0].Visible, 1);

    // The frames given backwards, and options off keep their fields.
    TAnim b(5);
    AddCell(b.Frames[0], 0, 0, 2);
    AddCell(b.Frames[4], 10, 0, 10);
    Tween(b, 4, 0, 0, 0, {.Pattern = false, .Position = true, .Tone = false});
    std::vector<int> bx;
    for (int f = 0; f < 4; ++f) bx.push_back(b.Frames[f].Cells[0].X);
    EXPECT_EQ(bx, (std::vector<int>{0, 2, 5, 8})); // 2.5 -> 2, 7.5 -> 8
    EXPECT_EQ(b.Frames[2].Cells[0].CellIndex, 0);  // a new cell's pattern
    EXPECT_EQ(b.Frames[2].Cells[0].ToneR, 100);

    for (auto [va, vb, t, d, r] : std::vector<std::array<int64_t, 5>>{
             {0, 1, 1, 2, 0}, {0, 3, 1, 2, 2}, {0, 5, 1, 2, 2}, {0, -3, 1, 2, -2}, {7, 9, 0, 4, 7}})
        EXPECT_EQ(TweenValue(va, vb, t, d), r) << va << ".." << vb << " " << t << "/" << d;
}

TEST(AnimationTween, OnlySlotsInUseAtBothEnds) {
    TAnim a(4);
    AddCell(a.Frames[0], 1, 0, 0, false);
    AddCell(a.Frames[0], 0, 0);
    AddCell(a.Frames[0], 0, 0); // slot 3: unused at the end
    AddCell(a.Frames[3], 1, 0, 0, false);
    AddCell(a.Frames[3], 30, 0);
    AddCell(a.Frames[3], 30, 0, 0, false);
    AddCell(a.Frames[2], 77, 0); // frame 3 has one cell of its own
    Tween(a, 0, 3, 0, 7, {});
    EXPECT_EQ(Slots(a.Frames[0]), "-UU");
    EXPECT_EQ(Xs(a.Frames[0]), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(Slots(a.Frames[1]), "-U");
    EXPECT_EQ(Xs(a.Frames[1]), (std::vector<int>{0, 10}));
    EXPECT_EQ(Slots(a.Frames[2]), "UU");
    EXPECT_EQ(Xs(a.Frames[2]), (std::vector<int>{77, 20}));
    EXPECT_EQ(Xs(a.Frames[3]), (std::vector<int>{1, 30, 30}));

    // One frame (d = 0) and frames or slots outside change nothing.
    const TBytes before = FieldBytes(a);
    for (auto [s, e, c1, c2] :
         std::vector<std::array<int, 4>>{{2, 2, 0, 7}, {0, 9, 0, 7}, {-1, 3, 0, 7}, {0, 3, 8, 20}}) {
        Tween(a, s, e, c1, c2, {});
        EXPECT_EQ(FieldBytes(a), before) << s << ".." << e << " " << c1 << ".." << c2;
    }
}

TEST(AnimationTween, ExtremeValuesStayInRange) {
    TAnim a(3);
    TCell& from = AddCell(a.Frames[0], INT_MIN, INT_MAX);
    from.Zoom = INT_MIN;
    TCell& to = AddCell(a.Frames[2], INT_MAX, INT_MIN);
    to.Zoom = INT_MAX;
    Tween(a, 0, 2, 0, 0, {});
    const TCell& mid = a.Frames[1].Cells[0];
    EXPECT_EQ(mid.X, 0); // -0.5 rounds to 0
    EXPECT_EQ(mid.Y, 0);
    EXPECT_EQ(a.Frames[0].Cells[0].X, INT_MIN);
}

TEST(AnimationBulk, OnlyMarkedFramesCheckedSlotsInUseAndCheckedOptions) {
    TAnim a(3);
    for (int f = 0; f < 3; ++f) {
        AddCell(a.Frames[f], 0, 0, 1);
        AddCell(a.Frames[f], 0, 0, 1, false);
        AddCell(a.Frames[f], 0, 0, 1);
    }
    const bool marks[] = {true, false, true, true, true}; // beyond the frames: ignored
    std::array<bool, 8> slots{true, true, false, true, true, true, true, true};
    TBulkCellValues v;
    v.Pattern = 12, v.Zoom = 250, v.Transparency = 35, v.ToneR = 10, v.ToneG = 20, v.ToneB = 30, v.ToneS = 40;
    BulkSetCells(a, marks, slots, {.Pattern = true, .Zoom = false, .Transparency = true, .Tone = true}, v);
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 3; ++c) {
            const TCell& cell = a.Frames[f].Cells[c];
            const bool changed = f != 1 && c == 0;
            EXPECT_EQ(cell.CellIndex, changed ? 11 : 1) << f << "/" << c;
            EXPECT_EQ(cell.Transparency, changed ? 35 : 0) << f << "/" << c;
            EXPECT_EQ(cell.ToneS, changed ? 40 : 100) << f << "/" << c;
            EXPECT_EQ(cell.ToneR, changed ? 10 : 100) << f << "/" << c;
            EXPECT_EQ(cell.Zoom, 100) << f << "/" << c;
        }
}

TEST(AnimationFrameTool, CopyWithoutSmearAndClear) {
    // Frame f holds one cell with X = f + 1.
    auto numbered = [](TNoxAnimationItem& a) {
        for (int i = 0; i < a.FrameCount(); ++i) AddCell(a.Frames[i], i + 1, 0);
        AddRow(a, 2);
    };
    auto firstXs = [](const TNoxAnimationItem& a) {
        std::vector<int> xs;
        for (int i = 0; i < a.FrameCount(); ++i) xs.push_back(a.Frames[i].Cells.Count() ? a.Frames[i].Cells[0].X : 0);
        return xs;
    };
    struct TCase {
        int N, S, E, T;
        std::vector<int> Expected;
    };
    const std::vector<TCase> cases = {
        {6, 0, 2, 1, {1, 1, 2, 3, 5, 6}}, // 1..3 -> 2: the old 1..3, no smear
        {6, 2, 0, 1, {1, 1, 2, 3, 5, 6}}, // the range given backwards
        {6, 0, 2, 4, {1, 2, 3, 4, 1, 2}}, // 1..3 -> 5 of 6: two frames
        {6, 2, 4, 0, {3, 4, 5, 4, 5, 6}}, // towards the start, overlapping
        {6, 1, 3, 1, {1, 2, 3, 4, 5, 6}}, // onto itself: nothing
    };
    for (const auto& c : cases) {
        TAnim a(c.N);
        numbered(a);
        FrameToolCopy(a, c.S, c.E, c.T);
        EXPECT_EQ(firstXs(a), c.Expected) << c.S << ".." << c.E << " -> " << c.T;
        EXPECT_EQ(a.FrameCount(), c.N);
        EXPECT_EQ(RowFrames(a), (std::vector<int>{2}));
    }
    TAnim a(6);
    numbered(a);
    FrameToolClear(a, 3, 1);
    EXPECT_EQ(firstXs(a), (std::vector<int>{1, 0, 0, 0, 5, 6}));
    EXPECT_EQ(RowFrames(a), (std::vector<int>{2}));
    FrameToolClear(a, 4, 40); // past the end: up to the last frame
    EXPECT_EQ(firstXs(a), (std::vector<int>{1, 0, 0, 0, 0, 0}));
    TAnim empty(0);
    FrameToolCopy(empty, 0, 2, 1);
    FrameToolClear(empty, 0, 2);
    EXPECT_EQ(empty.FrameCount(), 0);
}

// ---------------------------------------------------------------- playback

TEST(AnimationPlayback, StepsDeadlinesAndSounds) {
    const auto one = PlaybackSteps(1, 0);
    ASSERT_EQ(one.size(), 21u);
    for (size_t k = 0; k < one.size(); ++k) {
        EXPECT_EQ(one[k].Index, static_cast<int>(k) - 10);
        EXPECT_EQ(one[k].Deadline, 33u * k);
        EXPECT_EQ(one[k].PlaysFrame, k == 10) << k;
    }
    EXPECT_EQ(one.back().Deadline, 660u);
    const auto three = PlaybackSteps(3, 1000);
    ASSERT_EQ(three.size(), 23u);
    EXPECT_EQ(three.front().Deadline, 1000u);
    int playing = 0;
    for (const auto& s : three) playing += s.PlaysFrame;
    EXPECT_EQ(playing, 3);
    EXPECT_EQ(PlaybackSteps(0, 0).size(), 20u); // no frames: the empty steps
    EXPECT_EQ(PlaybackSteps(-4, 0).size(), 20u);
    // The clock wraps; so do the deadlines.
    EXPECT_EQ(PlaybackSteps(1, UINT32_MAX)[1].Deadline, 32u);
}

} // namespace
