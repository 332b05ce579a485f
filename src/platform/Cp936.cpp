#include "platform/Cp936.h"
#include "platform/FileNameKey.h"

#include "base/Iconv.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <locale.h>
#include <wctype.h>

namespace zev {

namespace {

// One conversion descriptor per direction and thread, opened on first use.
base::TIconv& Converter(base::TIconv& conv, const char* to, const char* from) {
    if (!conv.Valid()) throw Exception(std::string("Text conversion from ") + from + " to " + to + " is not available");
    return conv;
}

// Code points of UTF-8 text; a damaged byte B becomes 0xDC00 + B, so that two
// different damaged names never compare equal.
std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        size_t n = Utf8SequenceLength(s.substr(i));
        auto byte = [&](size_t k) { return static_cast<uint8_t>(s[i + k]); };
        char32_t cp;
        switch (n) {
        case 1: cp = byte(0); break;
        case 2: cp = ((byte(0) & 0x1Fu) << 6) | (byte(1) & 0x3Fu); break;
        case 3: cp = ((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu); break;
        case 4:
            cp = ((byte(0) & 0x07u) << 18) | ((byte(1) & 0x3Fu) << 12) | ((byte(2) & 0x3Fu) << 6) | (byte(3) & 0x3Fu);
            break;
        default:
            cp = 0xDC00u + byte(0);
            n = 1;
            break;
        }
        out += cp;
        i += n;
    }
    return out;
}

// Upper-case mapping of the C.UTF-8 locale: every Unicode letter, independent of
// the user's locale settings.
char32_t FoldCase(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
    static const locale_t loc = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (!loc) return c;
    return static_cast<char32_t>(::towupper_l(static_cast<wint_t>(c), loc));
}

// Text of ASCII characters only (most names) is the same in code page 936 and in
// UTF-8, so it needs no converter.
bool IsAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<uint8_t>(c) < 0x80; });
}

} // namespace

std::string Cp936ToUtf8(std::string_view cp936) {
    if (IsAscii(cp936)) return std::string(cp936);
    thread_local base::TIconv conv("UTF-8", "CP936");
    std::string out;
    Converter(conv, "UTF-8", "CP936").Convert(cp936, out, [](std::string_view rest) -> size_t {
        // A well-formed but unmapped pair is one character; any other damaged
        // byte stands alone, so that a following ASCII byte is kept.
        if (rest.size() >= 2 && IsCp936LeadByte(static_cast<uint8_t>(rest[0]))) {
            uint8_t t = static_cast<uint8_t>(rest[1]);
            if (t >= 0x40 && t <= 0xFE && t != 0x7F) return 2;
        }
        return 1;
    });
    return out;
}

std::string Utf8ToCp936(std::string_view utf8) {
    if (IsAscii(utf8)) return std::string(utf8);
    thread_local base::TIconv conv("CP936", "UTF-8");
    std::string out;
    Converter(conv, "CP936", "UTF-8").Convert(utf8, out, [](std::string_view rest) -> size_t {
        size_t n = Utf8SequenceLength(rest);
        return n ? n : 1;
    });
    return out;
}

size_t Utf8SequenceLength(std::string_view s) {
    auto b = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
    if (s.empty()) return 0;
    uint8_t c = b(0);
    size_t n;
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) n = 3;
    else if (c >= 0xF0 && c <= 0xF4) n = 4;
    else return 0;
    if (s.size() < n) return 0;
    for (size_t i = 1; i < n; ++i)
        if ((b(i) & 0xC0) != 0x80) return 0;
    return n;
}

size_t Cp936ByteLength(std::string_view utf8) { return Utf8ToCp936(utf8).size(); }

int CompareFileNamesUtf8(std::string_view a, std::string_view b) {
    std::u32string ua = DecodeUtf8(a), ub = DecodeUtf8(b);
    size_t n = std::min(ua.size(), ub.size());
    for (size_t i = 0; i < n; ++i) {
        char32_t ca = FoldCase(ua[i]), cb = FoldCase(ub[i]);
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (ua.size() == ub.size()) return 0;
    return ua.size() < ub.size() ? -1 : 1;
}

std::u32string FileNameKeyCp936(std::string_view name) {
    std::u32string key = DecodeUtf8(Cp936ToUtf8(name));
    for (char32_t& c : key) c = FoldCase(c);
    return key;
}

int CompareFileNamesCp936(std::string_view a, std::string_view b) {
    return CompareFileNamesUtf8(Cp936ToUtf8(a), Cp936ToUtf8(b));
}

bool SameTextAsciiCp936(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    size_t i = 0;
    while (i < a.size()) {
        uint8_t ca = static_cast<uint8_t>(a[i]), cb = static_cast<uint8_t>(b[i]);
        if (IsCp936LeadByte(ca)) {
            // A double-byte character (or a lone lead byte at the end) compares exactly.
            if (ca != cb) return false;
            if (i + 1 < a.size() && a[i + 1] != b[i + 1]) return false;
            i += 2;
            continue;
        }
        auto up = [](uint8_t c) { return (c >= 'a' && c <= 'z') ? static_cast<uint8_t>(c - 32) : c; };
        if (up(ca) != up(cb)) return false;
        ++i;
    }
    return true;
}

} // namespace zev
