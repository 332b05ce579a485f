#pragma once
// Code page 936 text. Model strings hold code page 936 bytes exactly as the
// project files store them; file names, registry values and window texts are
// UTF-8. Conversion happens only at those boundaries, through these helpers.
// Nothing is dropped silently: a character that cannot be converted, and a
// damaged byte sequence, both become "?".
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zev {

// Code page 936 bytes -> UTF-8.
std::string Cp936ToUtf8(std::string_view cp936);
// UTF-8 -> code page 936 bytes.
std::string Utf8ToCp936(std::string_view utf8);

// Whether the byte starts a double-byte character of code page 936.
inline bool IsCp936LeadByte(uint8_t b) { return b >= 0x81 && b <= 0xFE; }

// Length (1..4) of the well-formed UTF-8 sequence at the start of Text; 0 when
// it is damaged, cut off or Text is empty.
size_t Utf8SequenceLength(std::string_view text);

// Number of code page 936 bytes the UTF-8 text takes: text limits given in bytes
// are counted in these.
size_t Cp936ByteLength(std::string_view utf8);

// File-name comparison: case-insensitive on Unicode characters (not only ASCII),
// ordinal otherwise. Answers < 0, 0 or > 0. Damaged UTF-8 bytes compare by value.
int CompareFileNamesUtf8(std::string_view a, std::string_view b);
inline bool SameFileNameUtf8(std::string_view a, std::string_view b) { return CompareFileNamesUtf8(a, b) == 0; }

// The same for names held as code page 936 bytes: they are decoded first, never
// lower-cased byte by byte (a trail byte may be an ASCII letter).
int CompareFileNamesCp936(std::string_view a, std::string_view b);
inline bool SameFileNameCp936(std::string_view a, std::string_view b) { return CompareFileNamesCp936(a, b) == 0; }

// Equality ignoring the case of ASCII letters only, walking code page 936
// characters so that the trail byte of a double-byte character is compared exactly.
bool SameTextAsciiCp936(std::string_view a, std::string_view b);

} // namespace zev
