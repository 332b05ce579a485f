/*
 * Implements palette-based sheets and the 16-bit boards they are drawn on. A sheet keeps 8-bit
 * indexes and a palette, from which UpdatePalette derives a table of 5-6-5 colours with tone,
 * flash and brightness worked in; drawing looks only at that table, so a change to one of its
 * inputs shows after a rebuild. Draw calls clip their rectangles against source and target first
 * and then work row by row with raw pointers. Stretching samples the nearest source pixel. The
 * file also picks the picture codec for loading and saving.
 */
#include "ZEV_RT/CindralSheet.h"

#include "ZEV_RT/CindralBmp.h"
#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/CindralXyz.h"
#include "platform/Files.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zev {

namespace {

// The circle has 256 steps, so a byte angle wraps by itself and needs no range check: 64 is a
// quarter turn with sine 1, 128 a half turn.
struct TTrigTables {
    double Sin[256], Cos[256];
    TTrigTables() {
        for (int i = 0; i < 256; ++i) {
            Sin[i] = std::sin(i * M_PI / 128);
            Cos[i] = std::cos(i * M_PI / 128);
        }
    }
};
const TTrigTables& Trig() {
    // Built on the first call and shared afterwards; initialization of a local static runs once
    // even with several threads.
    static const TTrigTables tables;
    return tables;
}

// Nearest integer, halves to even (the default rounding mode).
double N(double x) { return std::nearbyint(x); }

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Moves a channel towards Max by (T - 100) % above 100, scales it by T % below.
int ApplyPercent(int c, int t, int max) {
    if (t > 100) return c + (max - c) * (t - 100) / 100;
    if (t < 100) return c * t / 100;
    return c;
}

// Works on 5-6-5 channels, so red and blue run to 31 and green to 63. Two controls add up around
// the neutral 100: 150 and 150 make 200, 150 and 50 cancel out. Saturation is applied first, the
// channel percentages afterwards.
void ApplyTone(int& r, int& g, int& b, const TCindralColorControl& c1, const TCindralColorControl& c2) {
    const int tr = Clamp(c1.ToneRed + c2.ToneRed - 100, 0, 200);
    const int tg = Clamp(c1.ToneGreen + c2.ToneGreen - 100, 0, 200);
    const int tb = Clamp(c1.ToneBlue + c2.ToneBlue - 100, 0, 200);
    const int ts = Clamp(c1.ToneGray + c2.ToneGray - 100, 0, 200);
    if (ts < 100) {
        // Green has twice the range of the others, so 3 * g weighs it about double and the
        // brightness l lands in 0..31. For the same reason green is blended towards 2 * l.
        const int l = (3 * r + 3 * g + b) / 10;
        r = ((100 - ts) * l + ts * r) / 100;
        g = ((100 - ts) * 2 * l + ts * g) / 100;
        b = ((100 - ts) * l + ts * b) / 100;
    } else if (ts > 100) {
        const int l = (3 * r + 3 * g + b) / 10;
        // Full oversaturation triples each channel's distance from the grey value. For 20, 20, 10
        // the grey is 13, giving 34, 8 and 4; red is then clamped to 31, as these results can
        // leave the channel range.
        const int r2 = 3 * r - 2 * l, g2 = 3 * g - 4 * l, b2 = 3 * b - 2 * l;
        r = Clamp(((200 - ts) * r + (ts - 100) * r2) / 100, 0, 31);
        g = Clamp(((200 - ts) * g + (ts - 100) * g2) / 100, 0, 63);
        b = Clamp(((200 - ts) * b + (ts - 100) * b2) / 100, 0, 31);
    }
    r = ApplyPercent(r, tr, 31);
    g = ApplyPercent(g, tg, 63);
    b = ApplyPercent(b, tb, 31);
}

// Mixes in the flash colour by Level / 32, so 32 replaces the pixel colour entirely. Flash colours
// are on a 0..31 scale and green is doubled to fit six bits. Level 16 with flash red 31 over red
// 10 gives (496 + 160) / 32 = 20.
void ApplyFlash(int& r, int& g, int& b, const TCindralColorControl& c) {
    const int l = c.FlashLevel;
    if (l <= 0) return;
    r = (c.FlashRed * l + (32 - l) * r) / 32;
    g = (2 * c.FlashGreen * l + (32 - l) * g) / 32;
    b = (c.FlashBlue * l + (32 - l) * b) / 32;
}

// One destination pixel: transparency, opaque copy or blend with weight Opacity + 1.
struct TPixelWriter {
    const uint16_t* Table;
    bool Transparent;
    int Opacity;

    void operator()(uint16_t& d, uint8_t s) const {
        // Transparency goes by index 0, not by colour: another index with the same colour is still
        // drawn.
        if (Transparent && s == 0) return;
        const uint16_t c = Table[s];
        if (Opacity >= 255) {
            d = c;
            return;
        }
        // The weights add up to 257, and even 63 * 257 >> 8 is 63, so no channel spills into its
        // neighbour. Opacity 0 leaves the target as it is, because the source then adds less than
        // one step. Opacity 127 puts red 31 over 0 as 31 * 128 >> 8 = 15.
        const unsigned a = unsigned(Opacity) + 1, ia = 256 - unsigned(Opacity);
        const unsigned r = ((c >> 11) * a + (d >> 11) * ia) >> 8;
        const unsigned g = (((c >> 5) & 63) * a + ((d >> 5) & 63) * ia) >> 8;
        const unsigned b = ((c & 31) * a + (d & 31) * ia) >> 8;
        d = uint16_t(r << 11 | g << 5 | b);
    }
};

// Gives the hue in degrees and saturation and value as 0..255.
void RgbToHsv(int red, int green, int blue, double& h, int& s, int& v) {
    const int mx = std::max({red, green, blue}), mn = std::min({red, green, blue});
    v = mx;
    s = mx == 0 ? 0 : (mx - mn) * 255 / mx;
    // Saturation is zero exactly when all three channels are equal, so past this return the
    // difference d cannot be zero.
    if (s == 0) {
        h = 0;
        return;
    }
    const double d = mx - mn;
    // The largest channel picks the sector, with the other two placing the hue inside it. For 200,
    // 100, 0 this is 60 * 100 / 200 = 30 degrees. Only the red case can go negative, and it is
    // wrapped below.
    if (red == mx) h = 60.0 * (green - blue) / d;
    else if (green == mx) h = 60.0 * ((blue - red) / d + 2);
    else h = 60.0 * ((red - green) / d + 4);
    if (h < 0) h += 360;
}

void HsvToRgb(double h, int s, int v, double& r, double& g, double& b) {
    if (s <= 0) {
        r = g = b = v;
        return;
    }
    // Here m is the span between the largest and smallest channel, p the smallest, and n how far
    // the middle channel has moved within the 60-degree sector. Hue 90, saturation 255, value 200
    // give m = 200, p = 0, sector 1 and n = 100, so the colour is 100, 200, 0.
    const double m = double(s) * v / 255, p = v - m;
    const int i = int(h / 60);
    const double n = N((h / 60 - i) * m);
    switch (i) {
    case 0: r = v, g = p + n, b = p; break;
    case 1: r = v - n, g = v, b = p; break;
    case 2: r = p, g = v, b = p + n; break;
    case 3: r = p, g = v - n, b = v; break;
    case 4: r = p + n, g = p, b = v; break;
    case 5: r = v, g = p, b = v - n; break;
    default: r = g = b = v; break;
    }
}

} // namespace

double FastSin(uint8_t angle) { return Trig().Sin[angle]; }
double FastCos(uint8_t angle) { return Trig().Cos[angle]; }

// ---------------------------------------------------------------- picture files

void LoadGraphicFile(TBitmap& bitmap, const std::string& fileName) {
    TMemoryStream stream(ReadWholeFile(fileName));
    uint8_t head[4];
    stream.ReadBuffer(head, 4);
    // The codecs read their own signature, so the stream goes back to the start after the peek.
    stream.Seek(0);
    if (head[0] == 0x89 && head[1] == 'P' && head[2] == 'N' && head[3] == 'G') ReadPng(bitmap, stream);
    else if (std::memcmp(head, "XYZ1", 4) == 0) ReadXyz(bitmap, stream);
    else ReadBmp(bitmap, stream);
    // The codecs accept pictures with a side of zero; here they are refused, so a normal return
    // means there are pixels.
    if (bitmap.Empty()) throw EInvalidGraphic(kBitmapEmpty);
}

void SaveGraphicFile(const TBitmap& bitmap, const std::string& fileName) {
    std::string ext;
    // Searching for the slash as well keeps a dot in a folder name from counting: "a.b/pic" has no
    // extension and is saved as BMP.
    size_t dot = fileName.find_last_of("./");
    if (dot != std::string::npos && fileName[dot] == '.') ext = fileName.substr(dot);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (ext == ".png") SavePngFile(bitmap, fileName);
    else if (ext == ".xyz") SaveXyzFile(bitmap, fileName);
    else SaveBmpFile(bitmap, fileName);
}

// ---------------------------------------------------------------- clipping

void ClipAxis(int& pos, int& partnerPos, int& length, int limit) {
    if (pos < 0) {
        length += pos;
        partnerPos -= pos;
        pos = 0;
    }
    if (pos + length > limit) length = limit - pos;
}

void ClipCopy(int& srcX, int& srcY, int& dstX, int& dstY, int& width, int& height, int srcWidth, int srcHeight,
              int dstWidth, int dstHeight) {
    ClipAxis(srcX, dstX, width, srcWidth);
    ClipAxis(srcY, dstY, height, srcHeight);
    // Clipping the target moves the source start forward by as much as it shortens the run, so the
    // source end found above stays inside the source.
    ClipAxis(dstX, srcX, width, dstWidth);
    ClipAxis(dstY, srcY, height, dstHeight);
}

// Like ClipAxis for runs of different length: the partner is cut in proportion. Position -2,
// length 8 against a partner of 16 at 0 become position 0, length 6 and a partner of 12 at 4. The
// products are 64-bit to avoid overflow.
void ClipScaledAxis(int& pos, int& partnerPos, int& length, int limit, int& partnerLength) {
    if (pos < 0) {
        const int old = length;
        length += pos;
        // A run wholly in front of the area is left with a length of zero or less, which also
        // avoids dividing by it; callers drop such runs.
        if (length > 0) {
            partnerLength = int(int64_t(partnerLength) * length / old);
            partnerPos -= int(int64_t(pos) * partnerLength / length);
            pos = 0;
        }
    }
    if (pos + length > limit) {
        const int old = length;
        length = limit - pos;
        // An empty run lying past the limit stays empty (and has no ratio to keep).
        if (old <= 0) return;
        partnerLength = int(int64_t(partnerLength) * length / old);
        // A visible remainder keeps at least one partner pixel when the division rounds down to
        // nothing.
        if (partnerLength == 0) partnerLength = 1;
    }
}

void ClipScaledCopy(int& srcX, int& srcY, int& srcW, int& srcH, int& dstX, int& dstY, int& dstW, int& dstH,
                    int srcWidth, int srcHeight, int dstWidth, int dstHeight) {
    ClipScaledAxis(srcX, dstX, srcW, srcWidth, dstW);
    ClipScaledAxis(srcY, dstY, srcH, srcHeight, dstH);
    ClipScaledAxis(dstX, srcX, dstW, dstWidth, srcW);
    ClipScaledAxis(dstY, srcY, dstH, dstHeight, srcH);
}

// ---------------------------------------------------------------- colour control

// Unlike the setters, a reset with Update rebuilds the colour table even when the
// control was neutral already.
void TCindralColorControl::Reset(bool update) {
    // A tone of 100 percent and a flash level of 0 are the values that change nothing.
    ToneRed = ToneGreen = ToneBlue = ToneGray = 100;
    FlashRed = FlashGreen = FlashBlue = FlashLevel = 0;
    if (update && FSheet) FSheet->UpdatePalette();
}

void TCindralColorControl::SetTone(int r, int g, int b, int gray, bool update) {
    // Passing the current flash values along leaves them as they are; SetFlash does the same with
    // the tone.
    SetToneAndFlash(r, g, b, gray, FlashRed, FlashGreen, FlashBlue, FlashLevel, update);
}

void TCindralColorControl::SetFlash(int r, int g, int b, int level, bool update) {
    SetToneAndFlash(ToneRed, ToneGreen, ToneBlue, ToneGray, r, g, b, level, update);
}

void TCindralColorControl::SetToneAndFlash(int r, int g, int b, int gray, int flashR, int flashG, int flashB,
                                           int flashLevel, bool update) {
    // Nothing changed means no rebuild, so repeating the same setting costs little. Values stored
    // with update false are also equal on a later identical call, so that call does not rebuild
    // the table either.
    if (r == ToneRed && g == ToneGreen && b == ToneBlue && gray == ToneGray && flashR == FlashRed &&
        flashG == FlashGreen && flashB == FlashBlue && flashLevel == FlashLevel)
        return;
    ToneRed = r, ToneGreen = g, ToneBlue = b, ToneGray = gray;
    FlashRed = flashR, FlashGreen = flashG, FlashBlue = flashB, FlashLevel = flashLevel;
    // With update false the table keeps its old colours until something else rebuilds it, which
    // lets several changes share one rebuild.
    if (update && FSheet) FSheet->UpdatePalette();
}

// ---------------------------------------------------------------- sheet

void TCindralSheet::SetSize(int width, int height) {
    // An unchanged size keeps the pixels; a new one resets them all to index 0. The limits are
    // tested before the fields change, so a refused size leaves the sheet intact.
    if (width == FWidth && height == FHeight) return;
    if (!PictureSizeAllowed(width, height)) throw EOutOfResources(kOutOfResources);
    FWidth = width;
    FHeight = height;
    FPixels.assign(size_t(width) * size_t(height), 0);
}

// Zeroes pixels, palette and colour table but keeps the size and the tone settings. The table is
// set to black directly, without applying tone or flash.
void TCindralSheet::Clear() {
    std::fill(FPixels.begin(), FPixels.end(), 0);
    Palette.fill({});
    ColorTable.fill(0);
}

void TCindralSheet::FreeBuffer() {
    // clear alone keeps the allocation; shrink_to_fit asks for it to be given back. The zero size
    // makes the next SetSize allocate again.
    FPixels.clear();
    FPixels.shrink_to_fit();
    FWidth = FHeight = 0;
}

// Rebuilds the 256 drawing colours from the palette, which itself stays unchanged, so repeated
// calls do not accumulate. The order matters: the combined tone first, then the two flashes one
// over the other, and brightness last, so that it dims the flashes too. White under neutral
// settings becomes 31, 63, 31, or 65535; at brightness 50 it becomes 15, 31, 15.
void TCindralSheet::UpdatePalette() {
    for (size_t i = 0; i < 256; ++i) {
        int r = Palette[i].Red >> 3, g = Palette[i].Green >> 2, b = Palette[i].Blue >> 3;
        ApplyTone(r, g, b, ColorControl1, ColorControl2);
        ApplyFlash(r, g, b, ColorControl1);
        ApplyFlash(r, g, b, ColorControl2);
        r = ApplyPercent(r, Brightness, 31);
        g = ApplyPercent(g, Brightness, 63);
        b = ApplyPercent(b, Brightness, 31);
        ColorTable[i] = uint16_t((r << 11) + (g << 5) + b);
    }
}

// Changes the palette itself, so successive rotations add up along with their rounding. The entry
// 200, 100, 0 has hue 30; turned by 60 it becomes 100, 200, 0. Entry 0, the transparent index, is
// left out. The colour table is rebuilt even for 0 degrees.
void TCindralSheet::RotateHue(int degrees) {
    if (degrees != 0) {
        for (size_t i = 1; i < 256; ++i) {
            TPaletteEntry& e = Palette[i];
            double h;
            int s, v;
            RgbToHsv(e.Red, e.Green, e.Blue, h, s, v);
            h = std::fmod(N(degrees + h), 360.0);
            double r, g, b;
            HsvToRgb(h, s, v, r, g, b);
            e.Red = uint8_t(N(r));
            e.Green = uint8_t(N(g));
            e.Blue = uint8_t(N(b));
        }
    }
    UpdatePalette();
}

void TCindralSheet::LoadFromBitmap(const TBitmap& bitmap, TPoint origin) {
    if (bitmap.PixelFormat() != TPixelFormat::pf8bit) throw EInvalidGraphic(kInvalidPixelFormat);
    ZEV_ASSERT(origin.X >= 0 && origin.Y >= 0);
    // With AutoSize the sheet takes the full bitmap size, even when the origin cuts off part of
    // the copied area.
    if (AutoSize) SetSize(bitmap.Width(), bitmap.Height());
    // The copy covers what both the bitmap beyond the origin and the sheet can hold. An origin
    // past the bitmap gives zero, and sheet pixels outside the copied area keep their values.
    const int columns = std::max(0, std::min(bitmap.Width() - origin.X, FWidth));
    const int rows = std::max(0, std::min(bitmap.Height() - origin.Y, FHeight));
    for (int i = 0; i < rows && columns > 0; ++i)
        std::memcpy(ScanLine(i), bitmap.ScanLine(origin.Y + i) + origin.X, size_t(columns));
    // A shorter bitmap palette replaces only its own entries; the later ones stay as they were.
    // The table is then rebuilt from the mixture.
    for (size_t i = 0; i < 256 && i < bitmap.Palette.size(); ++i) Palette[i] = bitmap.Palette[i];
    UpdatePalette();
}

// The sheet is emptied before loading, so an empty name simply clears it. With raiseErrors false a
// failure of whatever kind ends in a cleared sheet and no exception.
void TCindralSheet::LoadFromFileAt(const std::string& fileName, TPoint origin, bool raiseErrors) {
    Clear();
    if (fileName.empty()) return;
    try {
        TBitmap bitmap;
        LoadGraphicFile(bitmap, fileName);
        LoadFromBitmap(bitmap, origin);
    } catch (...) {
        if (raiseErrors) throw;
        Clear();
    }
}

void TCindralSheet::MirrorHorizontal() {
    for (int y = 0; y < FHeight; ++y) std::reverse(ScanLine(y), ScanLine(y) + FWidth);
}

// Right and Bottom are exclusive and may equal the sheet's size. An inverted rectangle is not
// detected here, so callers sort out empty ones first.
void TCindralSheet::CheckRect(const TRect& r) const {
    ZEV_ASSERT(r.Left >= 0 && r.Top >= 0 && r.Right <= FWidth && r.Bottom <= FHeight);
}

// Compares palette indexes, not colours. Different sizes are never the same, and two empty
// rectangles of equal size are the same wherever they lie, as they return before the bounds check.
bool TCindralSheet::SameContent(const TRect& a, const TRect& b) const {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    if (a.Height() <= 0 || a.Width() <= 0) return true;
    CheckRect(a);
    CheckRect(b);
    for (int i = 0; i < a.Height(); ++i)
        if (std::memcmp(ScanLine(a.Top + i) + a.Left, ScanLine(b.Top + i) + b.Left, size_t(a.Width())) != 0)
            return false;
    return true;
}

// Blank means that the rectangle holds index 0 throughout, while IsRectSolid wants no index 0 at
// all. A mixed rectangle is neither, and an empty one counts as both.
bool TCindralSheet::IsRectBlank(const TRect& r) const {
    if (r.Width() <= 0 || r.Height() <= 0) return true;
    CheckRect(r);
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (ScanLine(y)[x] != 0) return false;
    return true;
}

bool TCindralSheet::IsRectSolid(const TRect& r) const {
    if (r.Width() <= 0 || r.Height() <= 0) return true;
    CheckRect(r);
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (ScanLine(y)[x] == 0) return false;
    return true;
}

// Copies indexes from sheet to sheet without their palette, so the pixels take on this sheet's
// colours.
void TCindralSheet::Draw(int x, int y, const TRect& srcRect, const TCindralSheet& source) {
    int sx = srcRect.Left, sy = srcRect.Top, w = srcRect.Width(), h = srcRect.Height();
    ClipCopy(sx, sy, x, y, w, h, source.Width(), source.Height(), FWidth, FHeight);
    if (w <= 0 || h <= 0) return;
    for (int i = 0; i < h; ++i) {
        const uint8_t* s = source.ScanLine(sy + i) + sx;
        uint8_t* d = ScanLine(y + i) + x;
        if (source.Transparent) {
            for (int j = 0; j < w; ++j)
                if (s[j]) d[j] = s[j];
        } else {
            // memmove allows the source to be this same sheet with both runs overlapping in a row.
            std::memmove(d, s, size_t(w));
        }
    }
}

// ---------------------------------------------------------------- board

void TCindralBoard::SetSize(int width, int height) {
    if (width != FWidth || height != FHeight) {
        if (!PictureSizeAllowed(width, height)) throw EOutOfResources(kOutOfResources);
        FWidth = width;
        FHeight = height;
        // The pitch is in bytes, rounded up to a multiple of 4: width 5 needs 10 bytes and gets
        // 12. The buffer holds 16-bit pixels, hence FPitch / 2 per row.
        FPitch = ((ptrdiff_t(width) * 2 + 3) & ~ptrdiff_t(3));
        FBits.assign(size_t(FPitch / 2) * size_t(height), 0);
    }
    // Runs for an unchanged size too, so the board is black after each successful call.
    Clear();
}

void TCindralBoard::Clear() { Fill(0); }

void TCindralBoard::Fill(uint16_t colour) { std::fill(FBits.begin(), FBits.end(), colour); }

void TCindralBoard::DrawTo(const TSurface16& canvas, int x, int y) const {
    int sx = 0, sy = 0;
    int w = std::min(FWidth - x, FWidth), h = std::min(FHeight - y, FHeight);
    ClipCopy(sx, sy, x, y, w, h, FWidth, FHeight, canvas.Width, canvas.Height);
    if (w <= 0 || h <= 0) return;
    // The length doubles because pixels are two bytes; memcpy needs a canvas whose memory does not
    // overlap the board's.
    for (int i = 0; i < h; ++i) std::memcpy(canvas.ScanLine(y + i) + x, ScanLine(sy + i) + sx, size_t(w) * 2);
}

void TCindralBoard::StretchDrawTo(const TSurface16& canvas, const TRect& destRect) const {
    const int dw = destRect.Width(), dh = destRect.Height();
    if (dw <= 0 || dh <= 0 || FWidth <= 0 || FHeight <= 0) return;
    // Only the loop bounds are clipped. Sampling still counts from the unclipped rectangle, so a
    // partly hidden picture keeps its scale: a 320-pixel board on a rectangle 640 wide at -10
    // starts at column 10 * 320 / 640 = 5.
    const int x0 = std::max(destRect.Left, 0), x1 = std::min(destRect.Right, canvas.Width);
    const int y0 = std::max(destRect.Top, 0), y1 = std::min(destRect.Bottom, canvas.Height);
    for (int y = y0; y < y1; ++y) {
        const uint16_t* s = ScanLine(int(int64_t(y - destRect.Top) * FHeight / dh));
        uint16_t* d = canvas.ScanLine(y);
        for (int x = x0; x < x1; ++x) d[x] = s[int64_t(x - destRect.Left) * FWidth / dw];
    }
}

void TCindralBoard::DrawBoard(int x, int y, const TRect& srcRect, const TCindralBoard& source) {
    int sx = srcRect.Left, sy = srcRect.Top, w = srcRect.Width(), h = srcRect.Height();
    ClipCopy(sx, sy, x, y, w, h, source.Width(), source.Height(), FWidth, FHeight);
    if (w <= 0 || h <= 0) return;
    for (int i = 0; i < h; ++i) std::memmove(ScanLine(y + i) + x, source.ScanLine(sy + i) + sx, size_t(w) * 2);
}

// The board's brightness is written into the sheet, which is why drawing takes it non-const. The
// table is rebuilt only on a difference, so a sheet that alternates between boards of unequal
// brightness is rebuilt at each switch.
void TCindralBoard::TakeBrightness(TCindralSheet& sheet) const {
    if (sheet.Brightness != Brightness) {
        sheet.Brightness = Brightness;
        sheet.UpdatePalette();
    }
}

void TCindralBoard::DrawSheet(int x, int y, const TRect& srcRect, TCindralSheet& sheet) {
    int sx = srcRect.Left, sy = srcRect.Top, w = srcRect.Width(), h = srcRect.Height();
    ClipCopy(sx, sy, x, y, w, h, sheet.Width(), sheet.Height(), FWidth, FHeight);
    if (w <= 0 || h <= 0) return;
    // Comes after clipping, so an invisible sheet costs no rebuild, and before the pixels are
    // drawn, so they use the new colours.
    TakeBrightness(sheet);
    const TPixelWriter put{sheet.ColorTable.data(), sheet.Transparent, sheet.Opacity};
    for (int i = 0; i < h; ++i) {
        const uint8_t* s = sheet.ScanLine(sy + i) + sx;
        uint16_t* d = ScanLine(y + i) + x;
        // Opaque drawing without transparency needs no test per pixel and goes straight through
        // the table.
        if (put.Opacity >= 255 && !put.Transparent) {
            for (int j = 0; j < w; ++j) d[j] = put.Table[s[j]];
        } else {
            for (int j = 0; j < w; ++j) put(d[j], s[j]);
        }
    }
}

void TCindralBoard::StretchDrawSheet(const TRect& destRect, TCindralSheet& sheet, const TRect& srcRect) {
    // Equal sizes need no scaling, so the plain copy with its fast path is used.
    if (destRect.Width() == srcRect.Width() && destRect.Height() == srcRect.Height()) {
        DrawSheet(destRect.Left, destRect.Top, srcRect, sheet);
        return;
    }
    if (destRect.Width() <= 0 || destRect.Height() <= 0 || srcRect.Width() <= 0 || srcRect.Height() <= 0) return;
    int sx = srcRect.Left, sy = srcRect.Top, sw = srcRect.Width(), sh = srcRect.Height();
    int dx = destRect.Left, dy = destRect.Top, dw = destRect.Width(), dh = destRect.Height();
    // The clipped target bounds the loops below, while the clipped source only tells whether
    // anything is left to draw.
    ClipScaledCopy(sx, sy, sw, sh, dx, dy, dw, dh, sheet.Width(), sheet.Height(), FWidth, FHeight);
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    TakeBrightness(sheet);

    // Source column and row of each clipped destination column and row, sampled on
    // the unclipped rectangles. A sample that falls outside the sheet (possible
    // through rounding at a clipped left or top edge) is not drawn.
    const int64_t fullSW = srcRect.Width(), fullSH = srcRect.Height();
    const int64_t fullDW = destRect.Width(), fullDH = destRect.Height();
    std::vector<int> columns, rows;
    // The source columns are the same for every row, so they are worked out once, one entry per
    // target column; -1 marks a column to skip.
    for (int x = std::max(dx, 0); x < std::min(dx + dw, FWidth); ++x) {
        int64_t s = srcRect.Left + int64_t(x - destRect.Left) * fullSW / fullDW;
        columns.push_back(s >= 0 && s < sheet.Width() ? int(s) : -1);
    }
    const TPixelWriter put{sheet.ColorTable.data(), sheet.Transparent, sheet.Opacity};
    const int firstX = std::max(dx, 0);
    for (int y = std::max(dy, 0); y < std::min(dy + dh, FHeight); ++y) {
        int64_t s = srcRect.Top + int64_t(y - destRect.Top) * fullSH / fullDH;
        if (s < 0 || s >= sheet.Height()) continue;
        const uint8_t* src = sheet.ScanLine(int(s));
        uint16_t* d = ScanLine(y) + firstX;
        for (size_t j = 0; j < columns.size(); ++j)
            if (columns[j] >= 0) put(d[j], src[columns[j]]);
    }
}

// Centres the picture on the given point. Half sizes 16 at zoom 1.5 around 100 give edges 76 and
// 124. Each edge is rounded on its own, halves to even: half size 5 gives 92.5 and 107.5, which
// become 92 and 108.
void TCindralBoard::DrawSheetZoomed(int centerX, int centerY, TCindralSheet& sheet, const TRect& srcRect, int halfWidth,
                                    int halfHeight, double zoom) {
    const int left = int(N(centerX - zoom * halfWidth)), top = int(N(centerY - zoom * halfHeight));
    // At zoom 1 the half sizes only fix the corner; the drawn size is that of srcRect.
    if (zoom == 1.0) {
        DrawSheet(left, top, srcRect, sheet);
        return;
    }
    StretchDrawSheet({left, top, int(N(centerX + zoom * halfWidth)), int(N(centerY + zoom * halfHeight))}, sheet,
                     srcRect);
}

} // namespace zev
