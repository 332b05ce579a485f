#pragma once
// Help topics. Each window opens its own topic number; the topic's page is the
// file "<topic>.html" in the folder "help" beside the program, opened in the
// desktop's browser. When the page is not there an information box says that no
// help is installed; when the desktop cannot open it (no browser) an error box
// names the page. Tests install a handler that records the topics.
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

// The text of the box shown when the desktop cannot open a page; the page's path
// follows on the next line.
extern const char* const kCannotOpenHelpText;

// The real help: opens the topic's page, or shows the information box, or the
// error box naming the page that could not be opened.
void OpenHelpTopic(int topic);

// How a page reaches the desktop; answers whether it was opened (the desktop's
// opener by default; an empty opener restores it). Answers the previous one.
using THelpPageOpener = std::function<bool(const QString& page)>;
THelpPageOpener SetHelpPageOpener(THelpPageOpener opener);

// The help folder: "help/" beside the program unless another was set (tests);
// an empty path returns to that default.
QString HelpFolder();
void SetHelpFolder(const QString& folder);
// The page of a topic in the help folder; topic 0 is the contents, "index.html".
QString HelpPage(int topic);

} // namespace zev
