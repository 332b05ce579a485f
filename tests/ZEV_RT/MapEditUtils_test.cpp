// Tile kinds, the pen, the undo ring (also over a resized map), the event grid and
// the drawings: cursor frames and events, checked pixel by pixel.
#include "ZEV_RT/MapEditUtils.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/ND_ChipSet.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "ZEV_RT/RuntimeData.h"
#include "platform/Application.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace zev;

namespace {

std::string AssertText(int line) { return "Assertion failure (MapEditUtils, line " + std::to_string(line) + ")"; }

template <class F>
std::string FailureOf(F&& f) {
    try {
        f();
    } catch (const EAssertionFailed& e) {
        return e.what();
    }
    return "no failure";
}

// The board as rows of letters by a legend of colours ('.' for anything else).
std::string Picture(const TCindralBoard& board, const std::vector<std::pair<char, uint16_t>>& legend) {
    std::string s;
    for (int y = 0; y < board.Height(); ++y) {
        for (int x = 0; x < board.Width(); ++x) {
            char c = '.';
            for (auto [letter, color] : legend)
                if (board.ScanLine(y)[x] == color) c = letter;
            s += c;
        }
        s += '\n';
    }
    return s;
}

const uint16_t kYellow = Rgb565(31, 63, 16), Grey = Rgb565(4, 8, 4), White = 0xFFFF;

} // namespace

TEST(MapEditUtils, ChipKindsOfTheIdRanges) {
    const struct {
        int Id, Kind, First;
        // clang-format off
    } rows[] = {
        {0, 0, 0},         {999, 0, 0},       {1000, 1, 1000},   {1999, 1, 1000},   {3000, 3, 3000},
        {3149, 5, 3100},   {4000, 6, 4000},   {4599, 17, 4550},  {5000, 18, 5000},  {10000, 5018, 10000},
        {2999, 2, 2000},   {5143, 161, 5143}, {10143, 5161, 10143},
    };
    // clang-format on
    for (const auto& r : rows) {
        EXPECT_EQ(ChipKindOfTile(r.Id), r.Kind) << r.Id;
        EXPECT_EQ(FirstTileOfKind(r.Kind), r.First) << r.Id;
    }
    EXPECT_EQ(ChipKindOfTile(-1), -1);
    // Between the ranges the formulas run on.
    EXPECT_EQ(ChipKindOfTile(3150), 6);
    EXPECT_EQ(ChipKindOfTile(4600), 18);
}

TEST(MapEditUtils, PenIsColumnMajorAndChecksItsIndexes) {
    TNoxCurrentChip pen;
    EXPECT_EQ(pen.Width, 0);
    EXPECT_EQ(pen.Height, 0);
    pen.SetChip(2, 3, 5005);
    pen.SetChip(5, 5, 10001);
    EXPECT_EQ(pen.Chips[2 * 6 + 3], 5005);
    EXPECT_EQ(pen.Chips[35], 10001);
    EXPECT_EQ(pen.GetChip(2, 3), 5005);
    EXPECT_EQ(pen.GetChip(3, 2), 0);

    EXPECT_EQ(FailureOf([&] { pen.GetChip(6, 0); }), AssertText(228));
    EXPECT_EQ(FailureOf([&] { pen.GetChip(-1, 0); }), AssertText(228));
    EXPECT_EQ(FailureOf([&] { pen.GetChip(0, 6); }), AssertText(229));
    EXPECT_EQ(FailureOf([&] { pen.SetChip(6, 0, 1); }), AssertText(236));
    EXPECT_EQ(FailureOf([&] { pen.SetChip(0, -1, 1); }), AssertText(237));
}

namespace {

// Map states told apart by two cells: lower (3, 2) and upper (19, 14).
void SetState(TNoxMap& map, int n) {
    map.Lower.SetTile(3, 2, 5000 + n);
    map.Upper.SetTile(19, 14, 10000 + n);
}
int StateOf(const TNoxMap& map) {
    const int lower = map.Lower.GetTile(3, 2) - 5000, upper = map.Upper.GetTile(19, 14) - 10000;
    return lower == upper ? lower : -1;
}

} // namespace

TEST(MapEditUtils, UndoRingRestoresTheLastThreeStates) {
    TNoxMap map; // 20 x 15
    TNoxMapEditUndoManager undo;
    EXPECT_EQ(undo.Lower[0].Width, 0);
    undo.SetSize(map.Width, map.Height);
    for (int n = 1; n <= 4; ++n) { // states A..D pushed, each then changed
        SetState(map, n);
        undo.Push(map);
        SetState(map, n + 1);
    }
    EXPECT_EQ(undo.Depth, 3);
    EXPECT_EQ(undo.Next, 1);
    for (int n : {4, 3, 2}) {
        undo.Undo(map);
        EXPECT_EQ(StateOf(map), n);
    }
    EXPECT_EQ(undo.Depth, 0);
    const int next = undo.Next;
    undo.Undo(map);
    EXPECT_EQ(StateOf(map), 2);
    EXPECT_EQ(undo.Next, next);

    // PushLayers takes the given copies, the map only gives the size.
    TNoxMapLayer lower, upper;
    lower.Assign(map.Lower);
    upper.Assign(map.Upper);
    lower.SetTile(3, 2, 5009);
    upper.SetTile(19, 14, 10009);
    undo.PushLayers(map, lower, upper);
    SetState(map, 1);
    undo.Undo(map);
    EXPECT_EQ(StateOf(map), 9);
}

TEST(MapEditUtils, UndoOverAResizedMapStaysInsideBothSides) {
    TNoxMap map;
    TNoxMapEditUndoManager undo;
    undo.SetSize(20, 15);
    // The map properties dialog enlarged the map after the snapshots were sized.
    map.SetWidth(30);
    map.SetHeight(25);
    for (int16_t& t : map.Lower.Tiles) t = 5001;
    undo.Push(map);
    EXPECT_EQ(undo.Lower[0].Width, 20);
    EXPECT_EQ(undo.Lower[0].GetTile(19, 14), 5001);
    for (int16_t& t : map.Lower.Tiles) t = 5002;
    undo.Undo(map);
    EXPECT_EQ(map.Lower.GetTile(19, 14), 5001); // inside the snapshot: restored
    EXPECT_EQ(map.Lower.GetTile(20, 0), 5002);  // beyond it: left as it is
    EXPECT_EQ(map.Lower.GetTile(29, 24), 5002);

    // And made smaller: only the map's cells are copied either way.
    map.SetWidth(20);
    map.SetHeight(15);
    undo.SetSize(30, 25);
    undo.Push(map);
    undo.Undo(map);
    EXPECT_EQ(map.Lower.Tiles.size(), size_t(20 * 15));
    EXPECT_EQ(map.Lower.GetTile(19, 14), 5001);
}

TEST(MapEditUtils, EventGridShowsEventsAndStartPositions) {
    TNoxMap map; // 20 x 15
    TNoxMapTree tree;
    tree.CurrentMap = 7;
    TNoxEventMap grid;
    EXPECT_EQ(FailureOf([&] { grid.EventAt(0, 0); }), AssertText(422));

    auto add = [&](int id, int x, int y) {
        TNoxEventItem& e = map.Events.GetOrAdd(id);
        e.X = x;
        e.Y = y;
    };
    add(1, 3, 4);
    add(2, 3, 4);  // a later event on the same cell replaces the earlier one
    add(3, 25, 3); // outside the map: not shown
    add(4, 5, 5);  // under the party's start
    add(5, 19, 14);
    tree.StartPositions.SetMapId(0, 7);
    tree.StartPositions.SetX(0, 5);
    tree.StartPositions.SetY(0, 5);
    tree.StartPositions.SetMapId(1, 8); // on another map
    tree.StartPositions.SetX(1, 6);
    tree.StartPositions.SetMapId(3, 7);
    tree.StartPositions.SetX(3, 0);
    tree.StartPositions.SetY(3, 0);
    tree.StartPositions.SetMapId(2, 7);
    tree.StartPositions.SetX(2, 40); // outside
    grid.Build(&tree, map);

    EXPECT_EQ(grid.EventAt(3, 4), 2);
    EXPECT_EQ(grid.EventAt(5, 5), 60001);
    EXPECT_EQ(grid.EventAt(6, 0), 0);
    EXPECT_EQ(grid.EventAt(0, 0), 60004);
    EXPECT_EQ(grid.EventAt(19, 14), 5);
    EXPECT_EQ(grid.EventAt(-1, 0), -1);
    EXPECT_EQ(grid.EventAt(20, 0), -1);
    EXPECT_EQ(grid.EventAt(0, 15), -1);

    // Without a tree only the events show.
    grid.Build(nullptr, map);
    EXPECT_EQ(grid.EventAt(5, 5), 4);
}

TEST(MapEditUtils, CursorFrameDrawsFourFramesInside) {
    TCindralBoard board;
    board.SetSize(13, 12); // a row pitch with padding
    DrawCursorFrame(board.Surface(), {0, 0, 12, 12});
    EXPECT_EQ(Picture(board, {{'Y', kYellow}, {'D', Grey}}), "YYYYYYYYYYYY.\n"
                                                             "YDDDDDDDDDDY.\n"
                                                             "YD........DY.\n"
                                                             "YD........DY.\n"
                                                             "YD..YYYY..DY.\n"
                                                             "YD..YDDY..DY.\n"
                                                             "YD..YDDY..DY.\n"
                                                             "YD..YYYY..DY.\n"
                                                             "YD........DY.\n"
                                                             "YD........DY.\n"
                                                             "YDDDDDDDDDDY.\n"
                                                             "YYYYYYYYYYYY.\n");
}

TEST(MapEditUtils, CursorFrame2AndClipping) {
    TCindralBoard board;
    board.SetSize(8, 8);
    DrawCursorFrame2(board.Surface(), {1, 1, 8, 8});
    EXPECT_EQ(Picture(board, {{'W', White}, {'D', Grey}}), "........\n"
                                                           ".DDDDDDD\n"
                                                           ".DWWWWWD\n"
                                                           ".DWWWWWD\n"
                                                           ".DWWDWWD\n"
                                                           ".DWWWWWD\n"
                                                           ".DWWWWWD\n"
                                                           ".DDDDDDD\n");
    // A frame half outside the surface is clipped; a rectangle too small for the
    // inner frames draws only those that fit.
    board.SetSize(6, 6);
    DrawCursorFrame(board.Surface(), {-3, -3, 3, 3});
    EXPECT_EQ(Picture(board, {{'Y', kYellow}, {'D', Grey}}), ".DY...\n"
                                                             "DDY...\n"
                                                             "YYY...\n"
                                                             "......\n"
                                                             "......\n"
                                                             "......\n");
    board.SetSize(4, 4);
    DrawCursorFrame(board.Surface(), {0, 0, 4, 4});
    EXPECT_EQ(Picture(board, {{'Y', kYellow}, {'D', Grey}}), "YYYY\nYDDY\nYDDY\nYYYY\n");
}

// A cell's grid lines are its bottom row and right column, whether the cell lies
// inside the surface or reaches past any of its edges (the pixels drawn are then those
// of the two lines clipped to the surface).
TEST(MapEditUtils, CellGridLinesAreTheBottomRowAndRightColumnClipped) {
    struct Case {
        int X, Y, Size;
    };
    const Case cases[] = {{0, 0, 4},    {4, 4, 4},  {9, 7, 4},  {1, 2, 8},  {0, 0, 1},
                          {12, 10, 1},  {-2, 3, 4}, {3, -2, 4}, {10, 5, 4}, {5, 9, 4},
                          {-3, -3, 16}, {11, 9, 4}, {13, 0, 4}, {0, 11, 4}, {2, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << "," << c.Y << " size " << c.Size);
        TCindralBoard lines, expected;
        lines.SetSize(13, 11); // a row pitch with padding
        expected.SetSize(13, 11);
        DrawCellGridLines(lines.Surface(), c.X, c.Y, c.Size, kYellow);
        if (c.Size > 0) {
            FillSurfaceRect(expected.Surface(), {c.X, c.Y + c.Size - 1, c.X + c.Size, c.Y + c.Size}, kYellow);
            FillSurfaceRect(expected.Surface(), {c.X + c.Size - 1, c.Y, c.X + c.Size, c.Y + c.Size}, kYellow);
        }
        EXPECT_EQ(Picture(lines, {{'Y', kYellow}}), Picture(expected, {{'Y', kYellow}}));
    }
}

namespace {

// A project folder with a chip-set picture whose pixels cycle through palette
// indexes 0..6 (index 0 transparent), made the open project while it lives.
struct TEventDrawing {
    zevtest::TTempFolder Dir;
    std::string OldFolder = ProjectFolder();
    TNoxChipSetItem Info;
    TNoxMap Map;
    TEventDrawing() {
        std::filesystem::create_directories(Dir / "ChipSet");
        SetProjectFolder(Dir.Dir());
        Info.ChipSetName = "Events";
        TBitmap b(480, 256, TPixelFormat::pf8bit);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 480; ++x) b.ScanLine(y)[x] = uint8_t((x + 2 * y) % 7);
        b.Palette.resize(256);
        for (size_t i = 0; i < 7; ++i) b.Palette[i] = {uint8_t(i * 30), uint8_t(255 - i * 20), uint8_t(i * 10), 0};
        SavePngFile(b, (Dir / "ChipSet" / "Events.png").string());
        Map.ChipSetGraphic.SetChipSet(&Info);
    }
    ~TEventDrawing() { SetProjectFolder(OldFolder); }
    TNoxEventPageItem& AddEvent(int id) {
        TNoxEventItem& e = Map.Events.GetOrAdd(id);
        return e.Pages.GetOrAdd(1);
    }
};

uint16_t ChipColor(const TPaletteEntry& p) { return ColorTo565(p.Red, p.Green, p.Blue); }

} // namespace

TEST(MapEditUtils, EventWithATileIsDrawnOnTheChipSetsBackground) {
    TEventDrawing d;
    TNoxEventPageItem& page = d.AddEvent(1);
    page.CharIndex = 5; // upper tile 10005
    TNoxEventMap grid;
    grid.Build(nullptr, d.Map);
    TCindralBoard board;
    board.SetSize(48, 32);
    grid.DrawEvent(board, 0, 0, 32, 1, false);
    grid.DrawEvent(board, 32, 0, 16, 1, false);

    const TCindralSheet& chips = d.Map.ChipSetGraphic.Sheet();
    const uint16_t back = ChipColor(chips.Palette[0]);
    const TChipCell origin = d.Map.ChipSetGraphic.Upper(5).Origin;
    auto tilePixel = [&](int i, int j, uint16_t under) {
        const uint8_t p = chips.ScanLine(origin.Y * 8 + j)[origin.X * 8 + i];
        return p == 0 ? under : ChipColor(chips.Palette[p]);
    };
    int wrong = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x) {
            uint16_t want = 0;
            if (x < 32) { // size 32: white 23 x 23 at +4, background 21 x 21 at +5, tile at +8
                if (x >= 4 && x < 27 && y >= 4 && y < 27) want = White;
                if (x >= 5 && x < 26 && y >= 5 && y < 26) want = back;
                if (x >= 8 && x < 24 && y >= 8 && y < 24) want = tilePixel(x - 8, y - 8, back);
            } else if (y < 16) { // size 16: white 13 x 13 at +1, the tile's middle 11 x 11 at +2
                const int cx = x - 32;
                if (cx >= 1 && cx < 14 && y >= 1 && y < 14) want = White;
                if (cx >= 2 && cx < 13 && y >= 2 && y < 13) want = tilePixel(cx, y, back);
            }
            if (board.ScanLine(y)[x] != want && ++wrong < 5) ADD_FAILURE() << "pixel " << x << "," << y;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(d.Map.ChipSetGraphic.Sheet().Transparent);
    EXPECT_EQ(d.Map.ChipSetGraphic.Sheet().Opacity, 255);
}

TEST(MapEditUtils, EventWithACharacterShowsItsFrame) {
    TEventDrawing d;
    TNoxEventPageItem& page = d.AddEvent(2);
    page.CharName = "Hero";
    page.CharIndex = 5;
    page.CharPattern = 2;
    page.CharDirection = 1;
    auto sheet = std::make_unique<TCindralSheet>();
    sheet->SetSize(288, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 288; ++x) sheet->ScanLine(y)[x] = uint8_t((3 * x + y) % 5);
    for (size_t i = 0; i < 5; ++i) sheet->Palette[i] = {uint8_t(i * 50), uint8_t(i * 40), 200, 0};
    sheet->UpdatePalette();
    sheet->Transparent = true;
    TNoxCharSetGraphic& cache = d.Map.CharSetGraphics;
    cache.Names.push_back("hero"); // names compare without letter case
    cache.Sheets.push_back(std::move(sheet));
    cache.InUse.push_back(true);
    const TCindralSheet& hero = cache.GetSheet(0);

    TNoxEventMap grid;
    grid.Build(nullptr, d.Map);
    TCindralBoard board;
    board.SetSize(48, 32);
    grid.DrawEvent(board, 0, 0, 32, 2, false);
    grid.DrawEvent(board, 32, 0, 16, 2, false);
    // Frame origin in the sheet: x = (5 mod 4) x 72 + 2 x 24, y = (5 div 4) x 128 + 1 x 32.
    const int ox = 120, oy = 160;
    auto heroPixel = [&](int sx, int sy) {
        const uint8_t p = hero.ScanLine(sy)[sx];
        return p == 0 ? White : hero.ColorTable[p];
    };
    int wrong = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x) {
            uint16_t want = 0;
            if (x < 32) {
                if (x >= 4 && x < 27 && y >= 4 && y < 27) want = White;
                if (x >= 5 && x < 26 && y >= 5 && y < 26) want = heroPixel(ox + 1 + x - 5, oy + 6 + y - 5);
            } else if (y < 16) {
                const int cx = x - 32;
                if (cx >= 1 && cx < 14 && y >= 1 && y < 14) want = White;
                if (cx >= 2 && cx < 13 && y >= 2 && y < 13) want = heroPixel(ox + 6 + cx - 2, oy + 9 + y - 2);
            }
            if (board.ScanLine(y)[x] != want && ++wrong < 5) ADD_FAILURE() << "pixel " << x << "," << y;
        }
    EXPECT_EQ(wrong, 0);

    // A character set that is not cached leaves the white square only.
    page.CharName = "Nobody";
    board.SetSize(32, 32);
    grid.DrawEvent(board, 0, 0, 32, 2, false);
    EXPECT_EQ(board.ScanLine(15)[15], White);
}

TEST(MapEditUtils, MarksForStartPositionsSmallAndDimmedEvents) {
    TEventDrawing d;
    d.AddEvent(3);
    TNoxEventMap grid;
    grid.Build(nullptr, d.Map);
    struct {
        int Code, Size;
        bool Dimmed;
        int Kind;
    } rows[] = {
        {60001, 32, false, 0}, {60003, 16, false, 2}, {60004, 4, true, 3},
        {3, 8, false, 4},      {3, 32, true, 4},      {3, 4, false, 4},
    };
    for (const auto& r : rows) {
        TCindralBoard board, mark;
        board.SetSize(40, 40);
        mark.SetSize(40, 40);
        grid.DrawEvent(board, 3, 5, r.Size, r.Code, r.Dimmed);
        TStartPosMark marks;
        marks.Draw(mark, 3, 5, r.Size, r.Kind, r.Dimmed);
        EXPECT_TRUE(std::equal(board.FirstRow(), board.FirstRow() + 40 * board.Pitch() / 2, mark.FirstRow()))
            << r.Code << " at " << r.Size;
        EXPECT_NE(board.ScanLine(5 + r.Size / 2)[3 + r.Size / 2], 0) << r.Code;
    }
    // A code that is no event of the map, drawn with its graphic.
    TCindralBoard board;
    board.SetSize(32, 32);
    EXPECT_EQ(FailureOf([&] { grid.DrawEvent(board, 0, 0, 32, 9, false); }), AssertText(461));
}
