#pragma once
// Name matching as Windows does it for the archiver's names: '*' matches any run
// of characters, '?' exactly one character, and letters match regardless of case.
#include <string_view>

namespace zev::unlha {

bool HasWildcards(std::string_view pattern);
// Both strings are UTF-8; '?' stands for one character, not one byte.
bool WildcardMatch(std::string_view pattern, std::string_view name);
// Equality ignoring the case of ASCII letters.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

} // namespace zev::unlha
