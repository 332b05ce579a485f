// The map editor's selection of tiles: the select tool's drag, the tile block on
// the clipboard (exact bytes, centring, damaged blocks), moving the lifted block
// with the half-cell rule, undo, cut and delete, the re-lift and the clears.
#include "editor/core/EditorFixture.h"
#include "editor/core/MapEditorWindow.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace zev;
using zevtest::TEditorFixture;

namespace {

bool SameRect(const TRect& a, const TRect& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

// An editor with the select tool on a map whose every cell holds its own tiles, and
// a lower pen whose background is 3000.
struct TSelectFixture : TEditorFixture {
    zevtest::TRecordingWindow Window;
    TScopedMemoryClipboard Board;

    explicit TSelectFixture(int width = 20, int height = 15) : TEditorFixture(width, height) {
        Ed.Window = &Window;
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y) {
                Map().Lower.SetTile(x, y, LowerAt(x, y));
                Map().Upper.SetTile(x, y, UpperAt(x, y));
            }
        SetPen(emLower, {{3049}});
        Ed.SetTool(etSelect);
        Map().Modified = false;
    }
    // Tiles of the chip set's blocks and uppers; neighbours differ.
    static int LowerAt(int x, int y) { return 5000 + (x * 7 + y) % 144; }
    static int UpperAt(int x, int y) { return 10000 + x + 100 * y; }

    // A drag of the select tool from one grid corner to another.
    void DragCorners(TPoint from, TPoint to) {
        Host.Mouse = {from.X * Ed.CellSize - Ed.ViewX, from.Y * Ed.CellSize - Ed.ViewY};
        Ed.PaintBoxMouseDown(TMouseButton::Left, Host.Mouse.X, Host.Mouse.Y, Shift);
        Host.Mouse = {to.X * Ed.CellSize - Ed.ViewX, to.Y * Ed.CellSize - Ed.ViewY};
        Deliver();
        Release();
    }
    // Moves the lifted selection by whole cells through SelectArea (screen points).
    void MoveSelection(int dx, int dy, bool release = true) {
        const TPoint start{500, 400};
        Ed.SelectAreaMouseDown(TMouseButton::Left, start);
        Ed.SelectAreaMouseMove({start.X + dx * Ed.CellSize, start.Y + dy * Ed.CellSize});
        if (release) Ed.SelectAreaMouseUp();
    }
    TBytes Block() { return Board.Board().Get(kChipsClipboardFormat).value_or(TBytes{}); }
    std::vector<int16_t> Tiles() const {
        std::vector<int16_t> all = Project.Map.Lower.Tiles;
        all.insert(all.end(), Project.Map.Upper.Tiles.begin(), Project.Map.Upper.Tiles.end());
        return all;
    }
};

TBytes BlockOf(int w, int h, int firstTile, size_t extra = 0) {
    TBytes b{uint8_t(w), uint8_t(w >> 8), uint8_t(h), uint8_t(h >> 8)};
    for (int i = 0; i < w * h * 2; ++i) {
        const int tile = firstTile + i;
        b.push_back(uint8_t(tile));
        b.push_back(uint8_t(tile >> 8));
    }
    b.insert(b.end(), extra, 0xEE);
    return b;
}

} // namespace

TEST(MapEditorSelection, DragSelectsBetweenCornersAndLifts) {
    TSelectFixture f;
    f.DragCorners({5, 9}, {3, 5});
    EXPECT_TRUE(SameRect(f.Ed.Selection, {3, 5, 5, 9})) << f.Ed.Selection;
    EXPECT_TRUE(f.Ed.Lifted);
    EXPECT_EQ(f.Host.Timers.count(TViewTimer::AutoScroll), 0u); // started at the press, stopped at the release
    EXPECT_TRUE(f.Window.SelectAreaShown);
    EXPECT_TRUE(SameRect(f.Window.SelectArea, f.Ed.CellRectToClient({3, 5, 5, 9})));
    EXPECT_EQ(f.Ed.FloatLower.GetTile(1, 3), TSelectFixture::LowerAt(4, 8));
    EXPECT_EQ(f.Ed.BeforeLower.GetTile(4, 8), 3000); // the background of the lower pen
    EXPECT_EQ(f.Ed.UndoRing.Depth, 0);

    // A drag that ends on its own column selects nothing; corners stop at the map.
    f.DragCorners({4, 4}, {4, 8});
    EXPECT_FALSE(f.Ed.HasSelection());
    EXPECT_FALSE(f.Window.SelectAreaShown);
    f.DragCorners({18, 13}, {30, 40});
    EXPECT_TRUE(SameRect(f.Ed.Selection, {18, 13, 20, 15})) << f.Ed.Selection;
}

TEST(MapEditorSelection, CopyWritesTheExactBlockAndClearsTheSelection) {
    TSelectFixture f;
    const auto before = f.Tiles();
    f.DragCorners({3, 5}, {5, 9});
    f.Ed.PopupMenu1Popup();
    f.Ed.ClickMenuItem(TEditorMenuItem::MapChipsCopy);
    TBytes expected{0x02, 0x00, 0x04, 0x00};
    for (int x = 3; x < 5; ++x)
        for (int y = 5; y < 9; ++y)
            for (int tile : {TSelectFixture::LowerAt(x, y), TSelectFixture::UpperAt(x, y)}) {
                expected.push_back(uint8_t(tile));
                expected.push_back(uint8_t(tile >> 8));
            }
    EXPECT_EQ(f.Block().size(), 36u);
    EXPECT_EQ(f.Block(), expected);
    EXPECT_FALSE(f.Ed.HasSelection());
    EXPECT_EQ(f.Tiles(), before);
    EXPECT_FALSE(f.Map().Modified);
}

TEST(MapEditorSelection, PasteCentresTheBlockOnTheView) {
    struct Case {
        int W, H, ClientW, ClientH, CellSize, ViewX, ViewY;
        TRect Expected;
    };
    const Case cases[] = {
        {2, 3, 320, 240, 16, 0, 0, {9, 6, 11, 9}},
        {3, 2, 640, 480, 32, 64, 32, {11, 7, 14, 9}},
    };
    for (const Case& c : cases) {
        TSelectFixture f(40, 30);
        f.Host.Client = {c.ClientW, c.ClientH};
        f.Ed.MapFrameResize();
        f.Ed.SetCellSize(c.CellSize);
        f.Ed.ViewX = c.ViewX;
        f.Ed.ViewY = c.ViewY;
        f.Board.Board().Put(kChipsClipboardFormat, BlockOf(c.W, c.H, 5000));
        f.Ed.PopupMenu1Popup();
        f.Ed.ClickMenuItem(TEditorMenuItem::MapChipsPaste);
        EXPECT_TRUE(SameRect(f.Ed.Selection, c.Expected)) << f.Ed.Selection;
        EXPECT_EQ(f.Ed.UndoRing.Depth, 1);
        EXPECT_TRUE(f.Map().Modified);
        // Column by column: cell (x, y) holds the pair number x * H + y.
        EXPECT_EQ(f.Lower(c.Expected.Left + 1, c.Expected.Top), 5000 + 2 * c.H);
        EXPECT_EQ(f.Upper(c.Expected.Left + 1, c.Expected.Top + 1), 5000 + 2 * (c.H + 1) + 1);
    }
}

TEST(MapEditorSelection, PastedBlockBeyondTheMapAndMovedAwayRestoresWhatWasUnder) {
    TSelectFixture f(20, 15);
    f.Host.Client = {320, 240};
    f.Ed.MapFrameResize();
    f.Ed.SetCellSize(16);
    f.Board.Board().Put(kChipsClipboardFormat, BlockOf(2, 2, 5000));
    f.Ed.PasteChips();
    ASSERT_TRUE(SameRect(f.Ed.Selection, {9, 6, 11, 8}));
    // Moved fully to the right edge and one beyond: the column outside is kept.
    f.MoveSelection(10, 0);
    EXPECT_TRUE(SameRect(f.Ed.Selection, {19, 6, 21, 8}));
    EXPECT_EQ(f.Lower(19, 6), 5000);
    EXPECT_EQ(f.Lower(9, 6), TSelectFixture::LowerAt(9, 6)); // what was under the paste
    EXPECT_EQ(f.Upper(10, 7), TSelectFixture::UpperAt(10, 7));
    f.MoveSelection(-1, 0);
    EXPECT_EQ(f.Lower(19, 6), 5000 + 4); // the kept column comes back
    EXPECT_EQ(f.Lower(18, 6), 5000);
}

TEST(MapEditorSelection, SelectAllThenOneCellRightAndBack) {
    TSelectFixture f;
    f.Ed.PopupMenu1Popup();
    f.Ed.ClickMenuItem(TEditorMenuItem::MapChipsSelectAll);
    ASSERT_TRUE(SameRect(f.Ed.Selection, {0, 0, 20, 15}));
    ASSERT_TRUE(f.Ed.Lifted);
    f.MoveSelection(1, 0);
    EXPECT_FALSE(f.Ed.Lifted);
    EXPECT_EQ(f.Ed.UndoRing.Depth, 1);
    EXPECT_TRUE(f.Map().Modified);
    EXPECT_EQ(f.Lower(0, 4), 3000);
    EXPECT_EQ(f.Upper(0, 4), f.Map().Upper.FillTile);
    EXPECT_EQ(f.Lower(19, 4), TSelectFixture::LowerAt(18, 4));
    EXPECT_EQ(f.Ed.FloatLower.GetTile(19, 4), TSelectFixture::LowerAt(19, 4)); // beyond the map, kept
    f.MoveSelection(-1, 0);
    EXPECT_EQ(f.Ed.UndoRing.Depth, 1); // no second push: no longer lifted
    for (int y : {0, 14}) {
        EXPECT_EQ(f.Lower(19, y), TSelectFixture::LowerAt(19, y));
        EXPECT_EQ(f.Lower(0, y), TSelectFixture::LowerAt(0, y));
        EXPECT_EQ(f.Upper(19, y), TSelectFixture::UpperAt(19, y));
    }
}

TEST(MapEditorSelection, HalfCellRuleOnScreenCoordinates) {
    TSelectFixture f;
    f.DragCorners({2, 2}, {4, 4});
    f.Ed.SelectAreaMouseDown(TMouseButton::Left, {300, 300});
    f.Ed.SelectAreaMouseMove({315, 285}); // less than half a cell (16) either way
    EXPECT_TRUE(SameRect(f.Ed.Selection, {2, 2, 4, 4}));
    f.Ed.SelectAreaMouseMove({316, 300}); // half a cell right
    EXPECT_TRUE(SameRect(f.Ed.Selection, {3, 2, 5, 4}));
    // Three more right and one up (exactly half a cell up is taken back by the
    // second step of the rule, which then finds the point half a cell down).
    f.Ed.SelectAreaMouseMove({300 + 32 * 3 + 16, 300 - 16});
    EXPECT_TRUE(SameRect(f.Ed.Selection, {6, 2, 8, 4})) << f.Ed.Selection;
    f.Ed.SelectAreaMouseMove({300 + 32 * 3 + 16, 300 - 17});
    EXPECT_TRUE(SameRect(f.Ed.Selection, {6, 1, 8, 3})) << f.Ed.Selection;
    // Moves are dropped while the paint box has a paint pending, but not for the ants.
    f.Host.Pending = true;
    f.Ed.SelectAreaMouseMove({300, 300});
    EXPECT_TRUE(SameRect(f.Ed.Selection, {6, 1, 8, 3}));
    f.Host.Pending = false;
    const size_t invalidated = f.Host.Invalidated.size();
    f.Ed.AnimateSelectionTimerTimer();
    EXPECT_EQ(f.Host.Invalidated.size(), invalidated); // the ants' repaint is not a pending paint
    EXPECT_FALSE(f.Host.Pending);
    f.Ed.SelectAreaMouseMove({300, 300});
    EXPECT_TRUE(SameRect(f.Ed.Selection, {2, 2, 4, 4}));
    f.Ed.SelectAreaMouseUp();
    EXPECT_FALSE(f.Ed.MovingSelection);
}

TEST(MapEditorSelection, RightPressDuringTheFirstMoveUndoesIt) {
    TSelectFixture f;
    const auto before = f.Tiles();
    f.DragCorners({2, 2}, {5, 6});
    f.MoveSelection(2, 1, false);
    ASSERT_NE(f.Tiles(), before);
    f.Ed.SelectAreaMouseDown(TMouseButton::Right, {0, 0});
    EXPECT_EQ(f.Tiles(), before);
    EXPECT_FALSE(f.Ed.HasSelection());
    EXPECT_FALSE(f.Ed.MovingSelection);
    EXPECT_EQ(f.Ed.UndoRing.Depth, 1); // the press's push, the undo, the push
    EXPECT_TRUE(f.Window.Menus.empty());
    // Without a move the right button opens the tile menu.
    f.DragCorners({2, 2}, {5, 6});
    f.Ed.SelectAreaMouseDown(TMouseButton::Right, {0, 0});
    EXPECT_EQ(f.Window.Menus, std::vector<int>{1});
}

TEST(MapEditorSelection, CutAndDeleteLeaveTheBackground) {
    {
        TSelectFixture f;
        f.DragCorners({2, 2}, {4, 3});
        f.Ed.PopupMenu1Popup();
        f.Ed.ClickMenuItem(TEditorMenuItem::MapChipsCut);
        EXPECT_EQ(f.Block().size(), 4u + 4 * 2);
        EXPECT_EQ(f.Lower(3, 2), 3000);
        EXPECT_EQ(f.Upper(3, 2), f.Map().Upper.FillTile);
        EXPECT_EQ(f.Lower(4, 2), TSelectFixture::LowerAt(4, 2));
        EXPECT_EQ(f.Ed.UndoRing.Depth, 1);
        EXPECT_FALSE(f.Ed.HasSelection());
    }
    {
        TSelectFixture f;
        f.Board.Board().Put(kChipsClipboardFormat, BlockOf(2, 2, 5000));
        f.Ed.PasteChips();
        const TRect pasted = f.Ed.Selection;
        f.Ed.PopupMenu1Popup();
        f.Ed.ClickMenuItem(TEditorMenuItem::MapChipsCut);
        EXPECT_EQ(f.Lower(pasted.Left, pasted.Top), TSelectFixture::LowerAt(pasted.Left, pasted.Top));
        EXPECT_EQ(f.Upper(pasted.Left + 1, pasted.Top + 1), TSelectFixture::UpperAt(pasted.Left + 1, pasted.Top + 1));
        EXPECT_EQ(f.Ed.UndoRing.Depth, 2);
    }
    {
        TSelectFixture f;
        f.DragCorners({2, 2}, {4, 3});
        f.Ed.PopupMenu1Popup();
        f.Ed.ClickMenuItem(TEditorMenuItem::MapChipsClear);
        EXPECT_FALSE(f.Board.Board().Has(kChipsClipboardFormat));
        EXPECT_EQ(f.Lower(2, 2), 3000);
        f.Ed.Undo();
        EXPECT_EQ(f.Lower(2, 2), TSelectFixture::LowerAt(2, 2));
    }
}

TEST(MapEditorSelection, ResetPenOffsetLiftsAgainWithTheNewPen) {
    TSelectFixture f;
    f.DragCorners({2, 2}, {4, 4});
    f.SetPen(emLower, {{2049}}); // ResetPenOffset
    f.MoveSelection(3, 0);
    EXPECT_EQ(f.Lower(2, 2), 2000);
    EXPECT_EQ(f.Lower(5, 2), TSelectFixture::LowerAt(2, 2));
}

TEST(MapEditorSelection, DamagedBlocksPasteNothing) {
    struct Case {
        const char* Name;
        TBytes Block;
        bool Pasted;
    };
    TBytes claims10{10, 0, 10, 0};
    TBytes huge{0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4};
    TBytes zeroW = BlockOf(0, 3, 5000), zeroH = BlockOf(2, 0, 5000);
    TBytes exact = BlockOf(2, 3, 5000), extra = BlockOf(2, 3, 5000, 3);
    TBytes shortByOne = exact;
    shortByOne.pop_back();
    const Case cases[] = {
        {"4 bytes claiming 10 x 10", claims10, false},
        {"W = 0", zeroW, false},
        {"H = 0", zeroH, false},
        {"65535 x 65535 in 8 bytes", huge, false},
        {"one byte short", shortByOne, false},
        {"two bytes", TBytes{2, 0}, false},
        {"exact", exact, true},
        {"three extra bytes", extra, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TSelectFixture f;
        const auto before = f.Tiles();
        f.Board.Board().Put(kChipsClipboardFormat, c.Block);
        f.Ed.PasteChips();
        EXPECT_EQ(f.Ed.HasSelection(), c.Pasted);
        EXPECT_EQ(f.Ed.UndoRing.Depth, c.Pasted ? 1 : 0);
        EXPECT_EQ(f.Map().Modified, c.Pasted);
        if (!c.Pasted) EXPECT_EQ(f.Tiles(), before);
        else EXPECT_EQ(f.Lower(f.Ed.Selection.Left, f.Ed.Selection.Top + 2), 5000 + 4);
    }
}

TEST(MapEditorSelection, BlocksWithTilesThatDoNotExistPasteNothing) {
    // One cell of a good 2 x 3 block is replaced; the last cell, so that every cell
    // before it was good and the paste must still be all or nothing.
    struct Case {
        int Lower, Upper;
        bool Pasted;
    };
    const Case cases[] = {
        {-1, 10000, false},   {-32768, 10000, false}, {6000, 10000, false}, {9999, 10000, false},
        {5144, 10000, false}, {3150, 10000, false},   {4600, 10000, false}, {10000, 10000, false},
        {5000, -1, false},    {5000, -32768, false},  {5000, 6000, false},  {5000, 9999, false},
        {5000, 10144, false}, {5000, 20000, false},   {0, 10000, true},     {5143, 10143, true},
        {4599, 3149, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Lower << " / " << c.Upper);
        TSelectFixture f;
        const auto before = f.Tiles();
        TBytes block = BlockOf(2, 3, 5000);
        const size_t last = block.size() - 4;
        for (auto [at, tile] : {std::pair{last, c.Lower}, std::pair{last + 2, c.Upper}}) {
            block[at] = uint8_t(tile);
            block[at + 1] = uint8_t(tile >> 8);
        }
        f.Board.Board().Put(kChipsClipboardFormat, block);
        f.Ed.PasteChips();
        EXPECT_EQ(f.Ed.HasSelection(), c.Pasted);
        EXPECT_EQ(f.Ed.UndoRing.Depth, c.Pasted ? 1 : 0);
        EXPECT_EQ(f.Map().Modified, c.Pasted);
        if (!c.Pasted) {
            EXPECT_EQ(f.Tiles(), before);
            continue;
        }
        EXPECT_EQ(f.Lower(f.Ed.Selection.Left + 1, f.Ed.Selection.Top + 2), c.Lower);
        EXPECT_EQ(f.Upper(f.Ed.Selection.Left + 1, f.Ed.Selection.Top + 2), c.Upper);
    }
}

TEST(MapEditorSelection, LifecycleClearsTheSelection) {
    using TStep = void (*)(TSelectFixture&);
    const std::pair<const char*, TStep> steps[] = {
        {"SetTool", [](TSelectFixture& f) { f.Ed.SetTool(etSelect); }},
        {"SetEditMode", [](TSelectFixture& f) { f.Ed.SetEditMode(emUpper); }},
        {"Reload", [](TSelectFixture& f) { f.Ed.Reload(); }},
        {"Copy", [](TSelectFixture& f) { f.Ed.Menu_MapChips_CopyClick(); }},
        {"ClearChips", [](TSelectFixture& f) { f.Ed.ClearChips(); }},
        {"Undo",
         [](TSelectFixture& f) {
             f.MoveSelection(1, 0);
             f.Ed.Undo();
         }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        TSelectFixture f;
        f.DragCorners({2, 2}, {4, 4});
        ASSERT_TRUE(f.Ed.HasSelection());
        step(f);
        EXPECT_FALSE(f.Ed.HasSelection());
        EXPECT_FALSE(f.Window.SelectAreaShown);
    }
}

TEST(MapEditorSelection, AntsFollowTheSelectionAndTheClock) {
    TSelectFixture f;
    uint32_t now = 1024;
    f.Ed.Clock = [&now] { return now; };
    EXPECT_FALSE(f.Ed.AntsShown());
    f.DragCorners({2, 2}, {4, 4});
    EXPECT_TRUE(f.Ed.AntsShown());
    EXPECT_EQ(f.Ed.AntsCounter(), 1024u);
    f.Window.Ants.clear();
    f.Ed.AnimateSelectionTimerTimer();
    ASSERT_EQ(f.Window.Ants.size(), 1u);
    EXPECT_TRUE(SameRect(f.Window.Ants[0], f.Ed.CellRectToClient({2, 2, 4, 4})));
    f.Ed.Tool = etPen; // another tool: no ring
    EXPECT_FALSE(f.Ed.AntsShown());
    f.Window.Ants.clear();
    f.Ed.AnimateSelectionTimerTimer();
    EXPECT_TRUE(f.Window.Ants.empty());
}
