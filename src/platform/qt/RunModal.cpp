#include "platform/qt/RunModal.h"

#include <QDialog>

namespace zev {

namespace {
TModalRunner& Runner() {
    static TModalRunner runner;
    return runner;
}
} // namespace

int RunModal(QDialog& dialog) {
    // A copy: the runner may install another runner while it plays.
    TModalRunner runner = Runner();
    if (runner) return runner(dialog);
    return dialog.exec();
}

TModalRunner SetModalRunner(TModalRunner runner) {
    TModalRunner old = std::move(Runner());
    Runner() = std::move(runner);
    return old;
}

} // namespace zev
