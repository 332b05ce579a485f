/*
 * Turns a test's wishes into mouse and key events sent through QTest, then runs the event loop so
 * that queued events are handled before a helper returns. Clicks on edits, marks and tabs all go
 * through UserClick. Keys go to whichever widget holds the focus in the target's window, so typing
 * clicks into the edit first.
 */
#include "platform_qt/support/UserInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>
#include <QWidget>

namespace zevtest {

namespace {

// A negative x alone asks for the centre, as the default {-1, -1} does; y is not looked at.
QPoint PointIn(const QWidget& widget, QPoint at) { return at.x() < 0 ? widget.rect().center() : at; }

// The control that takes keys: the focused widget of the window, else the widget.
QWidget& KeyTarget(QWidget& widget) {
    QWidget* focused = QApplication::focusWidget();
    return focused && focused->window() == widget.window() ? *focused : widget;
}

} // namespace

void UserClick(QWidget& widget, QPoint at, int button) {
    QTest::mouseClick(&widget, Qt::MouseButton(button), Qt::NoModifier, PointIn(widget, at));
    QApplication::processEvents();
}

void UserDoubleClick(QWidget& widget, QPoint at) {
    const QPoint p = PointIn(widget, at);
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(&widget, Qt::LeftButton, Qt::NoModifier, p);
    QApplication::processEvents();
}

void UserKey(QWidget& widget, int key, int modifiers) {
    QTest::keyClick(&KeyTarget(widget), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QApplication::processEvents();
}

void UserType(QWidget& edit, const QString& text) {
    UserClick(edit, QPoint(4, edit.height() / 2));
    QTest::keyClick(&KeyTarget(edit), Qt::Key_A, Qt::ControlModifier);
    // The target is looked up again for each character, since a key may move the focus. toLatin1
    // gives 0 for a character outside Latin-1, so the text must keep to that range.
    for (const QChar c : text) QTest::keyClick(&KeyTarget(edit), c.toLatin1());
    QTest::keyClick(&KeyTarget(edit), Qt::Key_Tab);
    QApplication::processEvents();
}

void UserTypeNumber(QWidget& edit, int value) { UserType(edit, QString::number(value)); }

bool UserChooseLine(QComboBox& combo, int line) {
    if (line < 0 || line >= combo.count()) return false;
    combo.setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // At most count() + 1 steps are sent, so a combo that does not follow the keys cannot hang the
    // test.
    for (int guard = combo.count(); guard >= 0 && combo.currentIndex() != line; --guard)
        QTest::keyClick(&combo, combo.currentIndex() < line ? Qt::Key_Down : Qt::Key_Up);
    QApplication::processEvents();
    return combo.currentIndex() == line;
}

void UserClickMark(QAbstractButton& box) {
    QStyleOptionButton option;
    option.initFrom(&box);
    const bool radio = box.inherits("QRadioButton");
    const QRect mark = box.style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, &box);
    UserClick(box, mark.isValid() ? mark.center() : QPoint(6, box.height() / 2));
}

void UserClickTab(QTabBar& bar, int tab) { UserClick(bar, bar.tabRect(tab).center()); }

} // namespace zevtest
