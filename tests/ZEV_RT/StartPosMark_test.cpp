// The start-position and event marks: sizes of the four sheets, which square of
// which sheet a drawing copies, transparency of index 0, dimming and other sizes.
#include "ZEV_RT/StartPosMark.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace zev;

TEST(StartPosMark, FourSheetsOfFiveSquareMarks) {
    TStartPosMark marks;
    const int sizes[4] = {32, 16, 8, 4};
    for (int i = 0; i < 4; ++i) {
        TCindralSheet& s = marks.Sheet(i);
        EXPECT_EQ(s.Width(), sizes[i] * 5);
        EXPECT_EQ(s.Height(), sizes[i]);
        EXPECT_TRUE(s.Transparent);
        EXPECT_EQ(TStartPosMark::SheetIndexOf(sizes[i]), i);
        // The five marks differ from each other at every size.
        std::set<std::vector<uint8_t>> distinct;
        for (int k = 0; k < 5; ++k) {
            std::vector<uint8_t> pixels;
            for (int y = 0; y < sizes[i]; ++y)
                for (int x = 0; x < sizes[i]; ++x) pixels.push_back(s.ScanLine(y)[k * sizes[i] + x]);
            distinct.insert(pixels);
        }
        EXPECT_EQ(distinct.size(), 5u) << sizes[i];
    }
    EXPECT_EQ(TStartPosMark::SheetIndexOf(12), -1);
}

TEST(StartPosMark, DrawCopiesTheKindsSquareOfTheSizesSheet) {
    TStartPosMark marks;
    TCindralBoard board;
    board.SetSize(20, 20);
    marks.Draw(board, 5, 6, 8, 2, false);
    const TCindralSheet& s = marks.Sheet(2);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            uint16_t want = 0;
            if (x >= 5 && x < 13 && y >= 6 && y < 14) {
                const uint8_t p = s.ScanLine(y - 6)[16 + x - 5]; // pixels (16, 0)-(23, 7)
                want = p == 0 ? 0 : s.ColorTable[p];
            }
            ASSERT_EQ(board.ScanLine(y)[x], want) << x << "," << y;
        }
    // Index 0 is transparent: the mark's corners keep what was under them.
    EXPECT_EQ(s.ScanLine(0)[16], 0);

    TCindralBoard other;
    other.SetSize(20, 20);
    marks.Draw(other, 0, 0, 12, 0, false);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(other.ScanLine(y)[x], 0);
}

TEST(StartPosMark, DimmedMarksAreHalfTransparent) {
    TStartPosMark marks;
    TCindralBoard plain, dimmed;
    plain.SetSize(32, 32);
    dimmed.SetSize(32, 32);
    marks.Draw(plain, 0, 0, 32, 1, false);
    marks.Draw(dimmed, 0, 0, 32, 1, true);
    EXPECT_EQ(marks.Sheet(0).Opacity, 128);
    const uint16_t p = plain.ScanLine(16)[16], q = dimmed.ScanLine(16)[16];
    EXPECT_NE(p, 0);
    EXPECT_NE(q, p);
    // Blending over black halves each channel (within rounding).
    EXPECT_NEAR(q >> 11, (p >> 11) / 2, 1);
    EXPECT_NEAR((q >> 5) & 63, ((p >> 5) & 63) / 2, 1);
    marks.Draw(plain, 0, 0, 32, 1, false);
    EXPECT_EQ(marks.Sheet(0).Opacity, 255);
}
