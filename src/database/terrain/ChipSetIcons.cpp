/*
 * Draws the digit and icon sheets pixel by pixel and tells callers where each cell lies.
 * DrawChipSetIcons clears the sheet, writes the glyph pixels from the digit font and the shape
 * tests, and outlines each cell once its glyph is complete. DigitRect and IconRect serve both the
 * drawing and the later lookups, so the layout is defined in one place. Index 0 stands for empty
 * throughout: the outline and the picture conversion both rely on it.
 */
#include "database/terrain/ChipSetIcons.h"

#include <cmath>
#include <cstdlib>

namespace zev {

namespace {

// Digits 0..9 in a 3 x 5 font, one row per entry, bit 2 the left column.
constexpr uint8_t kDigitRows[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

// Palette indexes of the shape and its outline; 0 is left for empty pixels.
constexpr uint8_t kGlyph = 1, kOutline = 2;

// Whether pixel (x, y) of a 16 x 16 icon belongs to the icon's shape.
bool InIcon(int icon, int x, int y) {
    // Measured from the middle of the 16 pixels, so 0 and 15 lie at -7.5 and 7.5 and the shapes
    // come out symmetric.
    const double cx = x - 7.5, cy = y - 7.5;
    const double r = std::sqrt(cx * cx + cy * cy);
    switch (icon) {
    case 0: return r >= 4.0 && r <= 6.2;                                                     // circle
    case 1: return x >= 2 && x <= 13 && (std::abs(x - y) <= 1 || std::abs(x + y - 15) <= 1); // cross
    case 2: // star: an eight-pointed asterisk
        return r <= 6.8 && (std::abs(cx) <= 1 || std::abs(cy) <= 1 || std::abs(std::abs(cx) - std::abs(cy)) <= 1);
    case 3: return x >= 3 && x <= 12 && y >= 3 && y <= 12 && (x <= 4 || x >= 11 || y <= 4 || y >= 11); // square
    case 4: return std::abs(cx) + std::abs(cy) <= 6.0;                                                 // diamond
    // The row narrows by one on each side as y grows: y = 5 covers x 2..13, y = 10 just x 7 and 8.
    // At y = 11 nothing passes, as no pixel centre is nearer than 0.5.
    case 5: return y >= 5 && y <= 11 && std::abs(cx) <= 11 - y;                                        // down
    case 6: return x >= 4 && x <= 10 && std::abs(cy) <= x - 4;                                         // left
    case 7: return x >= 5 && x <= 11 && std::abs(cy) <= 11 - x;                                        // right
    case 8: return y >= 4 && y <= 10 && std::abs(cx) <= y - 4;                                         // up
    case 9: return x >= 5 && x <= 10 && y >= 5 && y <= 10;                                             // closed side
    default: return false;
    }
}

// Gives every empty pixel beside a glyph pixel the outline colour.
void Outline(TCindralSheet& sheet, const TRect& r) {
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) {
            if (sheet.ScanLine(y)[x] != 0) continue;
            bool beside = false;
            for (int dy = -1; dy <= 1 && !beside; ++dy)
                for (int dx = -1; dx <= 1 && !beside; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    // Looks for glyph pixels alone, so outline pixels set earlier in the pass do
                    // not spread and the line stays one pixel wide. Neighbours outside the cell
                    // are ignored, which keeps adjoining cells apart.
                    beside = nx >= r.Left && nx < r.Right && ny >= r.Top && ny < r.Bottom &&
                             sheet.ScanLine(ny)[nx] == kGlyph;
                }
            if (beside) sheet.ScanLine(y)[x] = kOutline;
        }
}

} // namespace

TRect DigitRect(int digit) { return Bounds(digit * 8, 0, 8, 16); }

// Five icons to a row below the digits: icon 7 lies at (32, 32).
TRect IconRect(int icon) { return Bounds((icon % 5) * 16, 16 + (icon / 5) * 16, 16, 16); }

TRect ModeGlyphRect(TChipMode mode) {
    switch (mode) {
    case TChipMode::Terrain: return DigitRect(1);
    case TChipMode::Passage: return IconRect(ciCircle);
    case TChipMode::Direction: return IconRect(ciUp);
    case TChipMode::Counter: return IconRect(ciDiamond);
    }
    // Reached just by a value outside the enumeration.
    return DigitRect(1);
}

QImage SheetCellImage(const TCindralSheet& sheet, const TRect& cell) {
    QImage image(cell.Right - cell.Left, cell.Bottom - cell.Top, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const uint8_t index = sheet.ScanLine(cell.Top + y)[cell.Left + x];
            const TPaletteEntry& c = sheet.Palette[index];
            image.setPixel(x, y, index == 0 ? qRgba(0, 0, 0, 0) : qRgb(c.Red, c.Green, c.Blue));
        }
    return image;
}

void DrawChipSetIcons(TCindralSheet& sheet, bool highlight) {
    sheet.SetSize(kIconSheetWidth, kIconSheetHeight);
    sheet.Clear();
    sheet.Palette[kGlyph] = highlight ? TPaletteEntry{255, 255, 0, 0} : TPaletteEntry{255, 255, 255, 0};
    sheet.Palette[kOutline] = {0, 0, 0, 0};
    for (int d = 0; d < 10; ++d) {
        const TRect cell = DigitRect(d);
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col) {
                // Bit 2 is the left column: a row value of 6 sets columns 0 and 1.
                if (!(kDigitRows[d][row] & (4 >> col))) continue;
                // Each font pixel becomes a 2 x 2 block. The digit fills columns 1..6 and rows
                // 3..12 of its cell, which leaves room for the outline on all sides.
                for (int k = 0; k < 4; ++k)
                    sheet.ScanLine(cell.Top + 3 + row * 2 + k / 2)[cell.Left + 1 + col * 2 + k % 2] = kGlyph;
            }
        Outline(sheet, cell);
    }
    for (int icon = 0; icon < 10; ++icon) {
        const TRect cell = IconRect(icon);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (InIcon(icon, x, y)) sheet.ScanLine(cell.Top + y)[cell.Left + x] = kGlyph;
        Outline(sheet, cell);
    }
    sheet.UpdatePalette();
    sheet.Transparent = true;
    sheet.Opacity = highlight ? 255 : 192;
}

} // namespace zev
