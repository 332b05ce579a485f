#include "controls/NoxBase.h"

#include "controls/FormEventHook.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/qt/RunModal.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>
#include <new>

namespace zev {

namespace {

// A context-menu request of a control of the form: refused (accepted and handled,
// so no menu opens) unless it is one the control may answer.
bool ContextMenuRefused(QWidget& widget, QEvent& event) {
    // A request from the keyboard (the menu key, Shift+F10) belongs to the focused
    // control wherever the pointer rests: it always counts.
    if (static_cast<QContextMenuEvent&>(event).reason() == QContextMenuEvent::Keyboard) return false;
    // A request of the mouse counts only when the pointer rests over the control that raised it.
    // A request that a child left unhandled travels on to its parent, still raised
    // by the child: it counts while the pointer is over the parent or any of its
    // descendants (a scroll area's viewport, a dial edit's arrows, a label).
    QWidget* under = QApplication::widgetAt(QCursor::pos());
    if (under && (under == &widget || widget.isAncestorOf(under))) return false;
    event.accept();
    return true;
}

} // namespace

TFormNoxBase::TFormNoxBase(QWidget* parent) : QDialog(parent) {
    ActionList0 = new QObject(this);
    ActionList0->setObjectName("ActionList0");
    ActionF1 = new QAction(QStringLiteral("ActionF1"), ActionList0);
    ActionF1->setObjectName("ActionF1");
    ActionF1->setShortcut(QKeySequence(Qt::Key_F1));
    ActionF1->setShortcutContext(Qt::WindowShortcut);
    addAction(ActionF1);
    connect(ActionF1, &QAction::triggered, this, [this] { Dispatch([this] { ActionF1Execute(); }); });
    // Laid out in pixels for a 12-pixel font; the classic look supplies font and colour.
    setFont(QApplication::font());
    setAutoFillBackground(true);
    FContextMenuRule = std::make_unique<TFormEventHook>(*this, QEvent::ContextMenu, &ContextMenuRefused);
}

TFormNoxBase::~TFormNoxBase() = default;

void TFormNoxBase::ActionF1Execute() {
    const auto found = findChildren<QObject*>(QStringLiteral("ButtonHelp"));
    if (found.isEmpty()) return;
    auto* button = qobject_cast<QPushButton*>(found.front());
    if (!button) throw EInvalidCast();
    if (button->isEnabled()) button->click();
}

int TFormNoxBase::ShowModal() {
    ModalResult = mrNone;
    return RunModal(*this);
}

void TFormNoxBase::Dispatch(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        ModalResult = mrNone;
        HandleException(this, e);
        return;
    }
    if (ModalResult != mrNone) {
        int result = ModalResult;
        ModalResult = mrNone;
        done(result);
    }
}

void TFormNoxBase::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (!isWindow() && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)) {
        // Embedded in another window as a plain widget (a map tree, a map view, a
        // database page): the dialog keys go on to that window, which presses its
        // default or cancel button.
        event->ignore();
        return;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Return that the focused control left alone presses the form's default
        // button; a form without one ignores it. (A focused push button takes Return
        // itself.)
        if (FDefaultButton && FDefaultButton->isVisible() && FDefaultButton->isEnabled()) FDefaultButton->click();
        event->accept();
        return;
    }
    if (key == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Escape presses the cancel button; a form without one ignores it.
        for (auto* button : findChildren<QPushButton*>()) {
            if (button->property(kCancelButtonProperty).toBool() && button->isVisible() && button->isEnabled()) {
                button->click();
                break;
            }
        }
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormNoxBase::setVisible(bool visible) {
    if (visible && !FDefaultKnown) {
        // The default button is the one the form made the default before it first
        // shows (its row declares it), or none.
        FDefaultKnown = true;
        for (QPushButton* button : findChildren<QPushButton*>())
            if (button->isDefault() && !FDefaultButton) FDefaultButton = button;
    }
    QDialog::setVisible(visible);
    // A dialog shown without a default button makes its first push button the
    // default; a form that declares none (the sound pickers, whose OK is not the
    // default and whose list plays on Return) shows none.
    if (visible && !FDefaultButton)
        for (QPushButton* button : findChildren<QPushButton*>())
            if (button->isDefault()) button->setDefault(false);
}

void TFormNoxBase::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Q_EMIT OnResize();
}

void ShowExceptionBox(QWidget* owner, const std::exception& error) {
    ShowMessageBoxPort({ApplicationTitle(), error.what(), MB_OK | MB_ICONERROR, owner});
}

void HandleException(QWidget* owner, const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error)) {
        ShowMessageBoxPort({ApplicationTitle(), kOutOfMemoryText, MB_OK | MB_ICONERROR, owner});
        // Every event loop of the program ends; the program ends after its main loop.
        QCoreApplication::exit(kOutOfMemoryExitCode);
        return;
    }
    ShowExceptionBox(owner, error);
}

} // namespace zev
