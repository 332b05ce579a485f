// The 16-bit RGB555 drawing surface: row sizes, sizing rules, row access and the
// state after a size that cannot be had.
#include "ZEV_RT/HighColorDIB.h"

#include <gtest/gtest.h>

using namespace zev;

TEST(HighColorDIB, RowBytesArePaddedToFourBytes) {
    // At two bytes a pixel, a width of 3 needs 6 bytes and is padded to 8, while an even width
    // such as 640 needs no padding.
    const int table[][2] = {{1, 4}, {2, 4}, {3, 8}, {4, 8}, {5, 12}, {640, 1280}};
    for (auto& row : table) EXPECT_EQ(THighColorDIB::RowBytesOf(row[0]), row[1]) << row[0];
    THighColorDIB dib;
    dib.SetSize(3, 2);
    EXPECT_EQ(dib.RowBytes(), 8);
    // The cast makes the difference count bytes, not pixels; its positive sign also pins row 1
    // after row 0 in memory.
    EXPECT_EQ(reinterpret_cast<uint8_t*>(dib.ScanLine(1)) - reinterpret_cast<uint8_t*>(dib.ScanLine(0)), 8);
    // Red sits in bits 10 to 14 and blue in the lowest five: 31 * 1024 + 1 = 0x7C01.
    EXPECT_EQ(Rgb555(31, 0, 1), 0x7C01);
}

TEST(HighColorDIB, SizingKeepsOrDropsThePixels) {
    THighColorDIB dib;
    dib.SetSize(4, 3);
    dib.ScanLine(2)[3] = 0x1234;
    dib.SetSize(4, 3); // same size: the pixels stay
    EXPECT_EQ(dib.ScanLine(2)[3], 0x1234);
    dib.Clear();
    EXPECT_EQ(dib.ScanLine(2)[3], 0);

    dib.SetSize(0, 10); // zero area: no pixels
    EXPECT_FALSE(dib.HasImage());
    // An empty size is still remembered, unlike a failed one, which resets both dimensions to 0.
    EXPECT_EQ(dib.Height(), 10);
    EXPECT_THROW(dib.ScanLine(0), EInvalidGraphicOperation);
    dib.Clear();
}

TEST(HighColorDIB, RowsOutsideThePictureRaise) {
    THighColorDIB dib;
    dib.SetSize(2, 5);
    // With height 5 the valid rows are 0 to 4, so 5 is the first one past the end.
    for (int row : {-1, 5, 1000}) {
        try {
            dib.ScanLine(row);
            ADD_FAILURE() << row;
        } catch (const EInvalidGraphicOperation& e) {
            EXPECT_STREQ(e.what(), "扫描线索引超出范围");
        }
    }
    EXPECT_NO_THROW(dib.ScanLine(4));
}

TEST(HighColorDIB, AFailedSizeLeavesAnEmptyObject) {
    THighColorDIB dib;
    dib.SetSize(8, 8);
    try {
        // Rows of 200000 bytes times 100000 rows come to 20 billion bytes, more than 32 bits can
        // count.
        dib.SetSize(100000, 100000);
        ADD_FAILURE();
    } catch (const EOutOfResources& e) {
        EXPECT_STREQ(e.what(), "没有足够的系统资源");
    }
    EXPECT_FALSE(dib.HasImage());
    EXPECT_EQ(dib.Width(), 0);
    EXPECT_EQ(dib.Height(), 0);
    EXPECT_THROW(dib.ScanLine(0), EInvalidGraphicOperation);
    dib.Clear(); // nothing to clear, nothing addressed
    // The failure is not permanent: the same object can be sized and written again.
    dib.SetSize(8, 8);
    EXPECT_NO_THROW(dib.ScanLine(7)[7] = 1);
}
