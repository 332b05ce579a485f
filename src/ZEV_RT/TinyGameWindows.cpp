/*
 * Paints a small preview of a game window from the project's system graphics. TNoxgTinySystem
 * loads the graphics, Setup paints a frame and a background sheet from them, and DrawTo puts those
 * sheets or the sample picture on a board. The painted sheets are copies, so after Refresh a
 * window needs Setup again to show new graphics.
 */
#include "ZEV_RT/TinyGameWindows.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/RuntimeData.h"
#include "ZEV_RT/TinyPicture.h"

#include <algorithm>

namespace zev {

namespace {
constexpr int kPiece = 8;
constexpr int kBackground = 32; // the background square at (0, 0) of the system graphic
} // namespace

// ---------------------------------------------------------------- system graphic

TNoxTinySystemGraphic::TNoxTinySystemGraphic() {
    System.SetSize(160, 80);
    System2.SetSize(80, 96);
    Spare.SetSize(320, 240);
}

void TNoxTinySystemGraphic::Load(const std::string& systemName, const std::string& battleSystemName,
                                 const std::string& /*frameName*/) {
    System.LoadFromFile(FindMaterialFile(systemName, "System", kPictureExtensions), true);
    System2.LoadFromFile(FindMaterialFile(battleSystemName, "System2", kPictureExtensions), true);
}

void TNoxTinySystemGraphic::FillBackground(TCindralSheet& dest, int x, int y, int w, int h) {
    // A system graphic smaller than the square would be read past its edges below.
    if (w <= 0 || h <= 0 || System.Width() < kBackground || System.Height() < kBackground) return;
    const bool stretched = DBSystem().WindowBackground == 0;
    for (int i = 0; i < h; ++i) {
        const int dy = y + i;
        // Pixels are written straight into the scan lines, so rows and columns outside dest have
        // to be skipped by hand.
        if (dy < 0 || dy >= dest.Height()) continue;
        // For a height of 80, row 40 reads source row 16 when stretched (40 * 32 / 80) and row 8
        // when tiled (40 % 32). The 64-bit product cannot overflow.
        const int sy = stretched ? int(int64_t(i) * kBackground / h) : i % kBackground;
        const uint8_t* src = System.ScanLine(sy);
        uint8_t* row = dest.ScanLine(dy);
        for (int j = 0; j < w; ++j) {
            const int dx = x + j;
            if (dx < 0 || dx >= dest.Width()) continue;
            row[dx] = src[stretched ? int(int64_t(j) * kBackground / w) : j % kBackground];
        }
    }
}

void TNoxTinySystemGraphic::DrawFrame(TCindralSheet& dest, int x, int y, int w, int h) {
    if (w < kPiece || h < kPiece) return;
    System.Transparent = true;
    auto piece = [&](int dx, int dy, int sx, int sy) { dest.Draw(dx, dy, Bounds(sx, sy, kPiece, kPiece), System); };
    // Edge pieces fill the space between the corners, with the count rounded up. A width of 320
    // gives k from 1 to 38, which covers x from 8 to 311.
    for (int k = 1; k <= (w + 7) / kPiece - 2; ++k) {
        const int sx = k % 2 ? 48 : 40;
        piece(x + kPiece * k, y, sx, 0);
        piece(x + kPiece * k, y + h - kPiece, sx, 24);
    }
    // For a height of 68, k runs to 7 and the last piece covers y from 56 to 63, overlapping the
    // bottom corner that starts at 60.
    for (int k = 1; k <= (h + 7) / kPiece - 2; ++k) {
        const int sy = k % 2 ? 16 : 8;
        piece(x, y + kPiece * k, 32, sy);
        piece(x + w - kPiece, y + kPiece * k, 56, sy);
    }
    // Corners come last so that they are drawn over edge pieces reaching into them.
    piece(x, y, 32, 0);
    piece(x + w - kPiece, y, 56, 0);
    piece(x, y + h - kPiece, 32, 24);
    piece(x + w - kPiece, y + h - kPiece, 56, 24);
}

// ---------------------------------------------------------------- system and picture

TNoxgTinySystem::TNoxgTinySystem() {
    Picture.SetSize(kTinyPictureSize, kTinyPictureSize);
    Picture.Transparent = true;
    Refresh();
}

void TNoxgTinySystem::Refresh() {
    Text.clear();
    const TNoxSystem& system = DBSystem();
    Graphic.Load(system.SystemName, system.BattleSystemName, system.FrameName);
    Picture.LoadFromBitmap(MakeTinyBattlePicture(), {0, 0});
}

// ---------------------------------------------------------------- window

TNoxTinyWindow::TNoxTinyWindow() = default;

void TNoxTinyWindow::Setup(int layout, bool smallWindow, bool transparentWindow) {
    Layout = layout;
    SmallWindow = smallWindow;
    TransparentWindow = transparentWindow;
    X = 0;
    // Both sizes end at the same bottom line: 172 + 68 and 160 + 80 are 240.
    Y = smallWindow ? 172 : 160;
    Width = 320;
    Height = smallWindow ? 68 : 80;
    PictureOffset = smallWindow ? 17 : 24;

    FrameSheet.SetSize(320, Height);
    BackSheet.SetSize(Width, Height);

    TCindralSheet& system = System.Graphic.System;
    FrameSheet.Transparent = true;
    FrameSheet.Palette = system.Palette;
    FrameSheet.UpdatePalette();
    System.Graphic.DrawFrame(FrameSheet, 0, 0, Width, Height);

    SpareSheet.Clear();
    SpareSheet.Transparent = true;

    // FillBackground copies palette indices, not colours, so this sheet needs the system graphic's
    // palette to show the same colours.
    BackSheet.Palette = system.Palette;
    BackSheet.UpdatePalette();
    System.Graphic.FillBackground(BackSheet, 0, 0, Width, Height);
    // DrawTo uses this sheet for layouts 0 and 1 only, so in effect layout 1 is the one that can
    // show a translucent background.
    BackSheet.Opacity = transparentWindow && layout != 0 ? 160 : 255;
}

// Position, height, picture offset and both painted sheets depend on the size, so everything is
// set up again.
void TNoxTinyWindow::SetSmallWindow(bool value) { Setup(Layout, value, TransparentWindow); }

void TNoxTinyWindow::FreeSheets() {
    FrameSheet.FreeBuffer();
    SpareSheet.FreeBuffer();
    BackSheet.FreeBuffer();
}

void TNoxTinyWindow::DrawTo(TCindralBoard& board) {
    if (!IsReady()) return;
    switch (Layout) {
    case 0:
    case 1:
        // The background goes first; the frame sheet is transparent and lets it show through.
        board.DrawSheet(X, Y, BackSheet.GetBounds(), BackSheet);
        board.DrawSheet(X, Y, FrameSheet.GetBounds(), FrameSheet);
        break;
    // This layout has no window, only the picture, at y 184 for the large size (160 + 24) and 189
    // for the small one (172 + 17).
    case 2: board.DrawSheet(X, Y + PictureOffset, System.Picture.GetBounds(), System.Picture); break;
    default: break;
    }
}

} // namespace zev
