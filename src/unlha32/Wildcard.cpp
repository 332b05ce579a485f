/*
 * Matches names against patterns with '*' and '?', and compares names without regard to ASCII
 * case. WildcardMatch first decodes both strings into folded code points, so its loop can step by
 * whole characters; SameNameIgnoringCase works on the bytes directly.
 */
#include "unlha32/Wildcard.h"

#include <cstdint>
#include <vector>

namespace zev::unlha {

namespace {

uint32_t Fold(uint32_t c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }

// Code points of a UTF-8 string, case-folded; a byte that starts no valid
// sequence stands for itself.
std::vector<uint32_t> Decode(std::string_view s) {
    std::vector<uint32_t> out;
    size_t i = 0;
    while (i < s.size()) {
        const uint8_t b = static_cast<uint8_t>(s[i]);
        const unsigned extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        uint32_t c = b;
        bool ok = extra > 0 && i + extra < s.size();
        if (ok) {
            // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for one, two
            // or three following bytes.
            c = b & (0x3F >> extra);
            for (unsigned k = 1; k <= extra; ++k) {
                const uint8_t t = static_cast<uint8_t>(s[i + k]);
                if ((t & 0xC0) != 0x80) {
                    ok = false;
                    break;
                }
                c = (c << 6) | (t & 0x3F);
            }
        }
        if (ok) {
            i += extra + 1;
        } else {
            // Only the lead byte is consumed here; the bytes after it are decoded afresh.
            c = b;
            ++i;
        }
        out.push_back(Fold(c));
    }
    return out;
}

} // namespace

bool HasWildcards(std::string_view pattern) { return pattern.find_first_of("*?") != std::string_view::npos; }

bool WildcardMatch(std::string_view pattern, std::string_view name) {
    const std::vector<uint32_t> p = Decode(pattern), s = Decode(name);
    size_t pi = 0, si = 0, starP = SIZE_MAX, starS = 0;
    while (si < s.size()) {
        if (pi < p.size() && (p[pi] == '?' || p[pi] == s[si])) {
            ++pi;
            ++si;
        } else if (pi < p.size() && p[pi] == '*') {
            starP = pi++;
            starS = si;
        } else if (starP != SIZE_MAX) {
            // On a mismatch the last star takes one more character and matching resumes behind it.
            // "a*c" against "abcc" retries from positions 2 and 3 before it reaches the end.
            pi = starP + 1;
            si = ++starS;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    return pi == p.size();
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Comparing bytes is enough for UTF-8, since Fold leaves bytes above 'Z' alone and does not
    // change lengths.
    for (size_t i = 0; i < a.size(); ++i)
        if (Fold(static_cast<uint8_t>(a[i])) != Fold(static_cast<uint8_t>(b[i]))) return false;
    return true;
}

} // namespace zev::unlha
