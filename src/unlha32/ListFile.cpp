/*
 * Reads the whole file into memory, then cuts it at line feeds and converts each line to UTF-8 on
 * its own, carrying the current base folder from line to line, so entry order matters.
 */
#include "unlha32/ListFile.h"

#include "unlha32/CodePage.h"
#include "unlha32/FileIo.h"
#include "unlha32/UnlhaResult.h"

namespace zev::unlha {

std::vector<TListEntry> ParseListFile(const std::string& text) {
    std::vector<TListEntry> entries;
    std::string base;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::string utf8;
        if (!Cp936ToUtf8(line, utf8))
            throw EUnlhaError(UNLHA_LIST_UNREADABLE, "list file line is not code page 936 text");
        // The base stays in force until the next quoted line, and "" sets it back to the current
        // folder. A lone quote mark is too short to be a pair and is kept as a name.
        if (utf8.size() >= 2 && utf8.front() == '"' && utf8.back() == '"') {
            base = utf8.substr(1, utf8.size() - 2);
        } else {
            entries.push_back({base, utf8});
        }
    }
    return entries;
}

std::vector<TListEntry> ReadListFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!ReadWholeFile(path, bytes, error))
        throw EUnlhaError(UNLHA_LIST_UNREADABLE, "cannot read list file " + path + ": " + error);
    return ParseListFile(std::string(bytes.begin(), bytes.end()));
}

} // namespace zev::unlha
