#pragma once
// Conversion between the code page 936 bytes archives and list files hold and
// the UTF-8 names of the Linux file system.
#include <string>
#include <string_view>

namespace zev::unlha {

// Answer false when the text cannot be converted (invalid or unrepresentable bytes).
bool Cp936ToUtf8(std::string_view in, std::string& out);
bool Utf8ToCp936(std::string_view in, std::string& out);

} // namespace zev::unlha
