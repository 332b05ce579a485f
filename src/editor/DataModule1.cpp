/*
 * Loads the tool picture strip, derives a grey version of each picture and publishes the list pair
 * as the shared image list for as long as the module lives. The constructor fills both lists
 * before it publishes them, and the destructor withdraws them. The free functions at the end each
 * read one picture from the embedded resources.
 */
#include "editor/DataModule1.h"

#include "controls/SharedImages.h"

#include <QColor>
#include <QString>

namespace zev {

namespace {

constexpr QRgb kMask = 0xFFFF00FF;

QImage Resource(const char* name) { return QImage(QStringLiteral(":/editor/") + QString::fromLatin1(name)); }

} // namespace

QImage DisabledPicture(const QImage& picture) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    QImage out(source.size(), QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const QRgb p = source.pixel(x, y);
            // Halving the grey and adding 96 squeezes 0..255 into 96..223: black becomes 96 and
            // white 96 + 127 = 223.
            const int grey = 96 + qGray(p) / 2;
            out.setPixel(x, y, qAlpha(p) ? qRgb(grey, grey, grey) : qRgba(0, 0, 0, 0));
        }
    return out;
}

TDataModule1::TDataModule1() {
    ImageListEx1.LoadStrip(Resource("ToolImages.png"));
    for (int i = 0; i < ImageListEx1.Count(); ++i) {
        // Transparent pixels come back through the mask colour.
        QImage disabled(ImageListEx1.Width(), ImageListEx1.Height(), QImage::Format_RGB32);
        disabled.fill(kMask);
        const QImage grey = DisabledPicture(ImageListEx1.Image(i));
        for (int y = 0; y < grey.height(); ++y)
            for (int x = 0; x < grey.width(); ++x)
                if (qAlpha(grey.pixel(x, y))) disabled.setPixel(x, y, grey.pixel(x, y));
        // Drawn pixels are pure greys, so none can equal the magenta mask and vanish. Adding in
        // loop order keeps the index equal to the one in ImageListEx1.
        ImageListEx2.AddMasked(disabled, QColor::fromRgb(kMask));
    }
    ImageListEx1.SetDisabledImages(&ImageListEx2);
    SetSharedImageList(&ImageListEx1);
    DataModuleCreate();
}

TDataModule1::~TDataModule1() {
    // Another list may have been published since. The test leaves that one in place, and clearing
    // our own avoids a pointer to a dead member.
    if (SharedImageList() == &ImageListEx1) SetSharedImageList(nullptr);
}

QImage TreeNodeImage(int nodeType) {
    static const char* const kNames[] = {"TreeNode0.png", "TreeNode1.png", "TreeNode2.png"};
    return nodeType >= 0 && nodeType < 3 ? Resource(kNames[nodeType]) : QImage();
}

QImage PanoramaListGlyph() { return Resource("PanoramaLine.png"); }

QImage BackdropListGlyph() { return Resource("BackdropLine.png"); }

QImage PictureListGlyph() { return Resource("PictureLine.png"); }

} // namespace zev
