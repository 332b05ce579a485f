#pragma once
// Shows a picture of ours in a window: a TBitmap (1, 4 or 8 bits with a palette,
// or 24 / 32 bits of blue, green, red) as a QImage. Palette entries the bitmap
// lacks show black.
#include <QImage>

namespace zev {

class TBitmap;

// An empty bitmap gives a null image.
QImage BitmapToImage(const TBitmap& bitmap);

} // namespace zev
