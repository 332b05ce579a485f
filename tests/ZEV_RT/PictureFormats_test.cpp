// The table of picture formats the file dialogs offer.
#include "ZEV_RT/PictureFormats.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace zev;

TEST(PictureFormats, TableByExtension) {
    ASSERT_EQ(PictureFormats().size(), 3u);
    // The lookup ignores case and takes the extension with or without its leading dot; an
    // extension outside the table gives null, as gif does below.
    const TPictureFormat* png = FindPictureFormat(".PNG");
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->Extension, "png");
    EXPECT_EQ(png->Description, "Portable Network Graphics");
    const TPictureFormat* xyz = FindPictureFormat("xyz");
    ASSERT_NE(xyz, nullptr);
    EXPECT_EQ(xyz->Description, "Original Graphics Format");
    EXPECT_NE(FindPictureFormat("bmp"), nullptr);
    EXPECT_EQ(FindPictureFormat("gif"), nullptr);

    zevtest::TTempFolder dir;
    TBitmap pic(2, 1, TPixelFormat::pf8bit);
    pic.ScanLine(0)[1] = 3;
    // Save and Load of one row must belong together: palette index 3 in the second pixel has to
    // survive the trip through that format's file.
    for (const TPictureFormat& f : PictureFormats()) {
        const std::string path = (dir / ("p." + f.Extension)).string();
        f.Save(pic, path);
        TBitmap back;
        f.Load(back, path);
        EXPECT_EQ(back.ScanLine(0)[1], 3) << f.Extension;
    }
}
