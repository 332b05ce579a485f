#pragma once
// The sweep: every visible, enabled control of a window changed as a user changes it
// (a number or a short text typed by keys, another combo line chosen by keys, a check
// box or radio clicked), the window made to show its values again, and the control
// checked to show what the user gave it. One engine serves every window: it collects
// the controls of a widget tree, acts on each, and names in each failure the window,
// the control, the action and what was shown. A window's table lists only its
// exceptions.
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <set>
#include <vector>

class QTabBar;

namespace zevtest {

enum class TSweepKind { Number, Text, Combo, Check, Radio };

// A control found by the sweep; Key names it within the swept tree (the object names
// of its named ancestors below the root and its own, joined by "/").
struct TSweepControl {
    QPointer<QWidget> Widget;
    TSweepKind Kind;
    QString Key;
};

// What the engine asks of the controls' own classes (it stays below the layer that
// holds them): a number edit's range (nullopt for any other widget), and a text
// edit's limit in bytes (0: none).
struct TSweepProbe {
    std::function<std::optional<std::pair<int, int>>(QWidget&)> NumberRange;
    std::function<int(QWidget&)> TextLimit;
};

// The visible, enabled, writable controls of the tree under root, in tree order.
std::vector<TSweepControl> CollectControls(QWidget& root, const TSweepProbe& probe);
// The visible tab bars of the tree under root with more than one tab, in tree order.
std::vector<QTabBar*> CollectTabBars(QWidget& root);
// The control of the key under root when it is visible, else nullptr.
QWidget* FindControl(QWidget& root, const QString& key);
// What a control shows, as text: the number or text, the combo's line and its text,
// "checked" or "unchecked".
QString ShownValue(QWidget& control);

// An exception of a window's table, by the control's object name.
struct TSweepRule {
    enum TWhat {
        Skip, // not acted on (Reason says why)
        Type, // Value is typed (a number edit, a text edit) and Shows must show
        Last, // acted on after every other control and nothing collected after it:
              // its change rebuilds the page (another kind's panels)
    };
    const char* Name;
    TWhat What;
    QString Value = {};
    QString Shows = {};
    const char* Reason = "";
};

// One user action on a control: Did tells it, Expect is what the control must show
// afterwards (ShownValue's form).
struct TSweepAction {
    QString Did;
    QString Expect;
};

// The user's change of the control: a number in its range other than the current one
// (several digits where the range allows), a short text, another combo line, a click
// on a check box or radio. typed replaces the number or text. Answers nullopt when the
// control offers no other value (a combo of one line, a checked radio).
std::optional<TSweepAction> ActOn(const TSweepControl& control, const TSweepProbe& probe,
                                  const std::optional<QString>& typed = {});

// A window as the sweep sees it: its name in messages, the tree swept (a page may be
// made anew when it shows its values again), the step that makes it show its values
// again, what the engine asks of its controls and its table of exceptions.
struct TSweepWindow {
    QString Name;
    std::function<QWidget&()> Root;
    std::function<void()> Reshow;
    TSweepProbe Probe;
    std::vector<TSweepRule> Rules = {};
};

// A sweep of one window. Run acts on every
// control not yet done, collecting again after each action (an action may show,
// hide or enable others), then goes through the tab bars of the tree, each tab in
// turn, and sweeps what it shows. Each failure is a test failure naming Window.
class TSweep {
public:
    explicit TSweep(TSweepWindow window) : FWindow(std::move(window)) {}

    void Run();
    // The keys acted on so far (a control seen on several tabs or entries counts once
    // per sweep).
    const std::set<QString>& Done() const { return FDone; }
    // The values every visible control of the tree shows (key, value), in tree order:
    // compared before a window closes and after it opens again.
    std::vector<std::pair<QString, QString>> Snapshot();
    // The tabs clicked to reach what is swept now (tab bar key, index): applied again
    // after Reshow and by a reopened window.
    const std::vector<std::pair<QString, int>>& TabPath() const { return FTabPath; }
    void ApplyTabPath();

private:
    void SweepControls();
    void SweepTabs();
    void Check(const TSweepControl& control, const TSweepAction& action);
    const TSweepRule* RuleFor(const QString& key) const;

    QWidget& Root() { return FWindow.Root(); }

    TSweepWindow FWindow;
    std::set<QString> FDone;
    std::set<QString> FBarsDone;
    std::vector<std::pair<QString, int>> FTabPath;
};

} // namespace zevtest
