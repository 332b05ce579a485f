#include "base/Iconv.h"

#include <gtest/gtest.h>

using zev::base::TIconv;

// Without a handler any unconvertible input fails the text; with one, each bad
// unit becomes the replacement and the rest is converted.
TEST(Iconv, StrictAndReplacingConversions) {
    TIconv toCp936("CP936", "UTF-8");
    ASSERT_TRUE(toCp936.Valid());
    std::string out;
    EXPECT_TRUE(toCp936.Convert("A\xE4\xB8\xAD", out)); // "A中"
    EXPECT_EQ(out, "A\xD6\xD0");
    out.clear();
    EXPECT_FALSE(toCp936.Convert("A\xFF"
                                 "B",
                                 out));
    out.clear();
    EXPECT_TRUE(toCp936.Convert("A\xFF"
                                "B",
                                out, [](std::string_view) -> size_t { return 1; }));
    EXPECT_EQ(out, "A?B");
    out.clear();
    EXPECT_TRUE(toCp936.Convert("A\xE4\xB8", out, [](std::string_view) -> size_t { return 1; })); // cut short
    EXPECT_EQ(out, "A?");
    out.clear();
    EXPECT_FALSE(toCp936.Convert("A\xE4\xB8", out));
    EXPECT_FALSE(TIconv("NO-SUCH-CODE", "UTF-8").Valid());
}
