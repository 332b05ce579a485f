#pragma once
// Every modal run of every window goes through RunModal. The programs run the
// dialog's own event loop; tests install a runner that plays a script instead
// (find controls, set values, click buttons, answer), which lets them drive
// nested dialogs without timers or sleeps.
#include <functional>

class QDialog;

namespace zev {

// Answers the dialog's result code (QDialog::Accepted, QDialog::Rejected or the
// value given to done()).
int RunModal(QDialog& dialog);

using TModalRunner = std::function<int(QDialog&)>;
// Installs a runner and answers the previous one; an empty runner restores the
// real modal run.
TModalRunner SetModalRunner(TModalRunner runner);

} // namespace zev
