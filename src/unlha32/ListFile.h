#pragma once
// The list file of the pack command: code page 936 text, one entry per line
// (CRLF, LF tolerated). A line in double quotes sets the base folder of the
// names that follow it; every other non-empty line is a name under that base.
#include <string>
#include <vector>

namespace zev::unlha {

struct TListEntry {
    std::string Base; // UTF-8 folder path, empty for the current folder
    std::string Name; // UTF-8 name relative to Base; '*' and '?' allowed in its last part
};

// Parses list file text; raises EUnlhaError(UNLHA_LIST_UNREADABLE) when a line is not code page 936.
std::vector<TListEntry> ParseListFile(const std::string& text);
// Reads and parses the list file; raises EUnlhaError(UNLHA_LIST_UNREADABLE) when it cannot be read.
std::vector<TListEntry> ReadListFile(const std::string& path);

} // namespace zev::unlha
