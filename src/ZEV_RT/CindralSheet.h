#pragma once
// 8-bit indexed sheets and the 16-bit RGB565 boards they are drawn onto.
//
// A sheet holds palette indexes and a 256-entry palette; its colour effects (two
// tones, two flashes, a brightness) are applied once per palette entry into the
// RGB565 ColorTable, never per pixel. Drawing copies ColorTable words onto a
// board, skipping index 0 while the sheet is transparent and blending while its
// opacity is below 255. Every rule is exact integer arithmetic.
#include "ZEV_RT/CindralBitmap.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zev {

struct TPoint {
    int X = 0, Y = 0;
};

// Left, top, right, bottom; right and bottom exclusive.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};
inline TRect Bounds(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

// A 16-bit surface outside the board that a board is copied onto (a window's
// backing image): Pitch is the byte distance between rows.
struct TSurface16 {
    uint16_t* Bits = nullptr;
    ptrdiff_t Pitch = 0;
    int Width = 0, Height = 0;
    uint16_t* ScanLine(int row) const {
        return reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(Bits) + row * Pitch);
    }
};

// 256-step trigonometry: entry i is sin / cos of i x pi / 128.
double FastSin(uint8_t angle);
double FastCos(uint8_t angle);

// Reads a picture by its leading bytes: 89 "PNG" as PNG, "XYZ1" as XYZ, anything
// else as a Windows bitmap. An empty result raises EInvalidGraphic "位元地图空白";
// a file shorter than four bytes EReadError.
void LoadGraphicFile(TBitmap& bitmap, const std::string& fileName);
// Writes a picture by the file's extension: ".png", ".xyz", anything else a bitmap.
void SaveGraphicFile(const TBitmap& bitmap, const std::string& fileName);

// Clipping of a copy. ClipAxis clips one axis of a copy of Length pixels at Pos
// against 0..Limit, moving the other side's position (PartnerPos) along.
void ClipAxis(int& pos, int& partnerPos, int& length, int limit);
// Clips a width x height copy from (srcX, srcY) to (dstX, dstY): source x, source y,
// destination x, destination y, in this order.
void ClipCopy(int& srcX, int& srcY, int& dstX, int& dstY, int& width, int& height, int srcWidth, int srcHeight,
              int dstWidth, int dstHeight);
// The scaled variant: the other side's length shrinks in proportion.
void ClipScaledAxis(int& pos, int& partnerPos, int& length, int limit, int& partnerLength);
void ClipScaledCopy(int& srcX, int& srcY, int& srcW, int& srcH, int& dstX, int& dstY, int& dstW, int& dstH,
                    int srcWidth, int srcHeight, int dstWidth, int dstHeight);

class TCindralSheet;

// Tone (channel and saturation percentages, 100 neutral) and flash (colour and
// level 0..31, level 0 no flash) of a sheet. A sheet has two; their tones add up
// and their flashes apply one after the other.
class TCindralColorControl {
public:
    explicit TCindralColorControl(TCindralSheet* sheet) : FSheet(sheet) {}
    void Reset(bool update);
    void SetTone(int r, int g, int b, int gray, bool update);
    void SetFlash(int r, int g, int b, int level, bool update);
    void SetToneAndFlash(int r, int g, int b, int gray, int flashR, int flashG, int flashB, int flashLevel,
                         bool update);

    int ToneRed = 100, ToneGreen = 100, ToneBlue = 100, ToneGray = 100;
    int FlashRed = 0, FlashGreen = 0, FlashBlue = 0, FlashLevel = 0;

private:
    TCindralSheet* FSheet = nullptr;
};

class TCindralSheet {
public:
    TCindralSheet() = default;
    TCindralSheet(const TCindralSheet&) = delete;
    TCindralSheet& operator=(const TCindralSheet&) = delete;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    uint8_t* Pixels() { return FPixels.data(); }
    const uint8_t* Pixels() const { return FPixels.data(); }
    uint8_t* ScanLine(int row) { return FPixels.data() + size_t(row) * size_t(FWidth); }
    const uint8_t* ScanLine(int row) const { return FPixels.data() + size_t(row) * size_t(FWidth); }
    TRect GetBounds() const { return {0, 0, FWidth, FHeight}; }

    // A new size allocates zeroed pixels; the same size keeps them.
    void SetSize(int width, int height);
    // Zeroes pixels, Palette and ColorTable; the size stays.
    void Clear();
    void FreeBuffer();
    void UpdatePalette();
    // Turns the hue of palette entries 1..255 by Degrees, then rebuilds ColorTable.
    void RotateHue(int degrees);

    // Copies an 8-bit bitmap from Origin (EInvalidGraphic "图像格式不正确" for any
    // other format), then its palette, and rebuilds ColorTable.
    void LoadFromBitmap(const TBitmap& bitmap, TPoint origin = {});
    // Clears the sheet, then loads the file from Origin. With RaiseErrors false
    // every failure is swallowed and the sheet stays cleared.
    void LoadFromFileAt(const std::string& fileName, TPoint origin, bool raiseErrors);
    void LoadFromFile(const std::string& fileName, bool raiseErrors) { LoadFromFileAt(fileName, {}, raiseErrors); }

    void MirrorHorizontal();
    bool SameContent(const TRect& a, const TRect& b) const;
    bool IsRectBlank(const TRect& r) const;
    bool IsRectSolid(const TRect& r) const;
    // Copies SrcRect of Source to (X, Y), clipped; index 0 is skipped while Source is transparent.
    void Draw(int x, int y, const TRect& srcRect, const TCindralSheet& source);

    std::array<TPaletteEntry, 256> Palette{};
    std::array<uint16_t, 256> ColorTable{};
    bool Transparent = false;
    int Opacity = 255;
    bool AutoSize = false;
    TCindralColorControl ColorControl1{this};
    TCindralColorControl ColorControl2{this};
    int Brightness = 100;

private:
    // Pixels of Rect; asserts that a non-empty Rect lies inside the sheet.
    void CheckRect(const TRect& r) const;

    int FWidth = 0, FHeight = 0;
    std::vector<uint8_t> FPixels;
};

// A 16-bit RGB565 drawing surface, rows top-down, each padded to 4 bytes.
class TCindralBoard {
public:
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // Byte distance from one row to the next.
    ptrdiff_t Pitch() const { return FPitch; }
    // A new size reallocates; in every case the board is cleared to black.
    void SetSize(int width, int height);
    void Clear();
    // Every pixel the colour.
    void Fill(uint16_t colour);
    uint16_t* FirstRow() { return FBits.data(); }
    uint16_t* ScanLine(int row) { return FBits.data() + size_t(row) * size_t(FPitch / 2); }
    const uint16_t* ScanLine(int row) const { return FBits.data() + size_t(row) * size_t(FPitch / 2); }
    // The board as a surface (for showing it in a window and for drawing on it).
    TSurface16 Surface() { return {FBits.data(), FPitch, FWidth, FHeight}; }

    // Copies the board to (X, Y) of Canvas; the extent is (Width - X) x (Height - Y)
    // from the board's top-left corner, clipped to both.
    void DrawTo(const TSurface16& canvas, int x, int y) const;
    // Copies the whole board stretched (nearest pixel) into DestRect of Canvas.
    void StretchDrawTo(const TSurface16& canvas, const TRect& destRect) const;
    // Raw copy of SrcRect of another board to (X, Y), clipped.
    void DrawBoard(int x, int y, const TRect& srcRect, const TCindralBoard& source);
    void DrawSheet(int x, int y, const TRect& srcRect, TCindralSheet& sheet);
    void StretchDrawSheet(const TRect& destRect, TCindralSheet& sheet, const TRect& srcRect);
    void DrawSheetZoomed(int centerX, int centerY, TCindralSheet& sheet, const TRect& srcRect, int halfWidth,
                         int halfHeight, double zoom);

    int Brightness = 100;

private:
    void TakeBrightness(TCindralSheet& sheet) const;

    int FWidth = 0, FHeight = 0;
    ptrdiff_t FPitch = 0;
    std::vector<uint16_t> FBits;
};

// RGB565 packing: red bits 11..15, green 5..10, blue 0..4.
constexpr uint16_t Rgb565(int r, int g, int b) { return uint16_t(r << 11 | g << 5 | b); }

} // namespace zev
