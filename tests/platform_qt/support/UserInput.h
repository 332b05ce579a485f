#pragma once
// Input as a user gives it: real mouse clicks and key presses delivered through the
// application (its event filters, focus handling and shortcuts see them as they see
// a user's), never a value set on a control. The sweep tests and the page tests type
// and click with these.
#include <QPoint>
#include <QString>

class QAbstractButton;
class QComboBox;
class QTabBar;
class QWidget;

namespace zevtest {

// A left click (press and release) at a point of the widget, its centre by default,
// as the window system delivers it to the widget's window.
void UserClick(QWidget& widget, QPoint at = {-1, -1}, int button = 1);

// A double click at a point of the widget, its centre by default.
void UserDoubleClick(QWidget& widget, QPoint at = {-1, -1});

// One key press and release to the focused control of the widget's window.
void UserKey(QWidget& widget, int key, int modifiers = 0);

// Typed text: a click into the edit, Ctrl+A, the text key by key, then Tab.
void UserType(QWidget& edit, const QString& text);

// A number typed into a number edit: UserType with its decimal text.
void UserTypeNumber(QWidget& edit, int value);

// Another line of a combo box chosen by keys: a click gives the focus, then Down (or
// Up) steps until the line is current. Answers whether the line was reached.
bool UserChooseLine(QComboBox& combo, int line);

// A click on the mark of a check box or radio button (a wide box takes no click on
// the empty space right of its caption).
void UserClickMark(QAbstractButton& box);

// A click on a tab of a tab bar, at the middle of the tab.
void UserClickTab(QTabBar& bar, int tab);

} // namespace zevtest
