/*
 * Checks the byte layout of a window placement record and the separate decision whether a decoded
 * record may be applied. Decoding turns away input of the wrong size, while IsApplicablePlacement
 * judges the Length field and the normal rectangle of a record that did decode.
 */
#include "ZEV_RT/WindowPlacement.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace zev;
using zevtest::FromHex;

TEST(WindowPlacement, RecordBytesFollowTheTable) {
    TWindowPlacement p;
    p.ShowCmd = kShowMaximized;
    p.SetNormalRect({10, 20, 300, 200});
    p.Flags = 2;
    // The rectangle goes in as position and size but is stored as edges: 10 + 300 = 310 (0x136)
    // and 20 + 200 = 220 (0xDC).
    const TBytes bytes = EncodeWindowPlacement(p);
    EXPECT_EQ(bytes, FromHex("2C000000 02000000 03000000 FFFFFFFF FFFFFFFF FFFFFFFF FFFFFFFF"
                             "0A000000 14000000 36010000 DC000000"));
    const auto back = DecodeWindowPlacement(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, p);
    EXPECT_EQ(back->NormalRect(), (TWindowRect{10, 20, 300, 200}));
    EXPECT_TRUE(IsApplicablePlacement(*back));
}

TEST(WindowPlacement, WrongSizesLengthsAndEmptyRectanglesAreNotApplied) {
    TWindowPlacement p;
    p.SetNormalRect({-5, -7, 40, 30}); // negative positions are fine
    TBytes bytes = EncodeWindowPlacement(p);
    EXPECT_TRUE(IsApplicablePlacement(*DecodeWindowPlacement(bytes)));
    EXPECT_EQ(DecodeWindowPlacement(TBytes(bytes.begin(), bytes.begin() + 40)), std::nullopt);
    TBytes longer = bytes;
    longer.resize(48);
    EXPECT_EQ(DecodeWindowPlacement(longer), std::nullopt);
    EXPECT_EQ(DecodeWindowPlacement({}), std::nullopt);

    // A wrong Length field still decodes, because the encoded record keeps its 44 bytes; it is
    // refused only when asked whether it applies.
    TWindowPlacement wrongLength = p;
    wrongLength.Length = 40;
    EXPECT_FALSE(IsApplicablePlacement(*DecodeWindowPlacement(EncodeWindowPlacement(wrongLength))));
    TWindowPlacement empty;
    empty.SetNormalRect({100, 100, 0, 50});
    EXPECT_FALSE(IsApplicablePlacement(empty));
}
