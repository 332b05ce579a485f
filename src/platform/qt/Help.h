#pragma once
// Help topics. Each window opens its own topic number; the topic's page is the
// file "<topic>.html" in the folder "help" beside the program, opened in the
// desktop's browser. When the page is not there an information box says that no
// help is installed. Tests install a handler that records the topics.
#include <QString>

#include <functional>

namespace zev {

// The text of the box shown when a topic's page is missing.
extern const char* const kNoHelpInstalledText;

// Opens the topic through the handler in force (the real help by default).
void ShowHelp(int topic);

using THelpHandler = std::function<void(int topic)>;
// Installs a handler and answers the previous one; an empty handler restores the
// real help.
THelpHandler SetHelpHandler(THelpHandler handler);

// The real help: opens the topic's page, or shows the information box.
void OpenHelpTopic(int topic);

// The help folder: "help/" beside the program unless another was set (tests);
// an empty path returns to that default.
QString HelpFolder();
void SetHelpFolder(const QString& folder);
// The page of a topic in the help folder; topic 0 is the contents, "index.html".
QString HelpPage(int topic);

} // namespace zev
