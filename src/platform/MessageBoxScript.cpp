/*
 * Turns a script file into a queue of answer numbers at construction, then takes one from its
 * front for each box shown. The file is read once, so later edits to it have no effect. A box that
 * finds no usable entry falls back to DefaultAnswer, and the answer finally chosen goes both to
 * the log and to the caller.
 */
#include "platform/MessageBoxScript.h"

#include "platform/Environment.h"
#include "platform/Files.h"

#include <cstdio>
#include <memory>

namespace zev {

namespace {

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Tabs and line ends would break the one-line-per-box log.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return text;
}

} // namespace

int MessageBoxScriptAnswer(const std::string& line) {
    const std::string word = Trimmed(line);
    if (word == "OK") return IDOK;
    if (word == "Cancel") return IDCANCEL;
    if (word == "Yes") return IDYES;
    if (word == "No") return IDNO;
    // At most three digits pass, so std::stoi cannot overflow; "1000" gives 0, just as "ok" does.
    if (word.empty() || word.size() > 3 || word.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stoi(word);
}

TMessageBoxScript::TMessageBoxScript(const std::string& scriptPath, std::string logPath)
    : FLogPath(std::move(logPath)) {
    TBytes bytes;
    if (!TryReadWholeFile(scriptPath, bytes)) return;
    const std::string text(bytes.begin(), bytes.end());
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = Trimmed(text.substr(start, end - start));
        // A line that names no answer is queued as 0 rather than dropped, so the answers after it
        // still meet the boxes they were written for.
        if (!line.empty() && line.front() != '#') FAnswers.push_back(MessageBoxScriptAnswer(line));
        start = end + 1;
    }
}

int TMessageBoxScript::Show(const TMessageBoxRequest& request) {
    int answer = DefaultAnswer(request.Flags);
    if (!FAnswers.empty()) {
        if (FAnswers.front() != 0) answer = FAnswers.front();
        FAnswers.pop_front();
    }
    if (!FLogPath.empty()) {
        if (FILE* log = std::fopen(FLogPath.c_str(), "ab")) {
            std::fprintf(log, "%s\t%s\t%d\n", OneLine(request.Caption).c_str(), OneLine(request.Text).c_str(), answer);
            std::fclose(log);
        }
    }
    return answer;
}

IMessageBoxPresenter* MessageBoxScriptFromEnvironment() {
    // The static pointer keeps ownership, so the caller must not delete the presenter it gets.
    static std::unique_ptr<TMessageBoxScript> script;
    const std::string path = EnvOr("ZEV_MESSAGEBOX_SCRIPT");
    if (path.empty()) return nullptr;
    if (!script) script = std::make_unique<TMessageBoxScript>(path, EnvOr("ZEV_MESSAGEBOX_LOG"));
    return script.get();
}

} // namespace zev
