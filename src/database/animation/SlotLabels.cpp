#include "database/animation/SlotLabels.h"

#include <array>

namespace zev {

namespace {

// The digits 1..8 in a 3 x 5 grid, one row per byte, bit 2 the left column.
constexpr std::array<std::array<uint8_t, 5>, 8> kDigits{{
    {2, 6, 2, 2, 7}, // 1
    {7, 1, 7, 4, 7}, // 2
    {7, 1, 3, 1, 7}, // 3
    {5, 5, 7, 1, 1}, // 4
    {7, 4, 7, 1, 7}, // 5
    {7, 4, 7, 5, 7}, // 6
    {7, 1, 1, 2, 2}, // 7
    {7, 5, 7, 5, 7}, // 8
}};

// Palette indices: 0 transparent, then the boxes' and digits' colours.
enum : uint8_t { cClear = 0, cBlack = 1, cWhite = 2, cBlue = 3, cYellow = 4 };

struct TLabelLook {
    uint8_t Box, Rim, Digit;
};
// Normal: a white digit in a black box; selected: black in white with a black rim;
// previous frame: yellow in blue.
constexpr TLabelLook kLooks[3] = {{cBlack, cWhite, cWhite}, {cWhite, cBlack, cBlack}, {cBlue, cWhite, cYellow}};

// The box is 10 x 14 at the label's corner; the digit is drawn at twice its size.
constexpr int kBoxW = 10, kBoxH = 14, kScale = 2;

} // namespace

TRect SlotLabelRect(int slot, TSlotLabelRow row) {
    return Bounds(slot * kSlotLabelSize, int(row) * kSlotLabelSize, kSlotLabelSize, kSlotLabelSize);
}

void DrawSlotLabels(TCindralSheet& sheet) {
    sheet.AutoSize = false;
    sheet.SetSize(8 * kSlotLabelSize, 3 * kSlotLabelSize);
    sheet.Clear();
    sheet.Palette[cBlack] = {0, 0, 0, 0};
    sheet.Palette[cWhite] = {255, 255, 255, 0};
    sheet.Palette[cBlue] = {0, 0, 160, 0};
    sheet.Palette[cYellow] = {255, 255, 0, 0};
    sheet.UpdatePalette();
    sheet.Transparent = true;
    for (int row = 0; row < 3; ++row) {
        const TLabelLook& look = kLooks[row];
        for (int slot = 0; slot < 8; ++slot) {
            const TRect r = SlotLabelRect(slot, TSlotLabelRow(row));
            for (int y = 0; y < kBoxH; ++y) {
                uint8_t* line = sheet.ScanLine(r.Top + y) + r.Left;
                for (int x = 0; x < kBoxW; ++x) {
                    const bool rim = x == 0 || y == 0 || x == kBoxW - 1 || y == kBoxH - 1;
                    line[x] = rim ? look.Rim : look.Box;
                }
            }
            const auto& digit = kDigits[size_t(slot)];
            for (int dy = 0; dy < 5 * kScale; ++dy)
                for (int dx = 0; dx < 3 * kScale; ++dx)
                    if (digit[size_t(dy / kScale)] >> (2 - dx / kScale) & 1)
                        sheet.ScanLine(r.Top + 2 + dy)[r.Left + 2 + dx] = look.Digit;
        }
    }
}

} // namespace zev
