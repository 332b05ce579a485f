#include "unlha32/CodePage.h"

#include "base/Iconv.h"

namespace zev::unlha {

namespace {

// Strict conversion: any byte that cannot be converted fails the whole text.
bool Convert(base::TIconv& conv, std::string_view in, std::string& out) {
    out.clear();
    bool ascii = true;
    for (unsigned char c : in) ascii = ascii && c < 0x80;
    if (ascii) { // both encodings agree on ASCII
        out.assign(in);
        return true;
    }
    if (conv.Convert(in, out)) return true;
    out.clear();
    return false;
}

} // namespace

bool Cp936ToUtf8(std::string_view in, std::string& out) {
    thread_local base::TIconv conv("UTF-8", "CP936");
    return Convert(conv, in, out);
}

bool Utf8ToCp936(std::string_view in, std::string& out) {
    thread_local base::TIconv conv("CP936", "UTF-8");
    return Convert(conv, in, out);
}

} // namespace zev::unlha
