// The battle-window preview: frame pieces and their order, the stretched and
// tiled backgrounds pixel by pixel, the window geometry per layout, drawing onto
// the board, the 48 x 48 picture and a missing system graphic.
#include "ZEV_RT/TinyGameWindows.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/RuntimeData.h"
#include "ZEV_RT/TinyPicture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace zev;

namespace {

// Background square (x, y < 32): 1 + (x + 32 y) mod 255. Every 8 x 8 piece
// elsewhere: 1 + column + 20 row of the piece; the top-left corner piece's own
// top-left pixel is 0 (transparent).
int SystemIndex(int x, int y) {
    // The remainder is 0 to 254, so adding 1 keeps the background clear of index 0, which is
    // transparent. At (16, 16) this gives 528 mod 255 + 1 = 19.
    if (x < 32 && y < 32) return 1 + (x + 32 * y) % 255;
    if (x == 32 && y == 0) return 0;
    // One index per 8 x 8 piece tells the tests which piece was copied. The largest value in
    // either picture is 1 + 9 + 20 * 11 = 230, in the 80 x 96 one, so it fits a byte.
    return 1 + x / 8 + 20 * (y / 8);
}
int PieceIndex(int sx, int sy) { return 1 + sx / 8 + 20 * (sy / 8); }

TPaletteEntry Pal(int i) { return {uint8_t(i % 32 * 8), uint8_t(i / 32 * 32), 128, 0}; }
// The same colour as Pal after reduction to 5, 6 and 5 bits: green steps of 32 become 8, and blue
// 128 becomes 16. All 256 indexes keep different colours, so a board pixel identifies its index.
uint16_t Colour(int i) { return Rgb565(i % 32, i / 32 * 8, 16); }

TBitmap SystemPicture(int w, int h) {
    TBitmap b(w, h, TPixelFormat::pf8bit);
    b.Palette.resize(256);
    for (int i = 0; i < 256; ++i) b.Palette[size_t(i)] = Pal(i);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.ScanLine(y)[x] = uint8_t(SystemIndex(x, y));
    return b;
}

// A project with System/sys.png and System2/bsys.png named by the installed
// database's system record.
struct TSystemProject {
    zevtest::TTempFolder Dir;
    // The database has to be installed before the constructor body writes to DBSystem(), and as a
    // member it is.
    TScopedGlobalDataBase Db;
    std::string OldFolder = ProjectFolder();
    TSystemProject() {
        std::filesystem::create_directories(Dir / "System");
        std::filesystem::create_directories(Dir / "System2");
        SavePngFile(SystemPicture(160, 80), (Dir / "System" / "sys.png").string());
        SavePngFile(SystemPicture(80, 96), (Dir / "System2" / "bsys.png").string());
        SetProjectFolder(Dir.Dir());
        DBSystem().SystemName = "sys";
        DBSystem().BattleSystemName = "bsys";
        DBSystem().WindowBackground = 0;
    }
    ~TSystemProject() { SetProjectFolder(OldFolder); }
};

int IndexAt(const TCindralSheet& s, int x, int y) { return s.ScanLine(y)[x]; }
uint16_t At(const TCindralBoard& b, int x, int y) { return b.ScanLine(y)[x]; }

} // namespace

TEST(TinyGameWindows, FrameOfANormalWindow) {
    TSystemProject project;
    TNoxTinyWindow window;
    window.Setup(0, false, false);
    const TCindralSheet& f = window.FrameSheet;
    ASSERT_EQ(f.Width(), 320);
    ASSERT_EQ(f.Height(), 80);
    // Columns 0 and 39 belong to the corners. Between them odd positions take the piece at x 48
    // and even ones the piece at 40. The offset of 3 samples inside a piece, away from its
    // borders.
    for (int k = 1; k <= 38; ++k) { // top and bottom edges
        const int sx = k % 2 ? 48 : 40;
        EXPECT_EQ(IndexAt(f, 8 * k + 3, 3), PieceIndex(sx, 0)) << k;
        EXPECT_EQ(IndexAt(f, 8 * k + 3, 75), PieceIndex(sx, 24)) << k;
    }
    for (int k = 1; k <= 8; ++k) { // left and right edges
        const int sy = k % 2 ? 16 : 8;
        EXPECT_EQ(IndexAt(f, 3, 8 * k + 3), PieceIndex(32, sy)) << k;
        EXPECT_EQ(IndexAt(f, 315, 8 * k + 3), PieceIndex(56, sy)) << k;
    }
    EXPECT_EQ(IndexAt(f, 0, 0), 0); // transparent pixel of the corner piece
    EXPECT_EQ(IndexAt(f, 1, 0), PieceIndex(32, 0));
    EXPECT_EQ(IndexAt(f, 315, 3), PieceIndex(56, 0));
    EXPECT_EQ(IndexAt(f, 3, 75), PieceIndex(32, 24));
    EXPECT_EQ(IndexAt(f, 315, 75), PieceIndex(56, 24));
    EXPECT_EQ(IndexAt(f, 160, 40), 0); // the inside stays empty
}

TEST(TinyGameWindows, SmallWindowCornersOverTheLastSidePieces) {
    TSystemProject project;
    TNoxTinyWindow window;
    window.Setup(1, true, false);
    const TCindralSheet& f = window.FrameSheet;
    ASSERT_EQ(f.Height(), 68);
    // The height of 68 is no multiple of 8, so the bottom corner at 60 covers the lower half of
    // side piece 7, which spans 56 to 63. The last sample, at 57, lies above the overlap. Corners
    // must be drawn after the sides for the two checks below to hold.
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(IndexAt(f, 3, 8 * k + 1), PieceIndex(32, k % 2 ? 16 : 8)) << k;
    EXPECT_EQ(IndexAt(f, 3, 59), PieceIndex(32, 16)); // piece 7 at 56..63
    EXPECT_EQ(IndexAt(f, 3, 60), PieceIndex(32, 24)); // the corner at 60..67 over it
    EXPECT_EQ(IndexAt(f, 315, 61), PieceIndex(56, 24));
    EXPECT_EQ(IndexAt(f, 100, 64), PieceIndex(40, 24)); // bottom edge at 60, k = 12 (even)
}

TEST(TinyGameWindows, StretchedAndTiledBackgroundsPixelByPixel) {
    TSystemProject project;
    TNoxTinySystemGraphic graphic;
    graphic.Load("sys", "bsys", "");
    TCindralSheet dest;
    dest.SetSize(320, 80);
    graphic.FillBackground(dest, 0, 0, 320, 80);
    // Stretching repeats each source column ten times and each row two or three times. Pixel (15,
    // 3) comes from column 15 * 32 / 320 = 1 and row 3 * 32 / 80 = 1.
    for (int i = 0; i < 80; ++i)
        for (int j = 0; j < 320; ++j)
            ASSERT_EQ(IndexAt(dest, j, i), SystemIndex(j * 32 / 320, i * 32 / 80)) << j << "," << i;
    EXPECT_EQ(IndexAt(dest, 15, 3), SystemIndex(1, 1));
    EXPECT_EQ(IndexAt(dest, 319, 79), SystemIndex(31, 31));

    // The graphic is not loaded again, so FillBackground has to read this setting at the time of
    // the call.
    DBSystem().WindowBackground = 1;
    TCindralSheet tiled;
    tiled.SetSize(320, 80);
    graphic.FillBackground(tiled, 0, 0, 320, 80);
    for (int i = 0; i < 80; ++i)
        for (int j = 0; j < 320; ++j) ASSERT_EQ(IndexAt(tiled, j, i), SystemIndex(j % 32, i % 32)) << j << "," << i;
    EXPECT_EQ(IndexAt(tiled, 33, 40), SystemIndex(1, 8));

    // Clipped to the sheet, at an offset.
    TCindralSheet small;
    small.SetSize(10, 10);
    // The area starts three rows above the sheet, so its first visible row is source row 3. Pixel
    // (9, 9) is (4, 12) within the area, and column 4 lies left of it and stays untouched.
    graphic.FillBackground(small, 5, -3, 64, 64);
    EXPECT_EQ(IndexAt(small, 5, 0), SystemIndex(0, 3));
    EXPECT_EQ(IndexAt(small, 9, 9), SystemIndex(4, 12));
    EXPECT_EQ(IndexAt(small, 4, 0), 0);
}

TEST(TinyGameWindows, SetupGivesGeometryAndOpacityPerLayout) {
    TSystemProject project;
    struct TCase {
        int Layout;
        bool Small, Transparent;
        int Y, Height, PictureOffset, Opacity;
        // clang-format off
    } const cases[] = {
        {0, false, false, 160, 80, 24, 255}, {0, true, true, 172, 68, 17, 255}, // layout 0 ignores transparency
        {1, false, true, 160, 80, 24, 160},  {1, true, false, 172, 68, 17, 255},
        {2, true, true, 172, 68, 17, 160},
    };
    // clang-format on
    TNoxTinyWindow window;
    // One window goes through all the cases, so each Setup must also replace what the one before
    // it left behind.
    for (const TCase& c : cases) {
        window.Setup(c.Layout, c.Small, c.Transparent);
        EXPECT_EQ(window.X, 0);
        EXPECT_EQ(window.Y, c.Y);
        EXPECT_EQ(window.Width, 320);
        EXPECT_EQ(window.Height, c.Height);
        EXPECT_EQ(window.PictureOffset, c.PictureOffset);
        EXPECT_EQ(window.BackSheet.Opacity, c.Opacity) << c.Layout << c.Small << c.Transparent;
        EXPECT_EQ(window.BackSheet.Height(), c.Height);
    }
    // Changing the size keeps the layout and transparency of the last case, while the geometry is
    // worked out again.
    window.SetSmallWindow(false);
    EXPECT_EQ(window.Y, 160);
    EXPECT_EQ(window.Layout, 2);
    EXPECT_TRUE(window.TransparentWindow);
    EXPECT_TRUE(window.IsReady());
    window.FreeSheets();
    EXPECT_FALSE(window.IsReady());
}

TEST(TinyGameWindows, DrawToDrawsBackgroundThenFrame) {
    TSystemProject project;
    TNoxTinyWindow window;
    TCindralBoard board;
    board.SetSize(320, 240);
    window.DrawTo(board); // before Setup: nothing
    window.Setup(0, false, false);
    window.DrawTo(board);
    EXPECT_EQ(At(board, 0, 159), 0);
    EXPECT_EQ(At(board, 0, 160), Colour(SystemIndex(0, 0))); // background through the frame's index 0
    EXPECT_EQ(At(board, 1, 160), Colour(PieceIndex(32, 0)));
    EXPECT_EQ(At(board, 160, 200), Colour(SystemIndex(16, 16)));
    EXPECT_EQ(At(board, 11, 163), Colour(PieceIndex(48, 0)));

    // Layout 1, translucent: the background at opacity 160 over black, the frame opaque.
    board.Clear();
    window.Setup(1, false, true);
    window.DrawTo(board);
    const int i = SystemIndex(16, 16); // 19: red 19, green 0, blue 16
    // Blending over black multiplies each channel by opacity + 1 and drops eight bits: red 19 *
    // 161 / 256 gives 11 and blue 16 * 161 / 256 gives 10.
    EXPECT_EQ(At(board, 160, 200), Rgb565(i * 161 >> 8, 0, 16 * 161 >> 8));
    EXPECT_EQ(At(board, 11, 163), Colour(PieceIndex(48, 0)));

    board.Clear();
    window.Setup(3, false, false);
    window.DrawTo(board); // another layout: nothing
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) ASSERT_EQ(At(board, x, y), 0);
}

TEST(TinyGameWindows, LayoutTwoDrawsOnlyThePicture) {
    TSystemProject project;
    const TBitmap picture = MakeTinyBattlePicture();
    ASSERT_EQ(picture.Width(), 48);
    ASSERT_EQ(picture.PixelFormat(), TPixelFormat::pf8bit);
    for (bool small : {false, true}) {
        TNoxTinyWindow window;
        window.Setup(2, small, false);
        TCindralBoard board;
        board.SetSize(320, 240);
        window.DrawTo(board);
        // This is the window's Y plus its PictureOffset: 172 + 17 = 189 when small, 160 + 24 = 184
        // otherwise.
        const int top = small ? 189 : 184;
        int opaque = 0;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x) {
                uint16_t expected = 0;
                if (x < 48 && y >= top && y < top + 48) {
                    const int index = picture.PixelIndex(x, y - top);
                    const TPaletteEntry e = picture.Palette[size_t(index)];
                    // Index 0 is transparent and leaves the board black; any other index must
                    // appear in its palette colour, cut to 5, 6 and 5 bits.
                    if (index != 0) {
                        expected = Rgb565(e.Red >> 3, e.Green >> 2, e.Blue >> 3);
                        ++opaque;
                    }
                }
                ASSERT_EQ(At(board, x, y), expected) << x << "," << y << " small " << small;
            }
        // A blank picture would satisfy the pixel comparison, so a fair number of its 2304 pixels
        // must be opaque.
        EXPECT_GT(opaque, 500);
    }
}

TEST(TinyGameWindows, MissingSystemGraphicRaises) {
    TSystemProject project;
    DBSystem().SystemName = "nothing";
    // The constructor already loads the graphics, so the bad name raises before an object exists.
    EXPECT_THROW(TNoxgTinySystem system, Exception);
    DBSystem().SystemName = "sys";
    TNoxgTinySystem system;
    EXPECT_EQ(system.Picture.Width(), 48);
    EXPECT_TRUE(system.Picture.Transparent);
    // The object in hand is valid at this point; Refresh takes the names from the database again
    // and so meets the missing battle graphic.
    DBSystem().BattleSystemName = "gone";
    EXPECT_THROW(system.Refresh(), Exception);
}
