#include "controls/PictureFit.h"

#include <cstdint>
#include <cstdlib>

namespace zev {

int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    const int64_t n = int64_t(a) * b;
    const int64_t an = std::llabs(n), ac = std::llabs(int64_t(c));
    const int64_t q = (an + ac / 2) / ac;
    return int(((n < 0) != (c < 0)) ? -q : q);
}

TPicturePlace FitPreview(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0) return {};
    if (pictureWidth <= boxWidth && pictureHeight <= boxHeight)
        return {(boxWidth - pictureWidth) / 2, (boxHeight - pictureHeight) / 2, pictureWidth, pictureHeight};
    // Compare the shapes, not the picture's sides alone: a picture barely wider
    // than high can still be relatively taller than the box.
    if (int64_t(pictureWidth) * boxHeight < int64_t(pictureHeight) * boxWidth)
        return {0, 0, MulDiv(pictureWidth, boxHeight, pictureHeight), boxHeight};
    return {0, 0, boxWidth, MulDiv(pictureHeight, boxWidth, pictureWidth)};
}

} // namespace zev
