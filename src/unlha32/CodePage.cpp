#include "unlha32/CodePage.h"

#include <cerrno>
#include <iconv.h>

namespace zev::unlha {

namespace {

bool Convert(const char* to, const char* from, std::string_view in, std::string& out) {
    out.clear();
    bool ascii = true;
    for (unsigned char c : in) ascii = ascii && c < 0x80;
    if (ascii) {  // both encodings agree on ASCII
        out.assign(in);
        return true;
    }
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    std::string buffer(in.size() * 4 + 16, '\0');
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char* dst = buffer.data();
    size_t dstLeft = buffer.size();
    const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    const bool ok = r != static_cast<size_t>(-1) && srcLeft == 0 &&
                    iconv(cd, nullptr, nullptr, &dst, &dstLeft) != static_cast<size_t>(-1);
    iconv_close(cd);
    if (!ok) return false;
    out.assign(buffer.data(), buffer.size() - dstLeft);
    return true;
}

} // namespace

bool Cp936ToUtf8(std::string_view in, std::string& out) { return Convert("UTF-8", "CP936", in, out); }
bool Utf8ToCp936(std::string_view in, std::string& out) { return Convert("CP936", "UTF-8", in, out); }

} // namespace zev::unlha
