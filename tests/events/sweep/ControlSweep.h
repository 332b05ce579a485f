#pragma once
// Works the controls of a window as a user does, whatever the window: finds the
// visible, enabled controls a user changes (number edits, text edits, combo boxes,
// check boxes, radio buttons, tab bars), gives each a real click or typed keys and
// tells what it must show afterwards. What the window is and how it shows its values
// again is the caller's; this part knows only controls.
#include <QString>

#include <map>
#include <optional>
#include <vector>

class QWidget;

namespace zevtest {

enum class TSweepKind {
    Number, // a dial edit: a number typed by keys within its limits
    Text,   // a one-line text edit: a short text typed by keys
    Line,   // a combo box: another line chosen by the arrow keys
    Check,  // a check box: one click toggles it
    Radio,  // a radio button: a click checks it
    Tab,    // a tab bar: a click on another tab shows that page
};

struct TSweepControl {
    QWidget* Widget = nullptr;
    TSweepKind Kind = TSweepKind::Number;
};

// The controls of the window a user can change, visible and enabled, in the order of
// the widget tree.
std::vector<TSweepControl> CollectControls(QWidget& window);

// The controls of the window as CollectControls finds them, also the hidden
// (not visible) and the disabled ones.
std::vector<TSweepControl> AllControls(QWidget& window);

// The control's name in messages and snapshots: its objectName, else its class under
// the nearest named parent, numbered where several share that name.
QString ControlName(QWidget& window, QWidget& control);

// What the control shows: an edit's text, a combo box's line, whether a box is
// checked, a tab bar's tab.
QString Shown(const TSweepControl& control);

// What every visible control of the window shows, by name; a disabled control is
// marked as such.
using TSnapshot = std::map<QString, QString>;
TSnapshot Snapshot(QWidget& window);

// How many different user actions a control takes in turn: each other tab of a tab
// bar, one click for a check box or an unchecked radio button, none for the others
// (they are worked in every turn).
int Alternatives(const TSweepControl& control);

// A number within Min .. Max that differs from Current, of two or three digits where
// the limits allow (so that a fault that keeps only the last digit typed shows);
// none when the limits leave no other value.
std::optional<int> NumberToType(int min, int max, int current);

// One action of the user on a control and what the control must show afterwards.
struct TSweepAction {
    QString Did;
    QString Expected;
};

// Performs the user's action on the control (alternative: which one, for a control of
// several): a number typed by keys and Tab, a text likewise, the next line of a combo
// box by the arrow keys, a click on a box's mark or on another tab. None when the
// control takes no action that changes it.
std::optional<TSweepAction> Act(const TSweepControl& control, int alternative = 0);

} // namespace zevtest
