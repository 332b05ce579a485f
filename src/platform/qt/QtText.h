#pragma once
// Conversions at the window boundary: model strings hold code page 936 bytes,
// windows show QString.
#include <QString>

#include <string>
#include <string_view>

namespace zev {

// Code page 936 bytes -> window text.
QString FromCp936(std::string_view cp936);
// Window text -> code page 936 bytes (characters without a code page 936 form become "?").
std::string ToCp936(const QString& text);
// The number of code page 936 bytes the text takes (byte limits of text fields count these).
int Cp936Length(const QString& text);
// UTF-8 source text (captions, messages) -> window text.
inline QString Utf8(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

} // namespace zev
