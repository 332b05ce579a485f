// The picture dialog with its preview, on the sample project's picture folder with a
// picture selected.
#include "ScreenRegistry.h"

#include "controls/PicDialog.h"
#include "platform/qt/QtText.h"

#include <QEventLoop>
#include <QFileSystemModel>
#include <QTimer>

using zev::TOpenPictureDialogEx;
using zevscreens::TSampleProject;

namespace {

std::unique_ptr<QWidget> PictureDialog(TSampleProject& project) {
    auto dialog = std::make_unique<TOpenPictureDialogEx>();
    const QString folder = zev::Utf8(project.Folder() + "Picture");
    const QString picture = folder + QStringLiteral("/emblem.png");
    // The file list fills from a background thread: wait for it (at most 2 s) so the
    // picture shows the listed files.
    QEventLoop loop;
    if (auto* model = dialog->findChild<QFileSystemModel*>())
        QObject::connect(model, &QFileSystemModel::directoryLoaded, &loop, &QEventLoop::quit);
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    dialog->setDirectory(folder);
    loop.exec();
    // The show step empties the preview, so the file is chosen once the dialog shows,
    // as a user would choose it.
    TOpenPictureDialogEx* shown = dialog.get();
    QTimer::singleShot(0, shown, [shown, picture] {
        shown->selectFile(picture);
        shown->SelectionChange(picture);
    });
    return dialog;
}

} // namespace

ZEV_SCREEN(TOpenPictureDialogEx, PictureDialog);
