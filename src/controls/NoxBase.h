#pragma once
// The base form of the editor's windows. It gives every window two behaviours:
// F1 presses the window's own button "ButtonHelp", and a context menu asked for
// with the mouse opens only for the control under the pointer (one asked for from
// the keyboard opens for the focused control). It also carries the conventions every
// form follows: the Updating flag, the modal result, the modal run through
// RunModal, the error box for a handler that fails, and the dialog keys: Escape
// presses the cancel button, Return the default button, and a form embedded in
// another window as a plain widget leaves both keys to that window.
#include "platform/Exceptions.h"
#include "platform/qt/QtText.h"

#include <QDialog>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <memory>

class QAction;

namespace zev {

class TFormEventHook;

// A component of a name was not of the class the code expected.
class EInvalidCast : public Exception {
public:
    EInvalidCast() : Exception("Invalid class typecast") {}
    // The component of that name is not of the class its field holds.
    explicit EInvalidCast(const QString& name) : Exception("Invalid class typecast: " + name.toStdString()) {}
};

// A component looked up by name is missing.
class EComponentNotFound : public Exception {
public:
    explicit EComponentNotFound(const QString& name) : Exception("Component not found: " + name.toStdString()) {}
};

// Modal results: the numbers of the answers of message boxes.
enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

class TFormNoxBase : public QDialog {
    Q_OBJECT
public:
    explicit TFormNoxBase(QWidget* parent = nullptr);
    ~TFormNoxBase() override;

    QObject* ActionList0 = nullptr;
    QAction* ActionF1 = nullptr;
    // F1: clicks the first component named "ButtonHelp" when it is enabled; a
    // component of that name that is not a push button raises EInvalidCast.
    void ActionF1Execute();

    // Set while the form fills its controls: change handlers do nothing then, so
    // that loading values never marks anything changed.
    bool Updating = false;

    // Set by a button of the form before its handler runs and by handlers that end
    // the run; the dispatch of handlers closes the form when it is not mrNone after
    // the handler.
    int ModalResult = mrNone;

    // The modal run (through RunModal); answers the modal result.
    int ShowModal();

    // The component of that name, of class T; raises when it is missing or of
    // another class.
    template <class T>
    T* Component(const char* name) const {
        QObject* found = findChild<QObject*>(Utf8(name));
        if (!found) throw EComponentNotFound(Utf8(name));
        T* typed = qobject_cast<T*>(found);
        if (!typed) throw EInvalidCast();
        return typed;
    }

    // Runs an event handler of the form: an exception that leaves it goes to
    // HandleException; then a modal result that the handler left closes the form.
    void Dispatch(const std::function<void()>& handler);

    // accept() ends a modal run with mrOk, reject() (also the window's close box)
    // with mrCancel; done() with any modal result.
    void accept() override { done(mrOk); }
    void reject() override { done(mrCancel); }
    // Shows the form with the default button its rows declare, or none: Return then
    // presses nothing but a focused button.
    void setVisible(bool visible) override;

Q_SIGNALS:
    // Emitted at the end of the form's own resize handling; the splitters of the
    // form follow it in the order they were created.
    void OnResize();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The context-menu rule, watching the requests of the form's controls.
    std::unique_ptr<TFormEventHook> FContextMenuRule;
    // The button Return presses: the one that was the default when the form first
    // showed.
    QPointer<QPushButton> FDefaultButton;
    bool FDefaultKnown = false;
};

// Sets the form's Updating flag for its lifetime and puts the old value back.
class TUpdating {
public:
    explicit TUpdating(TFormNoxBase& form) : FForm(form), FOld(form.Updating) { form.Updating = true; }
    ~TUpdating() { FForm.Updating = FOld; }
    TUpdating(const TUpdating&) = delete;
    TUpdating& operator=(const TUpdating&) = delete;

private:
    TFormNoxBase& FForm;
    bool FOld;
};

// Shows the message of an exception that ended an operation in an error box
// captioned with the application title.
void ShowExceptionBox(QWidget* owner, const std::exception& error);

// The program's one handler of an exception that ended an event or a handler:
// out of memory shows "记忆空间不足" in an error box and ends the program (every
// event loop is left with kOutOfMemoryExitCode); any other exception shows its
// message (ShowExceptionBox) and the program goes on.
void HandleException(QWidget* owner, const std::exception& error);
inline constexpr const char* kOutOfMemoryText = "记忆空间不足";
inline constexpr int kOutOfMemoryExitCode = 1;

// The property a push button carries when Escape presses it.
inline constexpr const char* kCancelButtonProperty = "zevCancel";

} // namespace zev
