/*
 * Keeps the tag and title in two globals; only the tag is atomic, so it alone may be read during a
 * change.
 */
#include "platform/Application.h"

#include <atomic>

namespace zev {

namespace {
std::atomic<int> gTag{0};
std::string gTitle;
} // namespace

int ApplicationTag() { return gTag.load(std::memory_order_relaxed); }
void SetApplicationTag(int tag) { gTag.store(tag, std::memory_order_relaxed); }
const std::string& ApplicationTitle() { return gTitle; }
void SetApplicationTitle(const std::string& title) { gTitle = title; }

} // namespace zev
