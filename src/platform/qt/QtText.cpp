/*
 * Converts between QString and code page 936 by way of UTF-8; lengths count bytes, so "A中" takes
 * 3.
 */
#include "platform/qt/QtText.h"

#include "platform/Cp936.h"

namespace zev {

QString FromCp936(std::string_view cp936) { return Utf8(Cp936ToUtf8(cp936)); }

std::string ToCp936(const QString& text) { return Utf8ToCp936(text.toStdString()); }

int Cp936Length(const QString& text) { return int(Cp936ByteLength(text.toStdString())); }

} // namespace zev
