#pragma once
// The command line the archiver entry takes:
//   a [switches] "<archive>" @<list file> | names...   create an archive
//   x [switches] "<archive>" "<target folder>"         extract it
// Tokens are separated by blanks; double quotes group blanks into a token and are
// removed; a backslash is an ordinary character. An unquoted @ token runs to the
// end of the line, so a list file path may hold blanks.
#include <string>
#include <vector>

namespace zev::unlha {

struct TUnlhaCommand {
    char Command = 0;          // 'a' or 'x'
    bool Recursive = false;    // -r2: folders named are taken with their contents
    bool StoreFolders = false; // -d: folders get entries of their own
    std::string Archive;
    std::string Target;                 // x: the folder to extract into
    std::vector<std::string> ListFiles; // a: list files named with @
    std::vector<std::string> Names;     // a: names given directly
};

// Raises EUnlhaError(UNLHA_BAD_COMMAND) for an unknown command or switch, a
// missing archive or target, or an unterminated quote.
TUnlhaCommand ParseCommandLine(const std::string& line);

} // namespace zev::unlha
