#include "ZEV_RT/StartPosMark.h"

namespace zev {

namespace {

constexpr int kMarkSizes[4] = {32, 16, 8, 4};

// Palette: 0 transparent, 1 the outline, 2 the white symbol, 3.. the background of
// each mark.
enum : uint8_t { ciClear = 0, ciOutline = 1, ciSymbol = 2, ciFirstBack = 3 };
constexpr TPaletteEntry kMarkPalette[ciFirstBack + TStartPosMark::KindCount] = {
    {0, 0, 0, 0},      {32, 32, 32, 0},  {255, 255, 255, 0}, {224, 48, 48, 0},
    {64, 176, 232, 0}, {40, 72, 200, 0}, {232, 184, 40, 0},  {96, 176, 96, 0},
};

// The symbol of each mark on an 8 x 8 grid, scaled to the inside of the mark:
// a figure, a rowing boat, a sailing ship, a balloon and the letter E.
constexpr const char* kMarkSymbols[TStartPosMark::KindCount][8] = {
    {"...##...", "...##...", "..####..", ".#.##.#.", "...##...", "..#..#..", "..#..#..", "........"},
    {"........", "....#...", "....##..", "....###.", ".#######", "..#####.", "........", "........"},
    {"...#....", "..###...", ".#####..", "...#.##.", "...#....", "########", ".######.", "........"},
    {"..####..", ".######.", ".######.", "..####..", "...##...", "..####..", "..####..", "........"},
    {".######.", ".##.....", ".##.....", ".#####..", ".##.....", ".##.....", ".######.", "........"},
};

// One mark of Size pixels at column Left of the sheet: a one-pixel outline around a
// square of the mark's colour with the symbol scaled over it.
void PaintMark(TCindralSheet& sheet, int left, int size, int kind) {
    const int inner = size - 2;
    for (int y = 0; y < size; ++y) {
        uint8_t* row = sheet.ScanLine(y) + left;
        for (int x = 0; x < size; ++x) {
            const bool edgeX = x == 0 || x == size - 1, edgeY = y == 0 || y == size - 1;
            if (edgeX && edgeY && size >= 8) {
                row[x] = ciClear; // rounded corners
                continue;
            }
            if (edgeX || edgeY) {
                row[x] = ciOutline;
                continue;
            }
            const int gx = (x - 1) * 8 / inner, gy = (y - 1) * 8 / inner;
            row[x] = kMarkSymbols[kind][gy][gx] == '#' ? uint8_t(ciSymbol) : uint8_t(ciFirstBack + kind);
        }
    }
}

} // namespace

TStartPosMark::TStartPosMark() {
    for (size_t i = 0; i < Sheets.size(); ++i) {
        const int size = kMarkSizes[i];
        auto sheet = std::make_unique<TCindralSheet>();
        sheet->SetSize(size * KindCount, size);
        for (size_t c = 0; c < std::size(kMarkPalette); ++c) sheet->Palette[c] = kMarkPalette[c];
        for (int kind = 0; kind < KindCount; ++kind) PaintMark(*sheet, size * kind, size, kind);
        sheet->UpdatePalette();
        sheet->Transparent = true;
        Sheets[i] = std::move(sheet);
    }
}

int TStartPosMark::SheetIndexOf(int size) {
    for (int i = 0; i < 4; ++i)
        if (kMarkSizes[i] == size) return i;
    return -1;
}

void TStartPosMark::Draw(TCindralBoard& board, int x, int y, int size, int kind, bool dimmed) {
    const int index = SheetIndexOf(size);
    if (index < 0) return;
    TCindralSheet& sheet = Sheet(index);
    sheet.Opacity = dimmed ? 128 : 255;
    board.DrawSheet(x, y, Bounds(size * kind, 0, size, size), sheet);
}

} // namespace zev
