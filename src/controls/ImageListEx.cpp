/*
 * Cuts pictures into cells of the list's size, clears the pixels of the mask colour and paints a
 * cell by its index. LoadStrip splits a tall strip into rows and hands each to AddMasked, which
 * splits a row into columns, so indexes run left to right and then down. Draw reads the same
 * vector and builds the embossed form anew on each call.
 */
#include "controls/ImageListEx.h"

#include "platform/qt/ClassicLook.h"

#include <QPainter>

namespace zev {

namespace {

// The picture's opaque pixels painted in one colour.
QImage MaskIn(const QImage& image, QColor color) {
    QImage out(image.size(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            out.setPixel(x, y, qAlpha(image.pixel(x, y)) ? color.rgb() : qRgba(0, 0, 0, 0));
    return out;
}

} // namespace

int TImageListEx::AddMasked(const QImage& picture, QColor maskColor) {
    const int first = Count();
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    // With 16-pixel cells, a picture 40 wide gives 2 images and loses its last 8 columns; one 10
    // wide still gives 1.
    const int pieces = std::max(1, source.width() / FWidth);
    for (int k = 0; k < pieces; ++k) {
        // A missing picture cuts to a null image: only its own pixels are read.
        QImage image = source.copy(k * FWidth, 0, FWidth, FHeight);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == (maskColor.rgb() & 0xFFFFFF)) image.setPixel(x, y, 0);
        FImages.push_back(image);
    }
    return first;
}

void TImageListEx::LoadStrip(const QImage& strip) {
    Clear();
    // A height of 0 would divide by zero in the loop below; the list is left empty.
    if (FHeight <= 0) return;
    for (int k = 0; k < strip.height() / FHeight; ++k) {
        const QImage slice = strip.copy(0, k * FHeight, strip.width(), FHeight);
        AddMasked(slice, slice.pixelColor(0, FHeight - 1));
    }
}

void TImageListEx::Draw(QPainter& painter, int x, int y, int index, bool enabled) const {
    if (index < 0 || index >= Count()) return;
    if (enabled) {
        painter.drawImage(x, y, FImages[size_t(index)]);
    } else if (FDisabled) {
        // A disabled list that is too short draws nothing; the embossed form is no fallback for
        // it.
        if (index < FDisabled->Count()) painter.drawImage(x, y, FDisabled->Image(index));
    } else {
        // The highlight goes first so that the shadow copy covers it where they overlap.
        painter.drawImage(x + 1, y + 1, MaskIn(FImages[size_t(index)], SysColor(TSysColor::BtnHighlight)));
        painter.drawImage(x, y, MaskIn(FImages[size_t(index)], SysColor(TSysColor::BtnShadow)));
    }
}

} // namespace zev
