#include "unlha32/MemberPath.h"

#include "unlha32/CodePage.h"
#include "unlha32/UnlhaResult.h"

namespace zev::unlha {

namespace {

[[noreturn]] void Unsafe(const std::string& path, const char* why) {
    throw EUnlhaError(UNLHA_UNSAFE_PATH, "unsafe member path \"" + path + "\": " + why);
}

} // namespace

std::vector<std::string> MemberComponents(const TLzhHeader& header) {
    std::string raw = header.Dir;
    if (!raw.empty() && raw.back() != '\xFF' && !header.Name.empty()) raw += '\xFF';
    raw += header.Name;
    if (raw.find('\0') != std::string::npos) Unsafe(raw.substr(0, raw.find('\0')), "it holds a NUL byte");

    // Convert piece by piece between 0xFF separators (0xFF is no code page 936
    // byte); '/' and '\' are only looked for after the conversion, where a second
    // byte of a two-byte character can no longer pass for one.
    std::string path;
    size_t start = 0;
    while (start <= raw.size()) {
        size_t end = raw.find('\xFF', start);
        if (end == std::string::npos) end = raw.size();
        std::string utf8;
        if (!Cp936ToUtf8(std::string_view(raw).substr(start, end - start), utf8))
            throw EUnlhaError(UNLHA_DAMAGED, "member name is not code page 936 text");
        path += utf8;
        if (end < raw.size()) path += '/';
        start = end + 1;
    }
    if (!path.empty() && (path[0] == '/' || path[0] == '\\')) Unsafe(path, "it is absolute");
    if (path.size() >= 2 && path[1] == ':' &&
        ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')))
        Unsafe(path, "it names a drive");

    std::vector<std::string> parts;
    std::string part;
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/' || path[i] == '\\') {
            if (part == "..") Unsafe(path, "it leaves the target folder");
            if (!part.empty() && part != ".") parts.push_back(part);
            part.clear();
        } else {
            part += path[i];
        }
    }
    if (parts.empty() && !header.IsFolder()) throw EUnlhaError(UNLHA_DAMAGED, "member without a name");
    return parts;
}

} // namespace zev::unlha
