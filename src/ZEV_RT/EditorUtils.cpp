/*
 * Gives the editor its helpers that need no window: the game title in the project's ini file,
 * rectangle arithmetic, drawing on 16-bit boards and small number formats. The drawing routines
 * build on each other, the selection frame being four outlines and the preview taking its target
 * from FitRect. No state is kept between calls.
 */
#include "ZEV_RT/EditorUtils.h"

#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/RuntimeData.h"
#include "platform/IniFile.h"

#include <algorithm>
#include <limits>

namespace zev {

namespace {
constexpr const char* kIniSection = "ZEV_RT";
constexpr const char* kTitleKey = "GameTitle";
constexpr const char* kNoTitle = "Untitled";
constexpr const char* kRangeDash = "\xA1\xAB"; // "～" in code page 936

// a x b / c rounded, halves away from zero; -1 for c = 0 or beyond 32 bits.
int RoundedMulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    const int64_t p = int64_t(a) * b;
    const bool negative = (p < 0) != (c < 0);
    // Works on magnitudes, so that adding half the divisor rounds away from zero for both signs: 3
    // x 1 / 2 gives (3 + 1) / 2 = 2, and -3 gives -2. The divisor is widened before negation
    // because the lowest int has no positive counterpart.
    const uint64_t ap = p < 0 ? uint64_t(-p) : uint64_t(p);
    const uint64_t ac = c < 0 ? uint64_t(-int64_t(c)) : uint64_t(c);
    const uint64_t q = (ap + ac / 2) / ac;
    if (q > uint64_t(std::numeric_limits<int>::max())) return -1;
    return negative ? -int(q) : int(q);
}

} // namespace

std::string ReadGameTitle(const std::string& folder) {
    return TIniFile(ProjectIniFileName(AddBackslash(folder))).ReadString(kIniSection, kTitleKey, kNoTitle);
}

void WriteGameTitle(const std::string& folder, const std::string& title) {
    TIniFile(ProjectIniFileName(AddBackslash(folder))).WriteString(kIniSection, kTitleKey, title);
}

void DrawOutline(TCindralBoard& board, uint16_t colour, const TRect& rect) {
    const int left = rect.Left, top = rect.Top, right = rect.Right, bottom = rect.Bottom;
    if (right <= left || bottom <= top) return;
    const int x0 = std::max(left, 0), x1 = std::min(right, board.Width());
    const int y0 = std::max(top, 0), y1 = std::min(bottom, board.Height());
    if (x0 >= x1 || y0 >= y1) return;
    // An edge outside the board is dropped, not moved to the border. With Left = -2 there is no
    // left column, and the rows start at 0.
    auto row = [&](int y) {
        if (y < y0 || y >= y1) return;
        std::fill(board.ScanLine(y) + x0, board.ScanLine(y) + x1, colour);
    };
    auto column = [&](int x) {
        if (x < x0 || x >= x1) return;
        for (int y = y0; y < y1; ++y) board.ScanLine(y)[x] = colour;
    };
    row(top);
    row(bottom - 1);
    column(left);
    column(right - 1);
}

void DrawSelectionFrame(TCindralBoard& board, uint32_t colour, const TRect& rect) {
    const uint16_t black = Rgb565(0, 0, 0), white = Rgb565(31, 63, 31);
    // Cuts 8-bit channels down to 5, 6 and 5 bits: 255 becomes 31, 63 and 31.
    const uint16_t own = Rgb565(int(colour & 0xFF) >> 3, int(colour >> 8 & 0xFF) >> 2, int(colour >> 16 & 0xFF) >> 3);
    const uint16_t rings[] = {black, own, white, black};
    for (int i = 0; i < 4; ++i)
        DrawOutline(board, rings[i], {rect.Left + i, rect.Top + i, rect.Right - i, rect.Bottom - i});
}

TRect ScaleRect(const TRect& source, int factor) {
    return {source.Left * factor, source.Top * factor, source.Right * factor, source.Bottom * factor};
}

// The + 1 makes the far cell part of the rectangle: cells (3,1) and (1,2) give {1, 1, 4, 3}.
TRect RectFromCells(TPoint a, TPoint b) {
    return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X) + 1, std::max(a.Y, b.Y) + 1};
}

TRect FitRect(TExtent area, TExtent size) {
    int64_t w = size.Width, h = size.Height;
    const int64_t aw = area.Width, ah = area.Height;
    if (aw < w || ah < h) {
        // If the area is relatively wider than the picture, height is the limit, otherwise width.
        // A 200 x 50 picture in a 100 x 100 area takes the else branch: 100 x 25, placed at top
        // 37.
        if (double(aw) / double(ah) > double(w) / double(h)) {
            w = h != 0 ? w * ah / h : 0;
            h = ah;
        } else {
            h = w != 0 ? h * aw / w : 0;
            w = aw;
        }
    }
    const int left = int((aw - w) / 2), top = int((ah - h) / 2);
    return Bounds(left, top, int(w), int(h));
}

void DrawFittedPicture(TCindralBoard& board, TCindralSheet& sheet) {
    board.Clear();
    const TRect whole = sheet.GetBounds();
    if (whole.Width() <= 0 || whole.Height() <= 0) return;
    board.StretchDrawSheet(FitRect({board.Width(), board.Height()}, {whole.Width(), whole.Height()}), sheet, whole);
}

int AutoScrollStep(int distance) { return Clamp(distance / 2, 0, 20); }

std::string FormatRange(int first, int last) {
    if (first == last) return std::to_string(first);
    return std::to_string(first) + kRangeDash + std::to_string(last);
}

// Counter 1000 with scale 512 gives 500, and 500 mod 96 is 20.
int MarchingAntsPhase(int counter, int scale) { return RoundedMulDiv(counter, scale, 1024) % 96; }

} // namespace zev
