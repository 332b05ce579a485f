#pragma once
// The small modal window that waits for an outside process (test play, the battle
// test): "执行中..." until the process has ended; it cannot be closed meanwhile.
#include "controls/NoxBase.h"

#include <QLabel>
#include <QProcess>
#include <QTimer>

namespace zev {

class TFormProcessWait : public TFormNoxBase {
    Q_OBJECT
public:
    // The caller centres it on the owner (CenterOnOwnerWindow), sets the caption and
    // Process, runs it with ShowModal and frees it.
    explicit TFormProcessWait(QWidget* owner = nullptr);

    // The process waited for (not owned); none ends the wait at the first tick.
    QProcess* Process = nullptr;
    QProcess*& ProcessHandle() { return Process; }

    QLabel* Panel1 = nullptr;
    QTimer* Timer1 = nullptr;
    QAction* Action_AltF4 = nullptr;

    // Every 50 ms: when the process has ended (or there is none) the main window is
    // raised and activated and the run ends with OK.
    void Timer1Timer();
    // Closing is allowed only once a modal result is set.
    bool FormCloseQuery() const;
    // Alt+F4 does nothing.
    void Action_AltF4Execute() {}

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

} // namespace zev
