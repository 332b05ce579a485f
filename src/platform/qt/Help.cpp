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

namespace {
THelpHandler& Handler() {
    static THelpHandler handler;
    return handler;
}
QString& FolderOverride() {
    static QString folder;
    return folder;
}
} // namespace

void ShowHelp(int topic) {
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
    return QDir(HelpFolder()).filePath(QStringLiteral("%1.html").arg(topic));
}

void OpenHelpTopic(int topic) {
    QString page = HelpPage(topic);
    if (QFileInfo(page).isFile()) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(page));
        return;
    }
    ShowMessageBoxPort({ApplicationTitle(), kNoHelpInstalledText, MB_OK | MB_ICONINFORMATION,
                        static_cast<QWidget*>(QApplication::activeWindow())});
}

} // namespace zev
