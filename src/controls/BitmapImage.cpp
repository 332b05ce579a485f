/*
 * Copies a bitmap pixel by pixel into a QImage with its own memory: indexed formats keep their
 * indices and get a colour table, the others become 32-bit RGB.
 */
#include "controls/BitmapImage.h"

#include "ZEV_RT/CindralBitmap.h"

namespace zev {

QImage BitmapToImage(const TBitmap& bitmap) {
    if (bitmap.Empty()) return QImage();
    const int w = bitmap.Width(), h = bitmap.Height();
    if (IsIndexed(bitmap.PixelFormat())) {
        QImage image(w, h, QImage::Format_Indexed8);
        // With 256 entries, every value a row byte can hold has a colour, however short the
        // palette is.
        QList<QRgb> table(256, qRgb(0, 0, 0));
        for (size_t i = 0; i < bitmap.Palette.size() && i < 256; ++i) {
            const TPaletteEntry& e = bitmap.Palette[i];
            table[qsizetype(i)] = qRgb(e.Red, e.Green, e.Blue);
        }
        image.setColorTable(table);
        for (int y = 0; y < h; ++y) {
            uchar* row = image.scanLine(y);
            for (int x = 0; x < w; ++x) row[x] = uchar(bitmap.PixelIndex(x, y));
        }
        return image;
    }
    // Bytes per source pixel; at 32 bits the fourth byte is skipped, and qRgb makes the pixel
    // opaque.
    const int step = bitmap.PixelFormat() == TPixelFormat::pf32bit ? 4 : 3;
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const uint8_t* src = bitmap.ScanLine(y);
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x, src += step) row[x] = qRgb(src[2], src[1], src[0]);
    }
    return image;
}

} // namespace zev
