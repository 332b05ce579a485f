/*
 * Formats numbers by hand and looks up converted words for the command texts. The three number
 * functions share one digit routine and differ only in what they put before the digits; they
 * append to the string and never clear it.
 */
#include "events/core/EvCmdTextParts.h"

namespace zev {

namespace {

// The digits of |value| (computed without overflow for any 64-bit value) into buf's end.
char* Digits(char* end, int64_t value) {
    // Negating in unsigned arithmetic is defined even for the lowest 64-bit value.
    uint64_t u = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    // Runs at least once, so 0 gives "0".
    do {
        *--end = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u);
    return end;
}

} // namespace

void AppendDec(std::string& out, int64_t value) {
    // 64 bits need at most 20 digits.
    char buf[24];
    char* first = Digits(buf + sizeof buf, value);
    if (value < 0) out.push_back('-');
    out.append(first, buf + sizeof buf);
}

void AppendZeroPadded(std::string& out, int64_t value, int digits) {
    char buf[24];
    char* first = Digits(buf + sizeof buf, value);
    if (value < 0) out.push_back('-');
    // The sign is not counted: -5 with 3 digits gives "-005".
    for (long n = (buf + sizeof buf) - first; n < digits; ++n) out.push_back('0');
    out.append(first, buf + sizeof buf);
}

void AppendBlankPadded(std::string& out, int64_t value, int width) {
    char buf[24];
    char* first = Digits(buf + sizeof buf, value);
    // Here the sign counts: -5 with width 4 gives "  -5".
    long length = (buf + sizeof buf) - first + (value < 0 ? 1 : 0);
    for (; length < width; ++length) out.push_back(' ');
    if (value < 0) out.push_back('-');
    out.append(first, buf + sizeof buf);
}

TWords::TWords(int32_t base, std::initializer_list<const char*> utf8) : FBase(base) {
    FWords.reserve(utf8.size());
    for (const char* w : utf8) FWords.push_back(Utf8ToCp936(w));
}

const std::string& TWords::Of(int64_t value) const {
    static const std::string kNone;
    int64_t i = value - FBase;
    // Subtracting in 64 bits keeps extreme values from wrapping into the list.
    if (i < 0 || i >= static_cast<int64_t>(FWords.size())) return kNone;
    return FWords[static_cast<size_t>(i)];
}

} // namespace zev
