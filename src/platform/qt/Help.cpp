/*
 * Turns a topic number into a page path and hands that page to the desktop, with a message box
 * when this cannot be done. ShowHelp calls the installed handler, or OpenHelpTopic when there is
 * none, which builds the path with HelpPage and passes it to the opener in force. Handler, opener
 * and folder override are process-wide and unlocked, each replaced through its own setter.
 */
#include "platform/qt/Help.h"

#include "platform/Application.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace zev {

const char* const kNoHelpInstalledText = "没有安装帮助文件。";
const char* const kCannotOpenHelpText = "无法打开帮助页面。";

namespace {
// Built on first use, so a setter called during static initialisation still finds a live object.
THelpHandler& Handler() {
    static THelpHandler handler;
    return handler;
}
QString& FolderOverride() {
    static QString folder;
    return folder;
}
THelpPageOpener& Opener() {
    static THelpPageOpener opener;
    return opener;
}
bool OpenPage(const QString& page) {
    if (Opener()) return Opener()(page);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}
void ShowHelpBox(const std::string& text, unsigned flags) {
    ShowMessageBoxPort({ApplicationTitle(), text, flags, static_cast<QWidget*>(QApplication::activeWindow())});
}
} // namespace

void ShowHelp(int topic) {
    // Runs a copy, so a handler may call SetHelpHandler without destroying the function it is
    // running in.
    THelpHandler handler = Handler();
    if (handler) handler(topic);
    else OpenHelpTopic(topic);
}

THelpHandler SetHelpHandler(THelpHandler handler) {
    THelpHandler old = std::move(Handler());
    Handler() = std::move(handler);
    return old;
}

QString HelpFolder() {
    if (!FolderOverride().isEmpty()) return FolderOverride();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("help"));
}

void SetHelpFolder(const QString& folder) { FolderOverride() = folder; }

QString HelpPage(int topic) {
    // Topic 0 is the contents.
    if (topic == 0) return QDir(HelpFolder()).filePath(QStringLiteral("index.html"));
    // With the program in /opt/app and no override, topic 12 gives /opt/app/help/12.html.
    return QDir(HelpFolder()).filePath(QStringLiteral("%1.html").arg(topic));
}

THelpPageOpener SetHelpPageOpener(THelpPageOpener opener) {
    THelpPageOpener old = std::move(Opener());
    Opener() = std::move(opener);
    return old;
}

void OpenHelpTopic(int topic) {
    const QString page = HelpPage(topic);
    // A directory of that name counts as missing too.
    if (!QFileInfo(page).isFile()) {
        ShowHelpBox(kNoHelpInstalledText, MB_OK | MB_ICONINFORMATION);
        return;
    }
    // Without a browser the desktop refuses the page: say so, or F1 would do nothing
    // visible.
    if (!OpenPage(page))
        ShowHelpBox(std::string(kCannotOpenHelpText) + "\n" + QDir::toNativeSeparators(page).toStdString(),
                    MB_OK | MB_ICONERROR);
}

} // namespace zev
