/*
 * Draws animation frames from a picture of 5 by 5 cells and works out the flashes, shakes and
 * sounds that the timing rows ask for. SetAnimation comes first: it loads the picture, builds a
 * mirrored copy and spreads the timing rows over per-frame arrays. DrawFrame then draws each
 * visible cell through DrawCellPart, which sets tone, flash and opacity on the shared sheet before
 * drawing. Those settings stay on the sheet until the next call changes them or ResetEffects
 * clears them.
 */
#include "ZEV_RT/GR_Animation.h"

#include "ZEV_RT/RuntimeData.h"
#include "platform/Application.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zev {

namespace {

// Shared by all animation graphics; while it is null, PlayFrameSounds does nothing.
TSoundEffectPlayHook gSoundEffectPlayHook = nullptr;

constexpr int kGridColumns = 5;
constexpr int kSmallCell = 96, kLargeCell = 128;
constexpr const char* kNoSound = "(OFF)";
// Zoom percentages beyond this draw as this: the picture is clipped to the board
// long before, and the coordinates stay far inside integers.
constexpr int64_t kMaxZoomPercent = 10000;
// Centres farther away than this from the board's origin draw nothing anyway.
constexpr int64_t kMaxCentre = 1 << 20;

int CellSize(bool large) { return large ? kLargeCell : kSmallCell; }

// Cells are numbered row by row: cell 7 at size 96 is column 2, row 1, so its corner is at (192,
// 96).
TRect CellRect(int cell, int size) {
    return Bounds(cell % kGridColumns * size, cell / kGridColumns * size, size, size);
}

// Clamps in 64 bits before narrowing, so an oversized sum ends at the limit instead of wrapping
// round.
int Limit(int64_t value, int64_t lo, int64_t hi) { return int(std::clamp(value, lo, hi)); }

} // namespace

TSoundEffectPlayHook SetSoundEffectPlayHook(TSoundEffectPlayHook hook) {
    return std::exchange(gSoundEffectPlayHook, hook);
}

TNoxAnimationGraphic::TNoxAnimationGraphic() {
    for (TCindralSheet& sheet : Sheets) {
        sheet.AutoSize = true;
        sheet.Transparent = true;
    }
}

void TNoxAnimationGraphic::SetAnimation(TNoxAnimationItem* item, int mirrored, bool noTimings) {
    // Set before the two calls below, which read the picture size flag and the timing rows from
    // it.
    Animation = item;
    Mirrored = mirrored;
    SetFileName(item ? item->AnimFile : std::string());
    BuildTiming(noTimings);
}

void TNoxAnimationGraphic::SetFileName(const std::string& name) {
    const bool large = Animation && Animation->LargePicture != 0;
    const std::string folder = large ? "Battle2" : "Battle";
    // One name may stand for two pictures, a small one in Battle and a large one in
    // Battle2: the folder counts as much as the name.
    if (name == FileName && folder == FFolder) return;
    FileName = name;
    FFolder = folder;
    // Cleared before the test for an animation, so that removing the animation also removes its
    // picture.
    for (TCindralSheet& sheet : Sheets) sheet.Clear();
    if (!Animation) return;
    const bool raiseErrors = !IsEditorMode();
    const std::string path = MaterialFileToLoad(name, folder, kPictureExtensions, raiseErrors);
    // The second sheet is loaded from the same file to have the same size and palette; BuildMirror
    // then replaces its pixels.
    for (TCindralSheet& sheet : Sheets) sheet.LoadFromFile(path, raiseErrors);
    BuildMirror(CellSize(large));
}

// Copies the columns in reverse order and then flips the whole sheet, so each cell ends up
// mirrored in its own place. With 96-pixel cells, column 4 is copied to x = 0 and the flip of a
// 480-pixel sheet brings it back to 384. CellRect therefore fits both sheets.
void TNoxAnimationGraphic::BuildMirror(int cellSize) {
    TCindralSheet& picture = Sheets[0];
    TCindralSheet& mirror = Sheets[1];
    const bool transparent = picture.Transparent;
    picture.Transparent = false; // the strips are copied with every index
    for (int i = 0; i < kGridColumns; ++i)
        mirror.Draw(i * cellSize, 0, Bounds((kGridColumns - 1 - i) * cellSize, 0, cellSize, kGridColumns * cellSize),
                    picture);
    picture.Transparent = transparent;
    mirror.MirrorHorizontal();
}

void TNoxAnimationGraphic::BuildTiming(bool noTimings) {
    // The 10 extra entries leave room for effects that outlast the animation: a row on the last
    // frame reaches five entries past it.
    const int n = (Animation ? Animation->FrameCount() : 0) + 10;
    TargetFlash.assign(size_t(n), TFlash{});
    ScreenFlash.assign(size_t(n), TFlash{});
    Shake.assign(size_t(n), 0);
    if (noTimings || !Animation) return;
    for (const auto& entry : Animation->Timings) {
        const auto& row = static_cast<const TNoxAnimationTimingItem&>(*entry);
        const int64_t f = row.Frame;
        if (f - 1 >= 2147483643) continue;
        // Colours outside 0..31 and negative strengths only come from damaged files.
        const TFlash colour{Limit(row.FlashR, 0, 31), Limit(row.FlashG, 0, 31), Limit(row.FlashB, 0, 31), 0};
        // Row frames count from 1 and the arrays from 0, so a row covers six entries from f - 1 to
        // f + 4. Where rows overlap, the later one wins, and it replaces the shake whatever its
        // scope.
        for (int64_t j = std::max<int64_t>(f - 1, 0); j <= f + 4 && j < n; ++j) {
            TFlash flash = colour;
            // The strength fades over the span. Frame 3 with strength 31 fills entries 2 to 7 with
            // 31 (36 before the limit), 31, 25, 20, 15 and 10.
            flash.Level = Limit(int64_t(row.FlashV) * (f + 6 - j) / 6, 0, 31);
            if (row.FlashScope == 1) TargetFlash[size_t(j)] = flash;
            if (row.FlashScope == 2) ScreenFlash[size_t(j)] = flash;
            Shake[size_t(j)] = int16_t(row.Shake);
        }
    }
}

// Palette entry 0 as a colour with red in the low byte.
uint32_t TNoxAnimationGraphic::TransparentColor() const {
    const TPaletteEntry& e = Sheets[0].Palette[0];
    return uint32_t(e.Red) | uint32_t(e.Green) << 8 | uint32_t(e.Blue) << 16;
}

void TNoxAnimationGraphic::ResetEffects() {
    for (TCindralSheet& sheet : Sheets) {
        sheet.Opacity = 255;
        sheet.ColorControl1.Reset(false);
        sheet.ColorControl2.Reset(false);
        sheet.UpdatePalette();
    }
}

void TNoxAnimationGraphic::DrawCell(TCindralBoard& board, int x, int y, int cell, bool large) {
    const int size = CellSize(large);
    board.DrawSheet(x, y, CellRect(cell, size), Current());
}

// The source cell is measured on the 128-pixel grid, so this suits large pictures only; the result
// is shrunk to 96 pixels.
void TNoxAnimationGraphic::DrawCellScaled(TCindralBoard& board, int x, int y, int cell) {
    board.StretchDrawSheet(Bounds(x, y, kSmallCell, kSmallCell), Current(), CellRect(cell, kLargeCell));
}

void TNoxAnimationGraphic::ApplyTargetFlash(TCindralSheet& sheet, int frame) {
    // A frame outside the array clears the control, so no flash from an earlier call lingers. The
    // extra entries let frames just past the end still fade.
    if (frame < 0 || size_t(frame) >= TargetFlash.size()) {
        sheet.ColorControl1.Reset(true);
        return;
    }
    const TFlash& f = TargetFlash[size_t(frame)];
    sheet.ColorControl1.SetFlash(f.Red, f.Green, f.Blue, f.Level, true);
}

// Uses the second colour control, leaving the first to the target flash or to a cell's tone.
void TNoxAnimationGraphic::ApplyScreenFlash(TCindralSheet& sheet, int frame) {
    if (frame < 0 || size_t(frame) >= ScreenFlash.size()) {
        sheet.ColorControl2.Reset(true);
        return;
    }
    const TFlash& f = ScreenFlash[size_t(frame)];
    sheet.ColorControl2.SetFlash(f.Red, f.Green, f.Blue, f.Level, true);
}

void TNoxAnimationGraphic::DrawCellPart(TCindralBoard& board, int x, int y, int frame, int cell, bool withScreenFlash,
                                        bool large) {
    if (!Animation || frame < 0 || frame >= Animation->FrameCount()) return;
    const TNoxAnimationPatternItem& pattern = Animation->Frames[frame];
    if (cell < 0 || cell >= pattern.Cells.Count()) return;
    const TNoxAnimationCellItem& c = pattern.Cells[cell];
    if (c.CellIndex < 0 || c.CellIndex >= kGridColumns * kGridColumns) return;

    // Mirroring turns only the horizontal offset round; the vertical one stays. Widening comes
    // first so that negating the lowest int cannot overflow.
    const int64_t offsetX = Mirrored != 0 ? -int64_t(c.X) : int64_t(c.X);
    const int centreX = Limit(int64_t(x) + offsetX, -kMaxCentre, kMaxCentre);
    const int centreY = Limit(int64_t(y) + c.Y, -kMaxCentre, kMaxCentre);
    const int size = CellSize(large);
    TCindralSheet& sheet = Current();

    if (withScreenFlash) ApplyScreenFlash(sheet, frame);
    else sheet.ColorControl2.Reset(true);
    // Tones beyond 0..200 act as 0 or 200 (the sheet adds both controls' tones).
    sheet.ColorControl1.SetTone(Limit(c.ToneR, 0, 200), Limit(c.ToneG, 0, 200), Limit(c.ToneB, 0, 200),
                                Limit(c.ToneS, 0, 200), true);
    // Transparency 40 gives 60 x 255 / 100 = 153. Values below 0 end at 255 and those above 100 at
    // 0.
    sheet.Opacity = Limit((100 - int64_t(c.Transparency)) * 255 / 100, 0, 255);
    // Nothing is drawn, but the sheet already carries this cell's tone, flash and opacity.
    if (c.Zoom <= 0) return;
    const double zoom = double(std::min<int64_t>(c.Zoom, kMaxZoomPercent)) / 100.0;
    // Half the cell size is the anchor, so zooming keeps the cell centred on the point.
    board.DrawSheetZoomed(centreX, centreY, sheet, CellRect(c.CellIndex, size), size / 2, size / 2, zoom);
}

void TNoxAnimationGraphic::DrawFrame(TCindralBoard& board, int x, int y, int frame, bool large) {
    if (!Animation || frame < 0 || frame >= Animation->FrameCount()) return;
    const TNoxAnimationPatternItem& pattern = Animation->Frames[frame];
    // Cells are drawn in list order, later ones over earlier ones. Visible is tested here only;
    // DrawCellPart called directly draws a hidden cell too.
    for (int i = 0; i < pattern.Cells.Count(); ++i)
        if (pattern.Cells[i].Visible) DrawCellPart(board, x, y, frame, i, true, large);
}

void TNoxAnimationGraphic::PlayFrameSounds(int frame) {
    if (!Animation || !gSoundEffectPlayHook) return;
    for (const auto& entry : Animation->Timings) {
        const auto& row = static_cast<const TNoxAnimationTimingItem&>(*entry);
        // Frame is counted from 0 and the rows from 1, so frame 0 plays the rows marked 1. Every
        // matching row plays, so one frame can start several sounds.
        if (int64_t(row.Frame) != int64_t(frame) + 1 || row.Sound.Name == kNoSound) continue;
        gSoundEffectPlayHook(FindMaterialFile(row.Sound.Name, "Sound", kSoundExtensions), row.Sound.Volume,
                             row.Sound.Tempo, row.Sound.Balance);
    }
}

} // namespace zev
