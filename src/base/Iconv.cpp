/*
 * Runs text through an iconv descriptor in pieces of up to 1024 output bytes, appending each to
 * the result. Convert resets the descriptor first, so one object serves many calls; bad input
 * either ends the call or goes to the caller's skip function.
 */
#include "base/Iconv.h"

#include <cerrno>
#include <cstdint>
#include <iconv.h>

namespace zev::base {

namespace {

iconv_t Cd(void* cd) { return static_cast<iconv_t>(cd); }
// iconv_open reports failure as -1, not as a null pointer.
void* const kInvalid = reinterpret_cast<void*>(static_cast<intptr_t>(-1));

} // namespace

TIconv::TIconv(const char* to, const char* from) : FCd(::iconv_open(to, from)) {}

TIconv::~TIconv() {
    if (Valid()) ::iconv_close(Cd(FCd));
}

bool TIconv::Valid() const { return FCd != kInvalid; }

bool TIconv::Convert(std::string_view input, std::string& out, TSkipBad skipBad, char replacement) {
    if (!Valid()) return false;
    ::iconv(Cd(FCd), nullptr, nullptr, nullptr, nullptr); // reset the shift state
    out.reserve(out.size() + input.size() * 3 / 2 + 8);
    char buf[1024];
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    while (inLeft > 0) {
        char* dst = buf;
        size_t dstLeft = sizeof buf;
        const size_t rc = ::iconv(Cd(FCd), &in, &inLeft, &dst, &dstLeft);
        // Saved at once, since the append may allocate and change errno.
        const int error = errno;
        out.append(buf, static_cast<size_t>(dst - buf));
        // A full buffer is no failure: iconv has advanced the input, and the next round continues
        // there.
        if (rc != static_cast<size_t>(-1) || error == E2BIG) continue;
        // Text converted before the failure stays in Out.
        if (!skipBad) return false;
        if (error == EILSEQ) {
            const size_t n = skipBad(std::string_view(in, inLeft));
            if (n == 0 || n > inLeft) return false;
            in += n;
            inLeft -= n;
        } else { // EINVAL: the input ends inside a character
            inLeft = 0;
        }
        out += replacement;
        ::iconv(Cd(FCd), nullptr, nullptr, nullptr, nullptr);
    }
    char* dst = buf;
    size_t dstLeft = sizeof buf;
    // Stateful encodings may need closing bytes to return to their initial state.
    if (::iconv(Cd(FCd), nullptr, nullptr, &dst, &dstLeft) == static_cast<size_t>(-1)) return false;
    out.append(buf, static_cast<size_t>(dst - buf));
    return true;
}

} // namespace zev::base
