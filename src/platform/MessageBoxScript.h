#pragma once
// The answer file of a started program: when $ZEV_MESSAGEBOX_SCRIPT names a file,
// the program's boxes are not shown but answered from it, one answer per line in
// the order the boxes come: "OK", "Cancel", "Yes", "No" or a button's number;
// blank lines and lines beginning with '#' are skipped. Once the answers are used
// up (or the file cannot be read) a box gets its default answer. When
// $ZEV_MESSAGEBOX_LOG names a file, every box is appended to it as one line:
// caption, text and answer, separated by tabs. Test runs start the editor, the
// installer and the uninstaller this way.
#include "platform/MessageBox.h"

#include <deque>
#include <string>

namespace zev {

class TMessageBoxScript : public IMessageBoxPresenter {
public:
    TMessageBoxScript(const std::string& scriptPath, std::string logPath);
    int Show(const TMessageBoxRequest& request) override;

private:
    std::deque<int> FAnswers;
    std::string FLogPath;
};

// The answer number of one line of a script; 0 for a line that names no answer.
int MessageBoxScriptAnswer(const std::string& line);

// The presenter of $ZEV_MESSAGEBOX_SCRIPT (made once, for the program's whole
// run), or null when the variable is not set.
IMessageBoxPresenter* MessageBoxScriptFromEnvironment();

} // namespace zev
