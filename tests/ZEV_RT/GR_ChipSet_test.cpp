// The chip-set renderer: its fixed tables against their written form, every tile
// kind drawn against the expected source squares, animation frames, the one-call
// aligned squares, blank tiles, autotile links, loading and editor mode.
#include "ZEV_RT/GR_ChipSet.h"
#include "ZEV_RT/MapTileIds.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/RuntimeData.h"
#include "platform/Application.h"
#include "support/PlatformDoubles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include "ZEV_RT/ND_ChipSet.h"
#include <filesystem>
#include <string>

// A chip-set record with a picture name and sea animation settings.
inline void SetChipSetRecord(zev::TNoxChipSetItem& item, const char* name, int seaAnimation, int seaSpeed) {
    item.ChipSetName = name;
    item.SeaAnimation = seaAnimation;
    item.SeaSpeed = seaSpeed;
}

using namespace zev;

namespace {

// Row y of the four cells of each water pattern of the first kind, pattern 0 first.
const char* const kWaterRowsText =
    "8 8 9 9 | 6 8 9 9 | 8 6 9 9 | 6 6 9 9 | 8 8 9 7 | 6 8 9 7 | 8 6 9 7 | 6 6 9 7 | 8 8 7 9 | "
    "6 8 7 9 | 8 6 7 9 | 6 6 7 9 | 8 8 7 7 | 6 8 7 7 | 8 6 7 7 | 6 6 7 7 | 2 8 3 9 | 2 6 3 9 | "
    "2 8 3 7 | 2 6 3 7 | 4 4 9 9 | 4 4 9 7 | 4 4 7 9 | 4 4 7 7 | 8 2 9 3 | 8 2 7 3 | 6 2 9 3 | "
    "6 2 7 3 | 8 8 5 5 | 6 8 5 5 | 8 6 5 5 | 6 6 5 5 | 2 2 3 3 | 4 4 5 5 | 0 4 3 9 | 0 4 3 7 | "
    "4 0 9 3 | 4 0 7 3 | 8 2 5 1 | 6 2 5 1 | 2 8 1 5 | 2 6 1 5 | 0 0 3 3 | 0 4 1 5 | 2 2 1 1 | "
    "4 0 5 1 | 0 0 1 1 | 8 8 9 9 | 8 8 9 9 | 0 0 1 1";
// The four cells (x,y) of each autotile pattern, pattern 0 first.
const char* const kAutoTileText =
    "2,4 3,4 2,5 3,5 | 4,0 3,4 2,5 3,5 | 2,4 5,0 2,5 3,5 | 4,0 5,0 2,5 3,5 | 2,4 3,4 2,5 5,1 | "
    "4,0 3,4 2,5 5,1 | 2,4 5,0 2,5 5,1 | 4,0 5,0 2,5 5,1 | 2,4 3,4 4,1 3,5 | 4,0 3,4 4,1 3,5 | "
    "2,4 5,0 4,1 3,5 | 4,0 5,0 4,1 3,5 | 2,4 3,4 4,1 5,1 | 4,0 3,4 4,1 5,1 | 2,4 5,0 4,1 5,1 | "
    "4,0 5,0 4,1 5,1 | 0,4 1,4 0,5 1,5 | 0,4 5,0 0,5 1,5 | 0,4 1,4 0,5 5,1 | 0,4 5,0 0,5 5,1 | "
    "2,2 3,2 2,3 3,3 | 2,2 3,2 2,3 5,1 | 2,2 3,2 4,1 3,3 | 2,2 3,2 4,1 5,1 | 4,4 5,4 4,5 5,5 | "
    "4,4 5,4 4,1 5,5 | 4,0 5,4 4,5 5,5 | 4,0 5,4 4,1 5,5 | 2,6 3,6 2,7 3,7 | 4,0 3,6 2,7 3,7 | "
    "2,6 5,0 2,7 3,7 | 4,0 5,0 2,7 3,7 | 0,4 5,4 0,5 5,5 | 2,2 3,2 2,7 3,7 | 0,2 1,2 0,3 1,3 | "
    "0,2 1,2 0,3 5,1 | 4,2 5,2 4,3 5,3 | 4,2 5,2 4,1 5,3 | 4,6 5,6 4,7 5,7 | 4,0 5,6 4,7 5,7 | "
    "0,6 1,6 0,7 1,7 | 0,6 5,0 0,7 1,7 | 0,2 5,2 0,3 5,3 | 0,2 1,2 0,7 1,7 | 0,6 5,6 0,7 5,7 | "
    "4,2 5,2 4,7 5,7 | 0,2 5,2 0,7 5,7 | 2,4 3,4 2,5 3,5 | 2,4 3,4 2,5 3,5 | 0,0 1,0 0,1 1,1";

// The separator goes in front of each pattern except pattern 0, so the result has the exact layout
// of the constants above and a whole table is compared as one string. A mismatch then shows the
// complete table in the failure message.
std::string Join(auto&& cellText, int count) {
    std::string s;
    for (int p = 0; p < count; ++p) {
        if (p) s += " | ";
        s += cellText(p);
    }
    return s;
}

// A 480 x 256 picture whose pixels and colours all differ from their neighbours.
TBitmap ChipPicture() {
    // Pixel indices are 1 plus a remainder below 255, so they run from 1 to 255 and index 0 never
    // occurs. That leaves 0 free for tests that blank out a square by hand. Pixel (0,0) gets index
    // 1.
    TBitmap b(480, 256, TPixelFormat::pf8bit);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 480; ++x) b.ScanLine(y)[x] = uint8_t(1 + (x * 7 + y * 13 + (x / 8) * 3) % 255);
    b.Palette.resize(256);
    // The byte casts wrap on purpose: the first component repeats after 32 entries and the second
    // after 64. The i / 32 term in the third keeps entries 64 apart distinct, for example entry 1
    // is (8,4,8) and entry 65 is (8,4,16). They stay distinct after reduction to 5-6-5 bits, so
    // two different source pixels cannot look equal on a board.
    for (size_t i = 0; i < 256; ++i) b.Palette[i] = {uint8_t(i * 8), uint8_t(i * 4), uint8_t(i * 8 + 4 * (i / 32)), 0};
    return b;
}

// A project folder holding ChipSet/<name>.png, made the open project for the test.
struct TChipProject {
    zevtest::TTempFolder Dir;
    // Initialised before the constructor body changes the project folder, so it holds the previous
    // value.
    std::string OldFolder = ProjectFolder();
    TChipProject() {
        std::filesystem::create_directories(Dir / "ChipSet");
        SetProjectFolder(Dir.Dir());
    }
    // The body runs before Dir is destroyed, so the project folder is put back while the temporary
    // one still exists.
    ~TChipProject() { SetProjectFolder(OldFolder); }
    void Save(const std::string& name, const TBitmap& b) {
        SavePngFile(b, (Dir / "ChipSet" / (name + ".png")).string());
    }
};

// Counts the stretched copies a drawing makes.
class TCountingChipSet : public TNoxChipSetGraphic {
public:
    int Calls = 0;

protected:
    // Counts first and then forwards to the base class, so the tile is still really drawn while
    // its copies are counted.
    void StretchCell(TCindralBoard& board, const TRect& dest, TCindralSheet& sheet, const TRect& src) override {
        ++Calls;
        TNoxChipSetGraphic::StretchCell(board, dest, sheet, src);
    }
};

// The loops run over the size of a, so b must be at least that large; the callers give both boards
// the same size.
bool SameBoard(const TCindralBoard& a, const TCindralBoard& b) {
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.ScanLine(y)[x] != b.ScanLine(y)[x]) return false;
    return true;
}

// Expected picture of one tile drawn at 16 pixels: 8 x 8 source squares per quadrant.
struct TQuadSource {
    // Index q places a quadrant: bit 0 is the column and bit 1 the row, so the order is top left,
    // top right, bottom left, bottom right.
    int X[4], Y[4];
};

} // namespace

TEST(GR_ChipSet, TablesMatchTheirWrittenForm) {
    // Only the rows of kind 0 are spelled out in the text. Its columns and the other two kinds
    // follow by rule and are checked in the loop below.
    EXPECT_EQ(Join(
                  [](int p) {
                      std::string s;
                      for (size_t c = 0; c < 4; ++c) s += (c ? " " : "") + std::to_string(WaterQuads(0, p)[c].Y);
                      return s;
                  },
                  50),
              kWaterRowsText);
    EXPECT_EQ(Join(
                  [](int p) {
                      std::string s;
                      for (size_t c = 0; c < 4; ++c)
                          s += (c ? " " : "") + std::to_string(AutoTileQuads(p)[c].X) + "," +
                               std::to_string(AutoTileQuads(p)[c].Y);
                      return s;
                  },
                  50),
              kAutoTileText);
    for (int p = 0; p < 50; ++p)
        for (size_t c = 0; c < 4; ++c) {
            const TChipCell w0 = WaterQuads(0, p)[c], w1 = WaterQuads(1, p)[c], w2 = WaterQuads(2, p)[c];
            EXPECT_EQ(w0.X, int(c & 1));
            // Kind 1 shifts cells in rows below 8 six columns right and leaves rows 8 and 9 alone.
            // Pattern 1 has the rows 6 8 9 9, so its cells become (6,6), (1,8), (0,9) and (1,9).
            EXPECT_EQ(w1, (TChipCell{w0.X + (w0.Y < 8 ? 6 : 0), w0.Y})) << p;
            // Kind 2 keeps the columns and replaces rows 8 and 9 by 14 and 15, so pattern 1
            // becomes 6 14 15 15. Pattern 49 is the exception and must be tested first: it takes
            // rows 12 and 13.
            int y2 = p == 49 ? (c < 2 ? 12 : 13) : w0.Y == 8 ? 14 : w0.Y == 9 ? 15 : w0.Y;
            EXPECT_EQ(w2, (TChipCell{w0.X, y2})) << p;
        }
    // Origins count cells of 8 pixels, not pixels: block 7 at (6,16) starts at pixel (48,128).
    const int origins[18][2] = {{0, 0},  {0, 0},  {0, 0},  {6, 8},  {8, 8},  {10, 8},  {0, 16},  {6, 16},  {0, 24},
                                {6, 24}, {12, 0}, {18, 0}, {12, 8}, {18, 8}, {12, 16}, {18, 16}, {12, 24}, {18, 24}};
    for (size_t i = 0; i < 18; ++i) EXPECT_EQ(BlockOrigins()[i], (TChipCell{origins[i][0], origins[i][1]})) << i;
    // Kind 1 takes this edge cell from column 1, without the shift of six columns that its upper
    // pattern cells get.
    EXPECT_EQ(WaterEdgeCells(1)[3], (TChipCell{1, 11}));
    EXPECT_EQ(WaterEdgeCells(2)[0], (TChipCell{0, 12}));
}

TEST(GR_ChipSet, TilesDrawTheirSourceSquares) {
    TChipProject project;
    project.Save("Field", ChipPicture());
    // The two records share a picture and differ in sea settings. The slow one holds a sea frame
    // for 24 counts and runs through frames 0, 1, 2, 1; the fast one holds it for 12 and runs
    // through 0, 1, 2.
    TNoxChipSetItem slow;
    SetChipSetRecord(slow, "Field", 0, 0);
    TNoxChipSetItem fast;
    SetChipSetRecord(fast, "Field", 1, 1);
    TNoxChipSetGraphic chips;
    chips.SetChipSet(&slow);
    // Index 1 at the corner proves that the picture was really loaded; two blank boards would
    // otherwise compare equal in all cases below.
    ASSERT_EQ(chips.Sheet().ScanLine(0)[0], 1);

    struct TCase {
        const TNoxChipSetItem* Item;
        int Tile, Counter;
        TQuadSource Source; // pixel positions of the four 8 x 8 quadrants
    };
    auto square = [](int x, int y) { return TQuadSource{{x, x + 8, x, x + 8}, {y, y, y + 8, y + 8}}; };
    // Square tiles lie six to a row. Tile 5143 is number 143: 96 fill the first sixteen rows, the
    // remaining 47 give row 7 and column 5, hence (288 + 80, 112). Tile 12000 lies past the last
    // upper tile, 10143, and shows that tile's square. Tile 4549 is 10 * 50 + 49 past 4000, so it
    // is pattern 49 of block 16. Tiles from 3000 change frame every 6 counts, 16 pixels further
    // down, and start again at 24.
    const TCase cases[] = {
        {&slow, 5000, 0, square(192, 0)},
        {&slow, 5096, 0, square(288, 0)},
        {&slow, 5143, 0, square(368, 112)},
        {&slow, 10000, 0, square(288, 128)},
        {&slow, 10048, 0, square(384, 0)},
        {&slow, 12000, 0, square(464, 240)},
        {&slow, 3050, 0, square(64, 64)},
        {&slow, 3050, 6, square(64, 80)},
        {&slow, 3050, 12, square(64, 96)},
        {&slow, 3050, 23, square(64, 112)},
        {&slow, 3000, 24, square(48, 64)},
        {&slow, 0, 0, square(0, 64)},
        {&slow, 0, 23, square(0, 64)},
        {&slow, 0, 24, square(16, 64)},
        {&slow, 0, 48, square(32, 64)},
        {&slow, 0, 72, square(16, 64)},
        {&slow, 0, 96, square(0, 64)},
        {&fast, 0, 12, square(16, 64)},
        {&fast, 0, 24, square(32, 64)},
        {&fast, 0, 36, square(0, 64)},
        {&slow, 1050, 0, {{0, 8, 0, 8}, {80, 64, 72, 72}}},
        {&slow, 1050, 24, {{16, 24, 16, 24}, {80, 64, 72, 72}}},
        {&slow, 1001, 0, {{48, 8, 0, 8}, {48, 64, 72, 72}}},  // kind 1 takes upper cells six columns right
        {&slow, 2049, 0, {{0, 8, 0, 8}, {96, 96, 104, 104}}}, // kind 2, pattern 49
        {&slow, 2000, 0, {{0, 8, 0, 8}, {112, 112, 120, 120}}},
        {&slow, 750, 0, {{0, 8, 0, 8}, {80, 80, 88, 88}}}, // flags 15: all four edge cells
        {&slow, 4000, 0, square(16, 160)},
        {&slow, 4001, 99, {{32, 24, 16, 24}, {128, 160, 168, 168}}},
        {&slow, 4549, 0, square(96, 192)},
    };
    for (const auto& c : cases) {
        chips.SetChipSet(c.Item);
        // The boards are larger than the tile, which covers (2,3) to (17,18). A pixel drawn
        // outside that square therefore shows up as a difference in the margin.
        TCindralBoard got, want;
        got.SetSize(20, 20);
        want.SetSize(20, 20);
        chips.DrawTile(got, 2, 3, 16, false, c.Tile, c.Counter);
        // The expected picture is built from four unscaled 8 x 8 copies, without using the tables
        // under test.
        for (int q = 0; q < 4; ++q)
            want.DrawSheet(2 + (q & 1) * 8, 3 + (q >> 1) * 8, Bounds(c.Source.X[q], c.Source.Y[q], 8, 8),
                           chips.Sheet());
        EXPECT_TRUE(SameBoard(got, want)) << c.Tile << " at " << c.Counter;
    }
}

TEST(GR_ChipSet, IdsWithoutTilesAndConsistencyChecks) {
    TChipProject project;
    project.Save("Field", ChipPicture());
    TNoxChipSetItem item;
    SetChipSetRecord(item, "Field", 0, 0);
    TNoxChipSetGraphic chips;
    TCindralBoard board, blank;
    board.SetSize(16, 16);
    blank.SetSize(16, 16);
    // Drawing before SetChipSet is a programming error and raises, unlike a bad tile id, which
    // comes from data and draws nothing.
    EXPECT_THROW(chips.DrawTile(board, 0, 0, 16, false, 5000, 0), EAssertionFailed); // no record
    chips.SetChipSet(&item);
    // Ids that name no tile, as a damaged map file may hold them, draw blank and
    // raise nothing, on the plain and the dimmed sheet alike.
    for (bool dimmed : {false, true})
        for (int id : {3150, 3999, 4600, 4999, 20000, 65535, -1, -32768, 5144, 6000, 9999}) {
            // The board is not cleared between ids, so one stray pixel makes this and all later
            // comparisons fail.
            EXPECT_NO_THROW(chips.DrawTile(board, 0, 0, 16, dimmed, id, 0)) << id;
            EXPECT_TRUE(SameBoard(board, blank)) << id << (dimmed ? " dimmed" : "");
        }
}

TEST(GR_ChipSet, TileIdsThatExistOnEachLayer) {
    struct Case {
        int Tile;
        bool Lower, Upper;
    };
    // The ids sit on both sides of each range border. Existing on a layer is stricter than being
    // drawable: 10144 exists on no layer, yet DrawTile shows the last upper square for 12000. Ids
    // 5000 to 5143 count for both layers, those from 10000 for the upper one alone.
    const Case cases[] = {
        {-32768, false, false}, {-1, false, false},    {0, true, true},       {2999, true, true},
        {3000, true, true},     {3149, true, true},    {3150, false, false},  {3999, false, false},
        {4000, true, true},     {4599, true, true},    {4600, false, false},  {4999, false, false},
        {5000, true, true},     {5143, true, true},    {5144, false, false},  {6000, false, false},
        {9999, false, false},   {10000, false, true},  {10143, false, true},  {10144, false, false},
        {19999, false, false},  {20000, false, false}, {32767, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TileExistsOnLayer(c.Tile, TTileLayer::Lower), c.Lower) << c.Tile;
        EXPECT_EQ(TileExistsOnLayer(c.Tile, TTileLayer::Upper), c.Upper) << c.Tile;
    }
}

TEST(GR_ChipSet, AlignedSquaresAreOneCopy) {
    TChipProject project;
    project.Save("Field", ChipPicture());
    TNoxChipSetItem item;
    SetChipSetRecord(item, "Field", 0, 0);
    TCountingChipSet chips;
    chips.SetChipSet(&item);
    TCindralBoard board;
    board.SetSize(32, 32);
    // One copy is enough when the four cells are neighbours in the sheet. Tile 0 uses rows 8 8 9 9
    // in columns 0 and 1, a whole square; tile 1 starts with row 6 and needs four copies. In tile
    // 1050 a single edge cell in the top left breaks up the square.
    struct TCase {
        int Tile, Calls;
    } cases[] = {{0, 1}, {1, 4}, {4000, 1}, {4001, 4}, {5000, 1}, {3000, 1}, {1050, 4}};
    for (const auto& c : cases) {
        // Calls adds up over the object's life, so it is reset before each tile.
        chips.Calls = 0;
        chips.DrawTile(board, 0, 0, 32, false, c.Tile, 0);
        EXPECT_EQ(chips.Calls, c.Calls) << c.Tile;
    }
}

TEST(GR_ChipSet, BlankTilesAndTransparency) {
    TChipProject project;
    TBitmap pic = ChipPicture();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            pic.ScanLine(y)[192 + x] = 0;       // lower tile 0
            pic.ScanLine(128 + y)[288 + x] = 0; // upper tile 0
        }
    // White for index 0 makes an opaque draw of a blank square visible on a board that starts out
    // black.
    pic.Palette[0] = {255, 255, 255, 0};
    project.Save("Field", pic);
    TNoxChipSetItem item;
    SetChipSetRecord(item, "Field", 0, 0);
    TNoxChipSetGraphic chips;
    chips.SetChipSet(&item);
    // Blocks 0 to 17 are those with an entry in BlockOrigins, so block 18 is the first plain lower
    // tile, id 5000.
    EXPECT_TRUE(chips.Block(18).Blank);
    EXPECT_FALSE(chips.Block(19).Blank);
    EXPECT_TRUE(chips.Upper(0).Blank);
    for (int id : {5000, 10000}) {
        TCindralBoard board;
        board.SetSize(16, 16);
        // The transparent draw must come first: it is expected to leave the fresh board at 0, and
        // the opaque draw then fills it with white.
        chips.SetTransparent(true);
        chips.DrawTile(board, 0, 0, 16, false, id, 0);
        EXPECT_EQ(board.ScanLine(5)[5], 0) << id;
        chips.SetTransparent(false);
        chips.DrawTile(board, 0, 0, 16, false, id, 0);
        EXPECT_EQ(board.ScanLine(5)[5], 0xFFFF) << id;
    }
    // The fade level reaches the loaded sheet at once, without another SetChipSet.
    chips.SetFadeLevel(3);
    EXPECT_EQ(chips.Sheet().Opacity, 165);
}

TEST(GR_ChipSet, AutoTileLinks) {
    TChipProject project;
    TBitmap pic = ChipPicture();
    // Block 9 (origin 48,192) shows at (64,192) the square of block 7 (origin 48,128).
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) pic.ScanLine(192 + y)[64 + x] = pic.ScanLine(128 + y)[48 + x];
    project.Save("Field", pic);
    TNoxChipSetItem item;
    SetChipSetRecord(item, "Field", 0, 0);
    TNoxChipSetGraphic chips;
    chips.SetChipSet(&item);
    // A link is found by comparing pixels: the square 16 pixels right of block 9's origin equals
    // the one at block 7's origin. Without a match, or for a number outside the autotile blocks,
    // the answer is -1, while blocks 0 to 5 give 0.
    EXPECT_EQ(chips.GetAutoTileLink(9), 7);
    EXPECT_EQ(chips.GetAutoTileLink(8), -1);
    for (int b = 0; b < 6; ++b) EXPECT_EQ(chips.GetAutoTileLink(b), 0);
    EXPECT_EQ(chips.GetAutoTileLink(18), -1);
    EXPECT_EQ(chips.GetAutoTileLink(-1), -1);
}

TEST(GR_ChipSet, SameNameIsReadOnce) {
    TChipProject project;
    project.Save("Field", ChipPicture());
    TNoxChipSetItem a;
    SetChipSetRecord(a, "Field", 0, 0);
    TNoxChipSetItem b;
    SetChipSetRecord(b, "Field", 1, 1);
    TNoxChipSetGraphic chips;
    chips.SetChipSet(&a);
    const uint8_t first = chips.Sheet().ScanLine(0)[0];
    TBitmap other = ChipPicture();
    other.ScanLine(0)[0] = 200;
    project.Save("Field", other);
    // The name is unchanged, so the picture stays as first read although the file on disk now
    // differs. The record itself is still replaced, which matters because its sea settings may
    // differ.
    chips.SetChipSet(&b);
    EXPECT_EQ(chips.Sheet().ScanLine(0)[0], first);
    // The very pointer passed in is kept, so a record must outlive its use by the renderer.
    EXPECT_EQ(chips.ChipSet(), &b);
    // Clear forgets the file name, which makes the next SetChipSet read the file again even for
    // the same record.
    chips.Clear();
    EXPECT_EQ(chips.FileName(), "");
    chips.SetChipSet(&b);
    EXPECT_EQ(chips.Sheet().ScanLine(0)[0], 200);
}

TEST(GR_ChipSet, EditorModeKeepsADimmedCopyAndSwallowsErrors) {
    TChipProject project;
    TBitmap pic = ChipPicture();
    // Recolours the entry used by the top left pixel of tile 5000, so that its colour on the board
    // is known: (255,128,64) becomes 0xFC08 in 5-6-5 bits.
    pic.Palette[pic.ScanLine(0)[192]] = {255, 128, 64, 0};
    project.Save("Field", pic);
    TNoxChipSetItem item;
    SetChipSetRecord(item, "Field", 0, 0);
    TNoxChipSetItem missing;
    SetChipSetRecord(missing, "Nowhere", 0, 0);
    {
        TNoxChipSetGraphic plain;
        EXPECT_EQ(plain.DimSheet(), nullptr);
        EXPECT_THROW(plain.SetChipSet(&missing), EFOpenError);
    }
    // Must come before the renderer is constructed, since the dimmed sheet is expected to exist
    // before a chip set is loaded.
    TScopedEditorMode editor;
    TNoxChipSetGraphic chips;
    ASSERT_NE(chips.DimSheet(), nullptr);
    chips.SetChipSet(&item);
    TCindralBoard board;
    board.SetSize(16, 16);
    chips.DrawTile(board, 0, 0, 16, true, 5000, 0);
    // In 5-6-5 parts the pixel goes from (31,32,8) to (23,30,10), so dimming is not a plain
    // darkening: the last part rises.
    EXPECT_EQ(board.ScanLine(0)[0], 0xBBCA);
    chips.DrawTile(board, 0, 0, 16, false, 5000, 0);
    EXPECT_EQ(board.ScanLine(0)[0], 0xFC08);
    // The failed load must not leave the previous picture behind: both the sheet and the blank
    // flags are expected to be reset.
    chips.SetChipSet(&missing);
    EXPECT_TRUE(chips.Sheet().IsRectBlank(chips.Sheet().GetBounds()));
    EXPECT_TRUE(chips.Block(18).Blank);
}
