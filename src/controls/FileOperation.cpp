/*
 * Turns the option flags and path lists of a file operation into one call to CopyFiles, with
 * message boxes and a progress window around it. Execute fills in callbacks only for the questions
 * and reports the flags leave on, then keeps the result in FLast, which decides both the error box
 * and the answer. The callbacks hold plain pointers to the windows, so they are good only during
 * that call.
 */
#include "controls/FileOperation.h"

#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowPlace.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QWidget>

#include <memory>

namespace zev {

namespace {
std::string Quoted(const std::string& path) { return "\xE2\x80\x9C" + path + "\xE2\x80\x9D"; } // “path”
} // namespace

TFileOperation::TFileOperation(QObject* owner) : QObject(owner) {}

QWidget* TFileOperation::OwnerWindow() const {
    // window() climbs from a nested control to its top-level form, so the dialogs belong to the
    // whole form.
    if (auto* w = qobject_cast<QWidget*>(parent())) return w->window();
    return MainForm();
}

bool TFileOperation::Execute(int function) {
    // FLast stays as it was, so LastResult still describes the earlier run.
    if (function != FO_COPY) return false;
    QWidget* owner = OwnerWindow();
    auto ask = [owner](const std::string& text, unsigned flags) {
        return ShowMessageBoxPort({ApplicationTitle(), text, flags | MB_ICONQUESTION, owner});
    };
    TCopyCallbacks callbacks;
    if (!(Options & foNoConfirmation)) {
        callbacks.AskReplace = [ask](const std::string& target) {
            switch (ask("文件" + Quoted(target) + "已经存在。要替换它吗？", MB_YESNOCANCEL)) {
            case IDYES: return TReplaceAnswer::Replace;
            case IDNO: return TReplaceAnswer::Skip;
            default: return TReplaceAnswer::Abort;
            }
        };
        if (!(Options & foNoConfirmMkdir))
            callbacks.AskCreateFolder = [ask](const std::string& folder) {
                return ask("文件夹" + Quoted(folder) + "不存在。要创建它吗？", MB_YESNO) == IDYES;
            };
    }
    std::unique_ptr<QProgressDialog> progress;
    if (!(Options & foSilent)) {
        progress = std::make_unique<QProgressDialog>(owner);
        progress->setObjectName(QStringLiteral("FileOperationProgress"));
        progress->setWindowTitle(Utf8("正在复制..."));
        progress->setCancelButtonText(Utf8("取消"));
        progress->setWindowModality(Qt::WindowModal);
        progress->setMinimumDuration(0);
        progress->setRange(0, 1000);
        progress->setValue(0);
        QProgressDialog* dialog = progress.get();
        callbacks.Progress = [dialog](uint64_t done, uint64_t total, const std::string& file) {
            dialog->setLabelText(Utf8(file));
            // 512 of 2048 bytes gives 250 of 1000; a total of zero must not be divided by.
            dialog->setValue(total ? int(done * 1000 / total) : 0);
            // Lets a waiting click on the cancel button count in the answer below, even when the
            // bar has not moved.
            QCoreApplication::processEvents();
            return !dialog->wasCanceled();
        };
    }
    TCopyOptions options;
    options.MultiDest = Options & foMultiDestFiles;
    options.RenameOnCollision = Options & foRenameOnCollision;
    options.ChunkSize = ChunkSize;
    FLast = CopyFiles(Sources, Destinations, options, callbacks);
    // Closes the progress window before an error box opens; the callbacks must not run after this.
    progress.reset();
    if (FLast.Outcome == TCopyOutcome::Failed && !(Options & foNoErrorUI))
        ShowMessageBoxPort(
            {ApplicationTitle(), "无法复制" + Quoted(FLast.File) + "：" + FLast.Reason, MB_OK | MB_ICONERROR, owner});
    return FLast.Outcome == TCopyOutcome::Done;
}

} // namespace zev
