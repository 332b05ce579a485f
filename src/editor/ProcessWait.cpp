/*
 * Shows a small window and polls a process with a timer until it is no longer running, then sets
 * the modal result. Until then the close event and reject are both turned down through
 * FormCloseQuery, so Timer1Timer is what ends the wait.
 */
#include "editor/ProcessWait.h"

#include "controls/FormBuilder.h"
#include "platform/qt/WindowPlace.h"

#include <QAction>
#include <QCloseEvent>

namespace zev {

TFormProcessWait::TFormProcessWait(QWidget* owner) : TFormNoxBase(owner) {
    using F = TFormProcessWait;
    BuildForm<F>(*this, {"", 120, 48},
                 {
                     {TKind::Label, Stored("Panel1", &F::Panel1), "执行中...", 0, 0, 120, 48},
                 });
    // A title bar without a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(50);
    connect(Timer1, &QTimer::timeout, this, [this] { Dispatch([this] { Timer1Timer(); }); });

    Action_AltF4 = new QAction(this);
    Action_AltF4->setObjectName(QStringLiteral("Action_AltF4"));
    Action_AltF4->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    Action_AltF4->setShortcutContext(Qt::WindowShortcut);
    // The action takes the key press and its handler is empty. A close request that still arrives
    // meets closeEvent.
    connect(Action_AltF4, &QAction::triggered, this, [this] { Dispatch([this] { Action_AltF4Execute(); }); });
    addAction(Action_AltF4);
}

void TFormProcessWait::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    // The timer runs only while the window is visible, so the first check comes about 50 ms after
    // showing.
    Timer1->start();
}

void TFormProcessWait::hideEvent(QHideEvent* event) {
    Timer1->stop();
    TFormNoxBase::hideEvent(event);
}

void TFormProcessWait::Timer1Timer() {
    // A process that is still starting counts as running, so the wait does not end too early.
    if (Process && Process->state() != QProcess::NotRunning) return;
    // The owner's top-level window is preferred; MainForm is used only when there is no parent.
    QWidget* main = parentWidget() ? parentWidget()->window() : MainForm();
    if (main) {
        main->raise();
        main->activateWindow();
    }
    ModalResult = mrOk;
}

// Accepts either the dialog's finished result or a ModalResult that has been set but not yet taken
// over.
bool TFormProcessWait::FormCloseQuery() const { return result() != mrNone || ModalResult != mrNone; }

void TFormProcessWait::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    TFormNoxBase::closeEvent(event);
}

void TFormProcessWait::reject() {
    // Escape and the window's close command end nothing while the process runs.
    if (FormCloseQuery()) TFormNoxBase::reject();
}

} // namespace zev
