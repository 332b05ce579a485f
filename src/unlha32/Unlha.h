#pragma once
// The archiver behind the library entry Unlha: parses the command line, runs the
// command and answers a result code with a message.
#include <string>

namespace zev::unlha {

// The start of a report line that names a member left out of an archive: a link
// whose target lies outside the folder its entry was named from.
inline constexpr const char* kLeftOutLine = "left out: ";

// Runs one command line; answers UNLHA_OK or a failure code (TUnlhaCode), and in
// message a one-line UTF-8 report, followed for the a command by a line
// kLeftOutLine + member path for each link left out. Never throws.
int RunUnlha(const std::string& commandLine, std::string& message);

// Copies message into out as NUL-terminated text cut to size - 1 bytes (never in
// the middle of a UTF-8 character); does nothing when out is null or size is 0.
void CopyMessage(const std::string& message, char* out, unsigned long size);

} // namespace zev::unlha
