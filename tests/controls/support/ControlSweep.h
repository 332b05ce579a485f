#pragma once
// The sweep: every visible, enabled control of a window changed as a user changes it
// (a number or a short text typed by keys, another combo line chosen by keys, a check
// box or radio clicked on its mark, another tab clicked), and the control checked to
// show what the user gave it, at once and after the window showed its values again.
// One engine serves every window, the database's pages and the command dialogs alike:
// it collects the controls of a widget tree, names them, acts on each, and names in
// each failure the window, the control, the action and what was shown. A window's
// table lists only its exceptions.
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace zevtest {

enum class TSweepKind {
    Number, // a dial edit: a number typed by keys within its limits
    Text,   // a one-line text edit: a short text typed by keys
    Line,   // a combo box: another line chosen by the arrow keys
    Check,  // a check box: one click on its mark toggles it
    Radio,  // a radio button: a click on its mark checks it
    Tab,    // a tab bar: a click on another tab shows that page
};

// A control found by the sweep. Key names it within the swept tree: the object names
// of its named ancestors below the root (an unnamed form of the window's own by its
// class) and its own, joined by "/"; an unnamed control by its class and its place
// among its parent's children ("QCheckBox#3").
struct TSweepControl {
    QPointer<QWidget> Widget;
    TSweepKind Kind = TSweepKind::Number;
    QString Key;
};

// The key of any widget of the tree under root, as above.
QString KeyOf(QWidget& widget, QWidget& root);
// The visible, enabled controls a user changes in the tree under root, in tree order.
std::vector<TSweepControl> CollectControls(QWidget& root);
// The control of the key under root when it is visible, else nullptr.
QWidget* FindControl(QWidget& root, const QString& key);
// What a control shows, as text: the number or text, the combo's line and its text,
// "checked" or "unchecked", the tab bar's tab.
QString Shown(QWidget& control);

// What every visible control of the tree shows (key, value), in tree order; a disabled
// control is marked as such, a key that repeats is numbered. Compared before a window
// closes and after it opens again.
using TSnapshot = std::vector<std::pair<QString, QString>>;
TSnapshot Snapshot(QWidget& root);

// An exception of a window's table, by the control's object name (the last part of
// its key).
struct TSweepRule {
    enum TWhat {
        Skip,   // not acted on (Reason says why)
        Expect, // acted on (Value typed, when given, in place of the engine's choice) and
                // must show Shows
        Last,   // acted on after every other control and nothing collected after it:
                // its change rebuilds the page (another kind's panels)
    };
    const char* Name;
    TWhat What;
    QString Value = {};
    QString Shows = {};
    const char* Reason = "";
};
const TSweepRule* RuleFor(const std::vector<TSweepRule>& rules, const QString& key);

// How many different user actions a control takes in turn: each other tab of a tab
// bar, one click for a check box or an unchecked radio button, none for the others
// (they take one action whenever they are swept).
int Alternatives(const TSweepControl& control);

// One user action on a control: Did tells it, Expect is what the control must show
// afterwards (Shown's form).
struct TSweepAction {
    QString Did;
    QString Expect;
};

// The user's change of the control (alternative: which one, for a tab bar): a number
// in its range other than the current one (several digits where the range allows), a
// short text within its limit, another combo line, a click on a box's mark, a click on
// another tab. A rule of the window's table may skip the control, give the text typed
// and what it must show. Answers nullopt when the control offers no other value (a
// combo of one line, a checked radio) or is skipped.
std::optional<TSweepAction> ActOn(const TSweepControl& control, int alternative = 0, const TSweepRule* rule = nullptr);

// Checks that the control (null: gone) shows what the action gave it; a failure names
// the window, the control's key, the action and when ("at once", "after OK ...").
// ZEV_SWEEP_TRACE=1 lists every check on the standard error.
void ExpectShows(QWidget* control, const QString& window, const QString& key, const TSweepAction& action,
                 const char* when);

// A window as the engine's TSweep sees it: its name in messages, the tree swept (a
// page may be made anew when it shows its values again), the step that makes it show
// its values again and its table of exceptions.
struct TSweepWindow {
    QString Name;
    std::function<QWidget&()> Root;
    std::function<void()> Reshow;
    std::vector<TSweepRule> Rules = {};
};

// A sweep of one window whose values show again at once (Reshow). Run acts on every
// control not yet done, collecting again after each action (an action may show, hide
// or enable others) and checking it at once and after Reshow, then goes through the
// tab bars of the tree, each other tab in turn, and sweeps what it shows. Each failure
// is a test failure naming the window.
class TSweep {
public:
    explicit TSweep(TSweepWindow window) : FWindow(std::move(window)) {}

    void Run();
    // The keys acted on so far (a control seen on several tabs or entries counts once
    // per sweep).
    const std::set<QString>& Done() const { return FDone; }

private:
    void SweepControls();
    void SweepTabs();
    void Check(const TSweepControl& control, const TSweepAction& action);
    // Clicks the tabs that lead to what is swept now, after Reshow.
    void ApplyTabPath();

    QWidget& Root() { return FWindow.Root(); }

    TSweepWindow FWindow;
    std::set<QString> FDone;
    std::set<QString> FBarsDone;
    std::vector<std::pair<QString, int>> FTabPath; // (tab bar key, tab)
};

} // namespace zevtest
