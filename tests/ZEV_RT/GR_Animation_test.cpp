// The battle-animation renderer: flash and shake tables, cells drawn on a board
// with zoom, tone, transparency and mirroring, the large pictures, the flashes on
// their colour controls, the frame sounds through the sound hook, and damaged
// records that must not break the arithmetic.
#include "ZEV_RT/GR_Animation.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/RuntimeData.h"
#include "platform/Application.h"
#include "support/PlatformDoubles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

using namespace zev;

namespace {

constexpr int kFirstIndex = 10;                    // cell k is filled with index 10 + k
constexpr uint8_t kColumnMark = 40, kRowMark = 41; // cell 1: first column and first row

// The palette of the test pictures: index 10 (cell 0) pure red 248, index 12
// (cell 2) near white, the others distinct.
TPaletteEntry PaletteEntry(int i) {
    if (i == 0) return {1, 2, 3, 0};
    if (i == kFirstIndex) return {248, 0, 0, 0};
    if (i == kFirstIndex + 2) return {248, 252, 248, 0};
    return {uint8_t(i * 3), uint8_t(i * 2), uint8_t(255 - i), 0};
}

uint16_t Colour(int i) {
    const TPaletteEntry e = PaletteEntry(i);
    return Rgb565(e.Red >> 3, e.Green >> 2, e.Blue >> 3);
}

// A 5 x 5 grid of Cell-pixel cells; cell k holds index 10 + k, but cell 1 has its
// first column 40 and the rest of its first row 41, so that it is asymmetric.
TBitmap AnimationPicture(int cell) {
    TBitmap b(5 * cell, 5 * cell, TPixelFormat::pf8bit);
    b.Palette.resize(256);
    for (int i = 0; i < 256; ++i) b.Palette[size_t(i)] = PaletteEntry(i);
    for (int y = 0; y < 5 * cell; ++y)
        for (int x = 0; x < 5 * cell; ++x) {
            const int k = y / cell * 5 + x / cell;
            uint8_t index = uint8_t(kFirstIndex + k);
            if (k == 1 && x % cell == 0) index = kColumnMark;
            else if (k == 1 && y % cell == 0) index = kRowMark;
            b.ScanLine(y)[x] = index;
        }
    return b;
}

// A project with Battle/fx.png (96-pixel cells), Battle2/fx.png (128-pixel cells)
// and Sound/boom.wav.
struct TAnimationProject {
    zevtest::TTempFolder Dir;
    std::string OldFolder = ProjectFolder();
    TAnimationProject() {
        std::filesystem::create_directories(Dir / "Battle");
        std::filesystem::create_directories(Dir / "Battle2");
        std::filesystem::create_directories(Dir / "Sound");
        SavePngFile(AnimationPicture(96), (Dir / "Battle" / "fx.png").string());
        SavePngFile(AnimationPicture(128), (Dir / "Battle2" / "fx.png").string());
        zevtest::WriteText(Dir / "Sound" / "boom.wav", "RIFF");
        SetProjectFolder(Dir.Dir());
    }
    ~TAnimationProject() { SetProjectFolder(OldFolder); }
};

TNoxAnimationCellItem& AddCell(TNoxAnimationItem& anim, int frame, int cellIndex, int x = 0, int y = 0,
                               int zoom = 100) {
    TNoxAnimationCell& cells = anim.Frames[frame].Cells;
    TNoxAnimationCellItem& c = cells.GetOrAdd(cells.Count() + 1);
    c.Visible = 1;
    c.CellIndex = cellIndex;
    c.X = x;
    c.Y = y;
    c.Zoom = zoom;
    c.ToneR = c.ToneG = c.ToneB = c.ToneS = 100;
    c.Transparency = 0;
    return c;
}

TNoxAnimationTimingItem& AddTiming(TNoxAnimationItem& anim, int frame, int scope, int strength,
                                   TNoxAnimationGraphic::TFlash colour = {31, 0, 0, 0}) {
    TNoxAnimationTimingItem& t = anim.Timings.GetOrAdd(anim.Timings.Count() + 1);
    t.Frame = frame;
    t.FlashScope = uint8_t(scope);
    t.FlashR = colour.Red;
    t.FlashG = colour.Green;
    t.FlashB = colour.Blue;
    t.FlashV = strength;
    return t;
}

std::vector<int> Levels(const std::vector<TNoxAnimationGraphic::TFlash>& table, int count) {
    std::vector<int> levels;
    for (int i = 0; i < count; ++i) levels.push_back(table[size_t(i)].Level);
    return levels;
}

TCindralBoard BlackBoard() {
    TCindralBoard board;
    board.SetSize(320, 240);
    return board;
}

uint16_t At(const TCindralBoard& board, int x, int y) { return board.ScanLine(y)[x]; }

bool AllBlack(const TCindralBoard& board) {
    for (int y = 0; y < board.Height(); ++y)
        for (int x = 0; x < board.Width(); ++x)
            if (At(board, x, y) != 0) return false;
    return true;
}

class GR_Animation : public ::testing::Test {
protected:
    TAnimationProject Project;
    TNoxAnimationItem Anim;
    TNoxAnimationGraphic Graphic;
    TCindralBoard Board = BlackBoard();
    void SetUp() override { Anim.AnimFile = "fx"; }
};

} // namespace

TEST_F(GR_Animation, TimingTablesOfFlashesAndShakes) {
    AddTiming(Anim, 1, 1, 24);
    Graphic.SetAnimation(&Anim, 0, false);
    ASSERT_EQ(Graphic.TargetFlash.size(), 30u); // 20 frames + 10
    ASSERT_EQ(Graphic.ScreenFlash.size(), 30u);
    ASSERT_EQ(Graphic.Shake.size(), 30u);
    EXPECT_EQ(Levels(Graphic.TargetFlash, 7), (std::vector<int>{28, 24, 20, 16, 12, 8, 0}));
    EXPECT_EQ(Graphic.TargetFlash[0], (TNoxAnimationGraphic::TFlash{31, 0, 0, 28}));
    EXPECT_EQ(Levels(Graphic.ScreenFlash, 7), (std::vector<int>(7, 0)));

    Anim.Timings[0].FlashV = 31;
    Graphic.BuildTiming(false);
    EXPECT_EQ(Levels(Graphic.TargetFlash, 6), (std::vector<int>{31, 31, 25, 20, 15, 10}));

    // A later row overwrites from its own frame on.
    Anim.Timings[0].FlashV = 24;
    AddTiming(Anim, 4, 1, 12);
    Graphic.BuildTiming(false);
    EXPECT_EQ(Levels(Graphic.TargetFlash, 10), (std::vector<int>{28, 24, 20, 14, 12, 10, 8, 6, 4, 0}));

    // NoTimings: all zero.
    Graphic.BuildTiming(true);
    EXPECT_EQ(Levels(Graphic.TargetFlash, 30), std::vector<int>(30, 0));
}

TEST_F(GR_Animation, ScreenScopeAndShakeWhateverTheScope) {
    Anim.SetFrameCount(3);
    AddTiming(Anim, 2, 2, 6, {0, 31, 0, 0}).Shake = 2;
    AddTiming(Anim, 12, 0, 30).Shake = 1; // no flash; near the end of the 13 entries
    Graphic.SetAnimation(&Anim, 0, false);
    ASSERT_EQ(Graphic.ScreenFlash.size(), 13u);
    EXPECT_EQ(Levels(Graphic.ScreenFlash, 8), (std::vector<int>{0, 7, 6, 5, 4, 3, 2, 0}));
    EXPECT_EQ(Graphic.ScreenFlash[1], (TNoxAnimationGraphic::TFlash{0, 31, 0, 7}));
    EXPECT_EQ(Levels(Graphic.TargetFlash, 13), std::vector<int>(13, 0));
    EXPECT_EQ(Graphic.Shake, (std::vector<int16_t>{0, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 1, 1}));
}

TEST_F(GR_Animation, ZoomHundredDrawsTheCellUnscaledAroundTheCentre) {
    AddCell(Anim, 0, 0);
    Graphic.SetAnimation(&Anim, 0, false);
    Graphic.DrawFrame(Board, 160, 120, 0, false);
    // 96 x 96 from (112, 72) to (207, 167).
    for (auto [x, y] : {std::pair{112, 72}, {207, 72}, {112, 167}, {207, 167}, {160, 120}})
        EXPECT_EQ(At(Board, x, y), Colour(kFirstIndex)) << x << "," << y;
    for (auto [x, y] : {std::pair{111, 72}, {208, 72}, {112, 71}, {112, 168}})
        EXPECT_EQ(At(Board, x, y), 0) << x << "," << y;
}

TEST_F(GR_Animation, ZoomTwoHundredDoublesEachPixelAboutTheCentre) {
    AddCell(Anim, 0, 1, 0, 0, 200);
    Graphic.SetAnimation(&Anim, 0, false);
    Graphic.DrawFrame(Board, 160, 120, 0, false);
    // 192 x 192 from (64, 24) to (255, 215); source pixel (i, j) covers 2 x 2.
    EXPECT_EQ(At(Board, 64, 24), Colour(kColumnMark));
    EXPECT_EQ(At(Board, 65, 25), Colour(kColumnMark));
    EXPECT_EQ(At(Board, 64, 27), Colour(kColumnMark));
    EXPECT_EQ(At(Board, 66, 24), Colour(kRowMark));
    EXPECT_EQ(At(Board, 67, 25), Colour(kRowMark));
    EXPECT_EQ(At(Board, 66, 26), Colour(kFirstIndex + 1));
    EXPECT_EQ(At(Board, 255, 215), Colour(kFirstIndex + 1));
    for (auto [x, y] : {std::pair{63, 100}, {256, 100}, {100, 23}, {100, 216}})
        EXPECT_EQ(At(Board, x, y), 0) << x << "," << y;
}

TEST_F(GR_Animation, TransparencyAndToneOfACell) {
    AddCell(Anim, 0, 0, -100).Transparency = 50; // red 248 over black
    AddCell(Anim, 0, 0, 0).Transparency = 100;
    AddCell(Anim, 0, 2, 100).ToneR = 50; // near white, red halved
    Graphic.SetAnimation(&Anim, 0, false);
    Graphic.DrawFrame(Board, 160, 120, 0, false);
    EXPECT_EQ(At(Board, 60, 120), Rgb565(15, 0, 0)); // 31 x 128 shr 8
    EXPECT_EQ(At(Board, 160, 120), 0);               // opacity 0 leaves the board
    EXPECT_EQ(At(Board, 260, 120), Rgb565(15, 63, 31));
}

TEST_F(GR_Animation, MirroredCellIsDrawnLeftOfTheCentreAndFlipped) {
    AddCell(Anim, 0, 1, 20);
    Graphic.SetAnimation(&Anim, 0, false);
    Graphic.DrawFrame(Board, 160, 120, 0, false);
    EXPECT_EQ(At(Board, 132, 73), Colour(kColumnMark)); // not mirrored: from 180 - 48
    EXPECT_EQ(At(Board, 133, 72), Colour(kRowMark));

    TCindralBoard mirrored = BlackBoard();
    Graphic.SetAnimation(&Anim, 1, false);
    Graphic.DrawFrame(mirrored, 160, 120, 0, false);
    // Centre 140: columns 92..187, the cell's first column now the last.
    EXPECT_EQ(At(mirrored, 187, 73), Colour(kColumnMark));
    EXPECT_EQ(At(mirrored, 186, 72), Colour(kRowMark));
    EXPECT_EQ(At(mirrored, 186, 73), Colour(kFirstIndex + 1));
    EXPECT_EQ(At(mirrored, 92, 72), Colour(kRowMark));
    EXPECT_EQ(At(mirrored, 92, 73), Colour(kFirstIndex + 1));
    EXPECT_EQ(At(mirrored, 91, 73), 0);
    EXPECT_EQ(At(mirrored, 188, 73), 0);
}

TEST_F(GR_Animation, LargeAnimationUsesBattle2AndCellsOf128) {
    Anim.LargePicture = 1;
    AddCell(Anim, 0, 6);
    Graphic.SetAnimation(&Anim, 0, false);
    EXPECT_EQ(Graphic.Sheets[0].Width(), 640);
    Graphic.DrawFrame(Board, 160, 120, 0, true);
    EXPECT_EQ(At(Board, 96, 56), Colour(kFirstIndex + 6));
    EXPECT_EQ(At(Board, 223, 183), Colour(kFirstIndex + 6));
    EXPECT_EQ(At(Board, 95, 56), 0);
    EXPECT_EQ(At(Board, 224, 183), 0);

    // A 128-pixel cell stretched into 96 x 96.
    TCindralBoard list = BlackBoard();
    Graphic.DrawCellScaled(list, 10, 20, 1);
    EXPECT_EQ(At(list, 10, 21), Colour(kColumnMark));
    EXPECT_EQ(At(list, 11, 20), Colour(kRowMark));
    EXPECT_EQ(At(list, 105, 115), Colour(kFirstIndex + 1));
    EXPECT_EQ(At(list, 106, 115), 0);

    // A whole cell unscaled at (X, Y), from the current sheet.
    TCindralBoard cells = BlackBoard();
    Graphic.DrawCell(cells, 4, 2, 1, true);
    EXPECT_EQ(At(cells, 4, 3), Colour(kColumnMark));
    EXPECT_EQ(At(cells, 131, 129), Colour(kFirstIndex + 1));
    EXPECT_EQ(At(cells, 132, 129), 0);
    Graphic.Mirrored = 1;
    Graphic.DrawCell(cells, 150, 2, 1, true);
    EXPECT_EQ(At(cells, 277, 3), Colour(kColumnMark)); // flipped: the first column last
    EXPECT_EQ(At(cells, 150, 3), Colour(kFirstIndex + 1));
}

TEST_F(GR_Animation, ScreenFlashOnControlTwoAndTargetFlashOnControlOne) {
    AddCell(Anim, 0, 0);
    AddTiming(Anim, 1, 2, 24, {0, 31, 0, 0});
    AddTiming(Anim, 1, 1, 12, {0, 0, 31, 0});
    Graphic.SetAnimation(&Anim, 0, false);
    Graphic.DrawFrame(Board, 160, 120, 0, false);
    TCindralSheet& sheet = Graphic.Sheets[0];
    EXPECT_EQ(sheet.ColorControl2.FlashGreen, 31);
    EXPECT_EQ(sheet.ColorControl2.FlashLevel, 28);
    EXPECT_EQ(sheet.ColorControl1.FlashLevel, 0); // the target flash is the caller's
    // Red 248 with green 31 at level 28: red (0 x 28 + 4 x 31) / 32 = 3, green (2 x 31 x 28) / 32 = 54.
    EXPECT_EQ(At(Board, 160, 120), Rgb565(3, 54, 0));

    Graphic.ApplyTargetFlash(sheet, 0);
    EXPECT_EQ(sheet.ColorControl1.FlashBlue, 31);
    EXPECT_EQ(sheet.ColorControl1.FlashLevel, 14);
    Graphic.ApplyTargetFlash(sheet, 30); // outside the table: reset
    EXPECT_EQ(sheet.ColorControl1.FlashLevel, 0);
    Graphic.DrawCellPart(Board, 160, 120, 0, 0, false, false);
    EXPECT_EQ(sheet.ColorControl2.FlashLevel, 0);
    EXPECT_EQ(At(Board, 160, 120), Colour(kFirstIndex));
}

TEST_F(GR_Animation, PictureLoadingAndEffects) {
    Graphic.SetAnimation(&Anim, 0, false);
    EXPECT_EQ(Graphic.FileName, "fx");
    EXPECT_EQ(Graphic.TransparentColor(), 0x030201u);
    Graphic.Sheets[0].Opacity = 12;
    Graphic.Sheets[1].ColorControl1.SetTone(50, 100, 100, 100, true);
    Graphic.ResetEffects();
    EXPECT_EQ(Graphic.Sheets[0].Opacity, 255);
    EXPECT_EQ(Graphic.Sheets[1].ColorControl1.ToneRed, 100);

    TNoxAnimationItem missing;
    missing.AnimFile = "nothing";
    TNoxAnimationGraphic strict;
    EXPECT_THROW(strict.SetAnimation(&missing, 0, false), Exception);
    TScopedEditorMode editor;
    TNoxAnimationGraphic lenient;
    EXPECT_NO_THROW(lenient.SetAnimation(&missing, 0, false));
    EXPECT_TRUE(lenient.Sheets[0].IsRectBlank(lenient.Sheets[0].GetBounds()));
    lenient.SetAnimation(nullptr, 0, false); // no animation: empty name, empty tables
    EXPECT_EQ(lenient.FileName, "");
    EXPECT_EQ(lenient.TargetFlash.size(), 10u);
}

namespace {
std::vector<std::tuple<std::string, int, int, int>> gPlayed;
bool RecordSound(const std::string& file, int volume, int tempo, int balance) {
    gPlayed.emplace_back(file, volume, tempo, balance);
    return true;
}
} // namespace

TEST_F(GR_Animation, FrameSoundsPlayThroughTheHook) {
    TNoxAnimationTimingItem& boom = AddTiming(Anim, 3, 0, 0);
    boom.Sound.Name = "boom";
    boom.Sound.Volume = 80;
    boom.Sound.Tempo = 120;
    boom.Sound.Balance = 30;
    AddTiming(Anim, 3, 0, 0); // "(OFF)"
    Graphic.SetAnimation(&Anim, 0, false);

    gPlayed.clear();
    Graphic.PlayFrameSounds(2); // no hook yet: nothing, no crash
    const TSoundEffectPlayHook old = SetSoundEffectPlayHook(&RecordSound);
    Graphic.PlayFrameSounds(1);
    Graphic.PlayFrameSounds(3);
    EXPECT_TRUE(gPlayed.empty());
    Graphic.PlayFrameSounds(2);
    SetSoundEffectPlayHook(old);
    ASSERT_EQ(gPlayed.size(), 1u);
    EXPECT_EQ(gPlayed[0], std::make_tuple((Project.Dir / "Sound" / "boom.wav").string(), 80, 120, 30));
}

TEST_F(GR_Animation, DamagedRecordsDrawNothingOrClippedAndNeverOverflow) {
    AddTiming(Anim, INT_MIN, 1, INT_MAX);
    AddTiming(Anim, INT_MAX, 2, INT_MAX);
    AddTiming(Anim, 2, 1, INT_MIN, {INT_MAX, INT_MIN, 99, 0});
    AddTiming(Anim, 5, 1, INT_MAX);
    Graphic.SetAnimation(&Anim, 0, false);
    EXPECT_EQ(Graphic.TargetFlash[1].Level, 0);  // negative strength: no flash
    EXPECT_EQ(Graphic.TargetFlash[4].Level, 31); // huge strength: at most 31
    EXPECT_EQ(Graphic.TargetFlash[1].Red, 31);   // colours limited to 0..31
    EXPECT_EQ(Graphic.TargetFlash[1].Green, 0);

    AddCell(Anim, 0, 0, 0, 0, 0);          // zoom 0
    AddCell(Anim, 0, 0, 0, 0, -300);       // negative zoom
    AddCell(Anim, 0, 0, INT_MAX, INT_MIN); // far away
    AddCell(Anim, 0, 99);                  // no such cell in the picture
    AddCell(Anim, 0, INT_MIN);
    Graphic.DrawFrame(Board, 160, 120, 0, false);
    EXPECT_TRUE(AllBlack(Board));

    Graphic.DrawFrame(Board, 160, 120, 20, false); // no such frame
    Graphic.DrawFrame(Board, 160, 120, -1, false);
    Graphic.DrawCellPart(Board, 160, 120, 0, 5, false); // no such cell of the frame
    Graphic.DrawCellPart(Board, 160, 120, INT_MAX, 0, false);
    EXPECT_TRUE(AllBlack(Board));

    AddCell(Anim, 1, 0, 0, 0, INT_MAX).Transparency = -1000; // huge zoom: the board is covered, opaque
    AddCell(Anim, 2, 0).Transparency = 1000;                 // opacity limited to 0
    AddCell(Anim, 2, 0).ToneR = INT_MAX;
    Graphic.DrawFrame(Board, 160, 120, 1, false);
    EXPECT_EQ(At(Board, 0, 0), Colour(kFirstIndex));
    EXPECT_EQ(At(Board, 319, 239), Colour(kFirstIndex));
    TCindralBoard other = BlackBoard();
    Graphic.DrawCellPart(other, 160, 120, 2, 0, false);
    EXPECT_EQ(At(other, 160, 120), 0);
    Graphic.DrawCellPart(other, 160, 120, 2, 1, false);
    EXPECT_EQ(At(other, 160, 120), Colour(kFirstIndex)); // red 248 stays at full red under tone 200
}

// One name stands for a small picture in Battle and a large one in Battle2: binding
// the other size reloads, in either order, and the cells drawn take its size.
TEST_F(GR_Animation, OneNameInBothFoldersReloadsWhenTheSizeChanges) {
    TNoxAnimationItem large;
    large.AnimFile = Anim.AnimFile;
    large.LargePicture = 1;
    AddCell(Anim, 0, 6);
    AddCell(large, 0, 6);
    // The right and bottom edge of cell 6 drawn at (160, 120): 96 pixels from 112, 128 from 96.
    const struct {
        TNoxAnimationItem* Item;
        int SheetWidth, LastPixel;
    } steps[] = {{&Anim, 480, 207}, {&large, 640, 223}, {&Anim, 480, 207}, {&Anim, 480, 207}, {&large, 640, 223}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.SheetWidth);
        Graphic.SetAnimation(step.Item, 0, false);
        EXPECT_EQ(Graphic.Sheets[0].Width(), step.SheetWidth);
        EXPECT_EQ(Graphic.Sheets[1].Width(), step.SheetWidth);
        TCindralBoard board = BlackBoard();
        Graphic.DrawFrame(board, 160, 120, 0, step.Item->LargePicture != 0);
        EXPECT_EQ(At(board, step.LastPixel, step.LastPixel - 40), Colour(kFirstIndex + 6));
        EXPECT_EQ(At(board, step.LastPixel + 1, step.LastPixel - 40), 0);
    }
}

// A name that is not found, or that is not a plain file name, opens no file: a
// picture planted in the working folder or beside the project stays unread.
TEST_F(GR_Animation, AMissingOrDamagedNameReadsNoFile) {
    TScopedEditorMode editor;
    const std::filesystem::path work = Project.Dir / "work";
    std::filesystem::create_directories(work);
    SavePngFile(AnimationPicture(96), (work / "stray").string());
    SavePngFile(AnimationPicture(96), (Project.Dir / "x").string());
    const std::filesystem::path oldCwd = std::filesystem::current_path();
    std::filesystem::current_path(work);
    for (const char* name : {"stray", "../x", "nothing"}) {
        SCOPED_TRACE(name);
        TNoxAnimationGraphic graphic;
        Anim.AnimFile = name;
        graphic.SetAnimation(&Anim, 0, false);
        for (const TCindralSheet& sheet : graphic.Sheets) {
            EXPECT_TRUE(sheet.IsRectBlank(sheet.GetBounds()));
            EXPECT_EQ(sheet.Palette[size_t(kFirstIndex)].Red, 0);
        }
    }
    std::filesystem::current_path(oldCwd);
}
