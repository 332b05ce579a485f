// The data module's picture lists and the editor's embedded pictures: every
// index the menus and tool bars name has a picture, the embedded pictures are
// the art library's, the disabled list matches the normal one.
#include "editor/DataModule1.h"

#include "ZEV_RT/CindralBitmap.h"
#include "art/ArtLibrary.h"
#include "controls/BitmapImage.h"
#include "controls/IconListBox.h"
#include "controls/SharedImages.h"
#include "editor/SelPicture.h"

#include <gtest/gtest.h>

using namespace zev;

namespace {

bool HasOpaquePixels(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y))) return true;
    return false;
}

// The picture as a list would show it: the bottom-left colour made transparent.
QImage Masked(const QImage& picture) {
    TImageListEx list(picture.width(), picture.height());
    list.AddMasked(picture, picture.pixelColor(0, picture.height() - 1));
    return list.Image(0);
}

} // namespace

TEST(DataModule1, EveryCommandPictureIsThereAndTheDisabledListFollows) {
    // The indexes the main menu, the tool bars and the context menus name.
    std::vector<int> named;
    for (int i = 0; i <= 20; ++i) named.push_back(i);
    for (int i : {24, 26, 27, 28, 29, 30, 31, 34, 35, 36, 37, 38}) named.push_back(i);
    for (int i = 40; i <= 46; ++i) named.push_back(i);
    for (int i = 48; i <= 59; ++i) named.push_back(i);
    for (int i : {64, 65}) named.push_back(i);
    EXPECT_EQ(art::ToolImageIndexes(), named);

    TDataModule1 module;
    ASSERT_EQ(module.ImageListEx1.Count(), art::kToolImageCount);
    ASSERT_EQ(module.ImageListEx2.Count(), art::kToolImageCount);
    EXPECT_EQ(module.ImageListEx1.DisabledImages(), &module.ImageListEx2);
    EXPECT_EQ(SharedImageList(), &module.ImageListEx1);
    for (int i = 0; i < art::kToolImageCount; ++i) {
        const bool isNamed = std::find(named.begin(), named.end(), i) != named.end();
        EXPECT_EQ(HasOpaquePixels(module.ImageListEx1.Image(i)), isNamed) << i;
        // The same shape, in greys.
        const QImage& normal = module.ImageListEx1.Image(i);
        const QImage& disabled = module.ImageListEx2.Image(i);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                ASSERT_EQ(qAlpha(disabled.pixel(x, y)) != 0, qAlpha(normal.pixel(x, y)) != 0) << i;
                const QRgb p = disabled.pixel(x, y);
                if (qAlpha(p)) {
                    ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << i;
                }
            }
    }
    // The embedded strip is the art library's.
    const QImage strip = BitmapToImage(art::ToolImageStrip());
    for (int i : {0, 4, 19, 45, 65})
        EXPECT_EQ(module.ImageListEx1.Image(i), Masked(strip.copy(0, 16 * i, 16, 16))) << i;
}

TEST(DataModule1, TheSharedListIsGoneWithTheModule) {
    { TDataModule1 module; }
    EXPECT_EQ(SharedImageList(), nullptr);
}

TEST(EditorPictures, TreeNodesAndListGlyphsAreTheArtLibrarys) {
    for (int type = 0; type < 3; ++type) {
        const QImage node = TreeNodeImage(type);
        ASSERT_EQ(node.size(), QSize(16, 16)) << type;
        EXPECT_EQ(node.convertToFormat(QImage::Format_RGB32),
                  BitmapToImage(art::TreeNodePicture(type)).convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(node.pixelColor(0, 15), QColor(Qt::white));
    }
    EXPECT_TRUE(TreeNodeImage(3).isNull());
    EXPECT_EQ(PanoramaListGlyph().convertToFormat(QImage::Format_RGB32),
              BitmapToImage(art::PanoramaLineGlyph()).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(BackdropListGlyph().size(), QSize(14, 14));
    EXPECT_EQ(PictureListGlyph().convertToFormat(QImage::Format_RGB32),
              BitmapToImage(art::PictureLineGlyph()).convertToFormat(QImage::Format_RGB32));

    TFormSelPanorama panorama;
    TFormSelBackdrop backdrop;
    EXPECT_EQ(panorama.IconListBox1->Glyph(), Masked(PanoramaListGlyph()));
    EXPECT_EQ(backdrop.IconListBox1->Glyph(), Masked(BackdropListGlyph()));
    TFormSelPicture picture;
    EXPECT_EQ(picture.IconListBox1->Glyph(), Masked(PictureListGlyph()));
}
