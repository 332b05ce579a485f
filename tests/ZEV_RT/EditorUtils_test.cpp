// The shared routines of the editor's windows: rectangle arithmetic, the fitted
// preview, the range text, the ants phase, the game title in ZEV_RT.ini and the
// selection frame.
#include "ZEV_RT/EditorUtils.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

using namespace zev;

TEST(EditorUtils, FitRectKeepsProportionsAndCentres) {
    struct TCase {
        TExtent Area, Size;
        TRect Expected;
    } const cases[] = {
        {{320, 320}, {640, 480}, Bounds(0, 40, 320, 240)},  // wider: scaled to the area's width
        {{320, 320}, {100, 50}, Bounds(110, 135, 100, 50)}, // fits: own size, centred
        {{320, 320}, {300, 400}, Bounds(40, 0, 240, 320)},  // taller: scaled to the area's height
        {{153, 141}, {200, 190}, Bounds(2, 0, 148, 141)},   // relatively taller though wider than high
        {{153, 141}, {640, 480}, Bounds(0, 13, 153, 114)},  // 480 x 153 div 640 = 114 (truncated)
        {{320, 320}, {320, 320}, Bounds(0, 0, 320, 320)},
    };
    for (const TCase& c : cases) EXPECT_EQ(FitRect(c.Area, c.Size), c.Expected) << c.Size.Width << "x" << c.Size.Height;
}

// Loads a picture of Width x Height whose columns left of Split are index 1 (red),
// the rest index 0 (green, drawn only while the sheet is opaque); width 0 loads none.
void LoadSplitPicture(TCindralSheet& sheet, int width, int height, int split, bool transparent) {
    sheet.Transparent = transparent;
    if (width == 0) return;
    TBitmap bitmap(width, height, TPixelFormat::pf8bit);
    bitmap.Palette = {{0, 255, 0, 0}, {255, 0, 0, 0}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap.ScanLine(y)[x] = x < split ? 1 : 0;
    sheet.AutoSize = true;
    sheet.LoadFromBitmap(bitmap);
}

TEST(EditorUtils, DrawFittedPictureClearsThenDrawsTheSheetFittedThroughItsTransparency) {
    constexpr uint16_t kRed = Rgb565(31, 0, 0), kGreen = Rgb565(0, 63, 0), kBlack = 0;
    struct TCase {
        const char* Name;
        int Width, Height, Split;
        bool Transparent;
        TRect Place;    // where the picture lands on the 8 x 8 board
        int RedColumns; // board columns of the place drawn red, from its left
    } const cases[] = {
        {"small, centred, unscaled", 4, 2, 2, false, Bounds(2, 3, 4, 2), 2},
        {"small, index 0 skipped", 4, 2, 2, true, Bounds(2, 3, 4, 2), 2},
        {"wide, halved by nearest pixel", 16, 4, 5, false, Bounds(0, 3, 8, 2), 3},
        {"tall, scaled to the height", 2, 16, 1, true, Bounds(3, 0, 1, 8), 1},
        {"empty", 0, 0, 0, false, Bounds(0, 0, 0, 0), 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TCindralSheet sheet;
        LoadSplitPicture(sheet, c.Width, c.Height, c.Split, c.Transparent);
        TCindralBoard board;
        board.SetSize(8, 8);
        for (int y = 0; y < 8; ++y) std::fill_n(board.ScanLine(y), 8, uint16_t(0xFFFF)); // the last picture
        DrawFittedPicture(board, sheet);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool inside = x >= c.Place.Left && x < c.Place.Right && y >= c.Place.Top && y < c.Place.Bottom;
                const uint16_t expected = !inside                           ? kBlack
                                          : x - c.Place.Left < c.RedColumns ? kRed
                                          : c.Transparent                   ? kBlack
                                                                            : kGreen;
                ASSERT_EQ(board.ScanLine(y)[x], expected) << x << "," << y;
            }
    }
}

TEST(EditorUtils, CellRectanglesAndScaling) {
    EXPECT_EQ(RectFromCells({5, 2}, {3, 4}), (TRect{3, 2, 6, 5}));
    EXPECT_EQ(RectFromCells({3, 4}, {5, 2}), (TRect{3, 2, 6, 5}));
    EXPECT_EQ(RectFromCells({7, 7}, {7, 7}), (TRect{7, 7, 8, 8}));
    EXPECT_EQ(ScaleRect({1, 2, 3, 4}, 16), (TRect{16, 32, 48, 64}));
    EXPECT_EQ(ScaleRect({-1, 0, 2, 5}, 4), (TRect{-4, 0, 8, 20}));
}

TEST(EditorUtils, AutoScrollStepHalvesWithinZeroToTwenty) {
    const std::pair<int, int> cases[] = {{0, 0},   {1, 0},   {2, 1},  {3, 1}, {39, 19},
                                         {40, 20}, {45, 20}, {-5, 0}, {-1, 0}};
    for (auto [distance, step] : cases) EXPECT_EQ(AutoScrollStep(distance), step) << distance;
}

TEST(EditorUtils, FormatRangeJoinsWithTheWideTilde) {
    EXPECT_EQ(FormatRange(5, 5), "5");
    EXPECT_EQ(FormatRange(-2, 3), "-2\xA1\xAB"
                                  "3");
    EXPECT_EQ(FormatRange(3, 7), "3\xA1\xAB"
                                 "7");
    EXPECT_EQ(FormatRange(-4, -4), "-4");
}

TEST(EditorUtils, MarchingAntsPhaseRoundsHalvesAwayAndKeepsTheSign) {
    struct TCase {
        int Counter, Scale, Phase;
        // clang-format off
    } const cases[] = {
        {0, 1024, 0},       {1, 512, 1},    // 0.5 rounds up
        {1, 511, 0},        {3, 512, 2},    // 1.5 rounds to 2
        {-1, 512, -1},      {-3, 512, -2},  // halves away from zero
        {95, 1024, 95},     {96, 1024, 0},   {100, 1024, 4},
        {-100, 1024, -4},   {200, 2048, 16}, // 400 mod 96
        {INT_MAX, INT_MAX, -1},              // beyond 32 bits: the multiply-divide answers -1
    };
    // clang-format on
    for (const TCase& c : cases)
        EXPECT_EQ(MarchingAntsPhase(c.Counter, c.Scale), c.Phase) << c.Counter << " " << c.Scale;
}

TEST(EditorUtils, GameTitleInTheProjectIni) {
    zevtest::TTempFolder dir;
    EXPECT_EQ(ReadGameTitle(dir.Path().string()), "Untitled"); // no ini file

    const std::string title = "\xCE\xD2\xB5\xC4\xD3\xCE\xCF\xB7"; // 我的游戏 in code page 936
    WriteGameTitle(dir.Path().string(), title);                   // no trailing separator
    EXPECT_EQ(zevtest::ReadText(dir / "ZEV_RT.ini"), "[ZEV_RT]\r\nGameTitle=" + title + "\r\n");
    EXPECT_EQ(ReadGameTitle(dir.Dir()), title);

    zevtest::TTempFolder other;
    zevtest::WriteText(other / "zev_rt.ini", "[zev_rt]\r\ngametitle=Quest\r\n");
    EXPECT_EQ(ReadGameTitle(other.Dir()), "Quest");
    WriteGameTitle(other.Dir(), "Saga");
    EXPECT_FALSE(std::filesystem::exists(other / "ZEV_RT.ini")); // the file in the other case was written
    EXPECT_EQ(zevtest::ReadText(other / "zev_rt.ini"), "[zev_rt]\r\ngametitle=Saga\r\n");
}

namespace {
constexpr uint16_t kGround = Rgb565(5, 10, 15);
constexpr uint16_t kBlack = Rgb565(0, 0, 0), kWhite = Rgb565(31, 63, 31);
constexpr uint16_t kOrange = Rgb565(31, 32, 0); // 255, 128, 0

TCindralBoard Ground(int w, int h) {
    TCindralBoard board;
    board.SetSize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) board.ScanLine(y)[x] = kGround;
    return board;
}

// The ring (0..3) a pixel lies on for the rectangle, -1 outside all rings, 4 inside.
int RingOf(int x, int y, const TRect& r) {
    for (int i = 0; i < 4; ++i) {
        const int l = r.Left + i, t = r.Top + i, rr = r.Right - 1 - i, b = r.Bottom - 1 - i;
        const bool onRing = ((x == l || x == rr) && y >= t && y <= b) || ((y == t || y == b) && x >= l && x <= rr);
        if (onRing) return i;
    }
    return x > r.Left + 3 && x < r.Right - 4 && y > r.Top + 3 && y < r.Bottom - 4 ? 4 : -1;
}
} // namespace

TEST(EditorUtils, SelectionFrameDrawsFourRingsByPixel) {
    TCindralBoard board = Ground(16, 14);
    const TRect rect{2, 1, 14, 12};
    DrawSelectionFrame(board, 0x0080FF, rect); // red in the low byte
    const uint16_t ringColour[] = {kBlack, kOrange, kWhite, kBlack};
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 16; ++x) {
            const int ring = RingOf(x, y, rect);
            const uint16_t expected = ring >= 0 && ring < 4 ? ringColour[ring] : kGround;
            EXPECT_EQ(board.ScanLine(y)[x], expected) << x << "," << y;
        }
    // Spot checks worked out by hand.
    EXPECT_EQ(board.ScanLine(1)[2], kBlack);
    EXPECT_EQ(board.ScanLine(11)[13], kBlack);
    EXPECT_EQ(board.ScanLine(2)[3], kOrange);
    EXPECT_EQ(board.ScanLine(10)[12], kOrange);
    EXPECT_EQ(board.ScanLine(3)[4], kWhite);
    EXPECT_EQ(board.ScanLine(4)[5], kBlack);
    EXPECT_EQ(board.ScanLine(5)[6], kGround);
    EXPECT_EQ(board.ScanLine(0)[2], kGround);
}

TEST(EditorUtils, SelectionFrameIsClippedToTheBoard) {
    TCindralBoard board = Ground(6, 6);
    DrawSelectionFrame(board, 0x0080FF, {-3, -3, 4, 4}); // rings end at right/bottom 3, 2, 1, 0
    EXPECT_EQ(board.ScanLine(0)[3], kBlack);             // right edge of ring 0
    EXPECT_EQ(board.ScanLine(3)[0], kBlack);             // bottom edge of ring 0
    EXPECT_EQ(board.ScanLine(0)[2], kOrange);            // right edge of ring 1
    EXPECT_EQ(board.ScanLine(1)[1], kWhite);             // right and bottom edges of ring 2 meet
    EXPECT_EQ(board.ScanLine(0)[0], kBlack);             // ring 3
    EXPECT_EQ(board.ScanLine(4)[4], kGround);
    EXPECT_EQ(board.ScanLine(0)[4], kGround);
    TCindralBoard tiny = Ground(4, 4);
    DrawSelectionFrame(tiny, 0, {100, 100, 110, 110}); // entirely outside: nothing
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(tiny.ScanLine(y)[x], kGround);
}
