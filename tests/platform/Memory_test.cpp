#include "platform/Memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <malloc.h>

using namespace zev;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizedHeap = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitizedHeap = true;
#else
constexpr bool kSanitizedHeap = false;
#endif
#else
constexpr bool kSanitizedHeap = false;
#endif

// A block of a few megabytes, written through so that its pages are really used.
void* UsedBlock(size_t size) {
    void* block = std::malloc(size);
    if (block) std::memset(block, 0x5A, size);
    return block;
}

} // namespace

TEST(KeepFreedHeap, CanBeCalledAgainAndAllocationGoesOn) {
    const bool first = KeepFreedHeap();
    EXPECT_EQ(KeepFreedHeap(), first);
    void* block = UsedBlock(8 << 20);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(static_cast<unsigned char*>(block)[(8 << 20) - 1], 0x5A);
    std::free(block);
}

// What a fresh process does with a block of 4 MiB: 0 when it came from the heap (not a
// mapping of its own), stayed there when freed, and the next block of that size reused
// it; else the number of the first check that failed.
int HeapKeepsLargeBlock() {
    constexpr size_t kSize = 4 << 20;
    const struct mallinfo2 before = ::mallinfo2();
    void* block = UsedBlock(kSize);
    if (!block) return 1;
    const struct mallinfo2 held = ::mallinfo2();
    if (held.hblkhd != before.hblkhd) return 2; // a mapping of its own
    std::free(block);
    const struct mallinfo2 freed = ::mallinfo2();
    if (freed.arena != held.arena) return 3; // trimmed off the heap's top
    if (freed.fordblks < kSize) return 4;
    void* again = UsedBlock(kSize);
    if (!again) return 5;
    const size_t arena = ::mallinfo2().arena;
    std::free(again);
    return arena == held.arena ? 0 : 6; // the heap grew instead
}

// glibc adjusts its thresholds by itself as mapped blocks are freed, so earlier tests
// could have made the heap keep the block anyway: both checks run in a process of
// their own (a death test, which runs the test program again).
class KeepFreedHeapDeathTest : public testing::Test {
protected:
    void SetUp() override {
        if (kSanitizedHeap) {
            // The sanitizer's allocator ignores the settings and says so.
            EXPECT_FALSE(KeepFreedHeap());
            GTEST_SKIP() << "the sanitizer's allocator takes no heap settings";
        }
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

// Without the call, glibc gives the block a mapping of its own: the check below can
// tell the two apart.
TEST_F(KeepFreedHeapDeathTest, WithGlibcsDefaultsALargeBlockIsMapped) {
    EXPECT_EXIT(std::_Exit(HeapKeepsLargeBlock()), testing::ExitedWithCode(2), "");
}

TEST_F(KeepFreedHeapDeathTest, LargeBlocksComeFromTheHeapAndStayWhenFreed) {
    EXPECT_EXIT(std::_Exit(KeepFreedHeap() ? HeapKeepsLargeBlock() : 10), testing::ExitedWithCode(0), "");
}
