/*
 * Turns a command line into a TUnlhaCommand for adding ('a') or extracting ('x'). Tokenize first
 * splits the text and resolves quotes, then ParseCommandLine reads the tokens in fixed order:
 * verb, switches, archive, and then the target folder or the names to add. Errors leave through
 * Bad as UNLHA_BAD_COMMAND.
 */
#include "unlha32/CommandLine.h"

#include "unlha32/UnlhaResult.h"

#include <cctype>

namespace zev::unlha {

namespace {

[[noreturn]] void Bad(const std::string& what) { throw EUnlhaError(UNLHA_BAD_COMMAND, what); }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::vector<std::string> Tokenize(const std::string& line) {
    std::vector<std::string> tokens;
    size_t i = 0;
    const size_t n = line.size();
    while (true) {
        while (i < n && IsBlank(line[i])) ++i;
        if (i >= n) break;
        std::string token;
        // The quoted form @"my list" goes through the normal path below, so more tokens may follow
        // it. Here, @my list.txt becomes one token, blanks included.
        if (line[i] == '@' && i + 1 < n && line[i + 1] != '"') {
            // An unquoted list file name takes the rest of the line.
            size_t end = n;
            while (end > i && IsBlank(line[end - 1])) --end;
            tokens.push_back(line.substr(i, end - i));
            break;
        }
        bool quoted = false;
        // Quotes may open inside a token and are dropped: a"b c"d gives ab cd, and "" gives an
        // empty token.
        while (i < n && (quoted || !IsBlank(line[i]))) {
            if (line[i] == '"') {
                quoted = !quoted;
            } else {
                token += line[i];
            }
            ++i;
        }
        if (quoted) Bad("unterminated quote in the command line");
        tokens.push_back(std::move(token));
    }
    return tokens;
}

} // namespace

TUnlhaCommand ParseCommandLine(const std::string& line) {
    const std::vector<std::string> tokens = Tokenize(line);
    if (tokens.empty()) Bad("no command given");
    TUnlhaCommand cmd;
    const std::string& verb = tokens[0];
    if (verb.size() != 1 || (std::tolower(static_cast<unsigned char>(verb[0])) != 'a' &&
                             std::tolower(static_cast<unsigned char>(verb[0])) != 'x'))
        Bad("unknown command \"" + verb + "\"");
    cmd.Command = static_cast<char>(std::tolower(static_cast<unsigned char>(verb[0])));

    size_t i = 1;
    // Switches end at the first token without a leading '-', so a later name such as -file is not
    // taken for one.
    for (; i < tokens.size() && !tokens[i].empty() && tokens[i][0] == '-'; ++i) {
        const std::string& s = tokens[i];
        if (s == "-+") continue; // accepted, no effect
        // Both switches belong to 'a'; with 'x' they are refused as unknown.
        if (cmd.Command == 'a' && s == "-r2") {
            cmd.Recursive = true;
        } else if (cmd.Command == 'a' && s == "-d") {
            cmd.StoreFolders = true;
        } else {
            Bad("unknown switch \"" + s + "\"");
        }
    }
    if (i >= tokens.size() || tokens[i].empty()) Bad("no archive given");
    cmd.Archive = tokens[i++];

    if (cmd.Command == 'x') {
        if (i >= tokens.size() || tokens[i].empty()) Bad("no target folder given");
        cmd.Target = tokens[i++];
        // Extraction takes no member names, so a target folder with blanks must be quoted.
        if (i < tokens.size()) Bad("unexpected \"" + tokens[i] + "\" after the target folder");
        return cmd;
    }
    for (; i < tokens.size(); ++i) {
        const std::string& s = tokens[i];
        if (!s.empty() && s[0] == '@') {
            if (s.size() == 1) Bad("no list file after @");
            cmd.ListFiles.push_back(s.substr(1));
        } else if (!s.empty()) {
            // Empty quoted tokens are skipped, so a command with nothing else to add fails below.
            cmd.Names.push_back(s);
        }
    }
    if (cmd.ListFiles.empty() && cmd.Names.empty()) Bad("nothing to add");
    return cmd;
}

} // namespace zev::unlha
