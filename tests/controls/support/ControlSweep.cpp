/*
 * Works through the input controls below a root widget as a user would, and checks that each new
 * value shows at once and again after the window has reloaded its values. Any action may make the
 * window rebuild its widgets, so controls are remembered by the path KeyOf builds and looked up
 * again with FindControl. SweepControls rescans after each action, with FDone holding the keys
 * already handled. SweepTabs then opens the other tabs and sweeps each page recursively; FTabPath
 * holds the tabs opened on the way, and ApplyTabPath clicks back to them after a reload.
 */
#include "controls/support/ControlSweep.h"

#include "controls/DialEdits.h"
#include "platform_qt/support/UserInput.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace zevtest {

namespace {

// Visibility is judged relative to root, so it does not matter whether root itself is on screen. A
// disabled ancestor makes the widget unusable too.
bool Usable(const QWidget& w, const QWidget& root) { return w.isVisibleTo(&root) && w.isEnabled(); }

// Gives the kind that decides how ActOn operates the widget, or nothing for widgets the sweep
// leaves alone. The dial edit is tested before the plain line edit, so it is handled as a number.
// ActOn's static casts depend on these answers.
std::optional<TSweepKind> KindOf(QWidget& w) {
    if (qobject_cast<zev::TDialEdit*>(&w)) return TSweepKind::Number;
    if (auto* edit = qobject_cast<QLineEdit*>(&w)) {
        // A combo box's or spin box's own line edit is its owner's.
        QWidget* owner = edit->parentWidget();
        if (edit->isReadOnly() || qobject_cast<QComboBox*>(owner) || qobject_cast<QAbstractSpinBox*>(owner))
            return std::nullopt;
        return TSweepKind::Text;
    }
    if (qobject_cast<QComboBox*>(&w)) return TSweepKind::Line;
    if (qobject_cast<QRadioButton*>(&w)) return TSweepKind::Radio;
    if (qobject_cast<QCheckBox*>(&w)) return TSweepKind::Check;
    if (qobject_cast<QTabBar*>(&w)) return TSweepKind::Tab;
    return std::nullopt;
}

// Every widget of the tree under root that is of a kind of the sweep.
template <class F>
void WalkControls(QWidget& root, F visit) {
    // The list is complete before the first visit, so visit must not delete widgets: the pointers
    // still to come would dangle. Root itself is not among them.
    for (QWidget* w : root.findChildren<QWidget*>())
        if (const auto kind = KindOf(*w)) visit(*w, *kind);
}

// The tabs of a bar a click may show: the others, enabled and visible.
std::vector<int> OtherTabs(const QTabBar& bar) {
    std::vector<int> tabs;
    for (int tab = 0; tab < bar.count(); ++tab)
        if (tab != bar.currentIndex() && bar.isTabEnabled(tab) && bar.isTabVisible(tab)) tabs.push_back(tab);
    return tabs;
}

// A number in [min, max] other than current and min, with several digits where the
// range allows: a typed digit that replaces the ones before it then shows, and a
// first digit below min shows a clamp made while the user types.
int NumberFor(int min, int max, int current) {
    for (const long long v : {432LL, 87LL, 63LL, 21LL, 12LL, max - 1LL, (long long)max, min + 1LL, (long long)min})
        if (v >= min && v <= max && v != current && (v != min || max - min < 2)) return int(v);
    return current;
}

// A short text other than current, within the edit's limit (a byte limit of the
// editor's own edit where it has one).
QString TextFor(QLineEdit& edit) {
    int limit = edit.maxLength();
    if (auto* over = qobject_cast<zev::TOverEdit*>(&edit); over && over->MaxLength() > 0)
        limit = std::min(limit, over->MaxLength());
    QString text = edit.text() == QLatin1String("Qz7") ? QStringLiteral("Wx4") : QStringLiteral("Qz7");
    text.truncate(limit);
    return text;
}

} // namespace

// Joins the names from just below root down to the widget, such as Page1/CheckBox1. An unnamed
// check box that is the fourth child of Page1 becomes Page1/QCheckBox#3. Unnamed ancestors of Qt's
// own classes add nothing. The number counts all child objects, so it stays the same over a
// rebuild only if the children are made in the same order. Two widgets can share a key.
QString KeyOf(QWidget& w, QWidget& root) {
    QStringList names;
    for (QWidget* p = &w; p && p != &root; p = p->parentWidget()) {
        QString name = p->objectName();
        if (name.isEmpty()) {
            const QString className = QString::fromLatin1(p->metaObject()->className());
            // An unnamed control: its class and its place among its parent's children;
            // an unnamed form of the window's own (a sub-page): its class.
            if (p == &w) name = QStringLiteral("%1#%2").arg(className).arg(p->parentWidget()->children().indexOf(p));
            else if (!className.startsWith(QLatin1Char('Q'))) name = className;
        }
        if (!name.isEmpty()) names.prepend(name);
    }
    return names.join(QLatin1Char('/'));
}

std::vector<TSweepControl> CollectControls(QWidget& root) {
    std::vector<TSweepControl> controls;
    WalkControls(root, [&](QWidget& w, TSweepKind kind) {
        if (Usable(w, root)) controls.push_back({&w, kind, KeyOf(w, root)});
    });
    return controls;
}

// Finds the present widget for a key kept from before a rebuild. Hidden matches are passed over,
// but a disabled one is returned, unlike in CollectControls. If several share the key, the first
// wins.
QWidget* FindControl(QWidget& root, const QString& key) {
    // The whole key only of the widgets whose own name (or its absence) fits its end.
    const QString last = key.section(QLatin1Char('/'), -1);
    for (QWidget* w : root.findChildren<QWidget*>()) {
        // Building a key walks up all the parents, so this cheap test on the last part rules out
        // most widgets first. An unnamed widget can match only a key whose last part has a number
        // sign.
        if (w->objectName().isEmpty() ? !last.contains(QLatin1Char('#')) : w->objectName() != last) continue;
        if (w->isVisibleTo(&root) && KeyOf(*w, root) == key) return w;
    }
    return nullptr;
}

QString Shown(QWidget& control) {
    if (auto* combo = qobject_cast<QComboBox*>(&control))
        return QStringLiteral("line %1 \"%2\"").arg(combo->currentIndex()).arg(combo->currentText());
    if (auto* button = qobject_cast<QAbstractButton*>(&control))
        return button->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    if (auto* edit = qobject_cast<QLineEdit*>(&control)) return edit->text();
    if (auto* bar = qobject_cast<QTabBar*>(&control)) return QStringLiteral("tab ") + bar->tabText(bar->currentIndex());
    return {};
}

TSnapshot Snapshot(QWidget& root) {
    TSnapshot values;
    std::map<QString, int> seen;
    WalkControls(root, [&](QWidget& w, TSweepKind) {
        if (!w.isVisibleTo(&root)) return;
        QString key = KeyOf(w, root);
        // A repeated key gets a number from the second one on, as in Edit1 (2), so that each entry
        // of the snapshot keeps its own name.
        if (const int n = ++seen[key]; n > 1) key += QStringLiteral(" (%1)").arg(n);
        values.emplace_back(key, (w.isEnabled() ? QString() : QStringLiteral("(disabled) ")) + Shown(w));
    });
    return values;
}

// Rules match on the last part of the key only, so one rule covers controls of that name on every
// page. The first match wins. The result points into rules and is valid only while that vector is
// unchanged.
const TSweepRule* RuleFor(const std::vector<TSweepRule>& rules, const QString& key) {
    const QString name = key.section(QLatin1Char('/'), -1);
    for (const TSweepRule& rule : rules)
        if (name == QLatin1String(rule.Name)) return &rule;
    return nullptr;
}

// Counts the clicks that would change the control: one for a check box, none for a radio button
// already on, and one per other tab. Kinds that are typed into or moved by keys give 0.
int Alternatives(const TSweepControl& control) {
    switch (control.Kind) {
    case TSweepKind::Check: return 1;
    case TSweepKind::Radio: return static_cast<QRadioButton&>(*control.Widget).isChecked() ? 0 : 1;
    case TSweepKind::Tab: return int(OtherTabs(static_cast<QTabBar&>(*control.Widget)).size());
    default: return 0;
    }
}

// Operates the control once and returns what was done and what it should then show. Nothing is
// returned when the rule says to skip or no change is possible, and the caller then has nothing to
// check.
std::optional<TSweepAction> ActOn(const TSweepControl& control, int alternative, const TSweepRule* rule) {
    if (rule && rule->What == TSweepRule::Skip) return std::nullopt;
    const bool expect = rule && rule->What == TSweepRule::Expect;
    // A value given by an Expect rule replaces the chosen one in number and text edits; an empty
    // value leaves the choice to the code below.
    const std::optional<QString> typed = expect && !rule->Value.isEmpty() ? std::optional(rule->Value) : std::nullopt;
    QWidget& w = *control.Widget;
    std::optional<TSweepAction> action;
    switch (control.Kind) {
    case TSweepKind::Number: {
        auto& edit = static_cast<zev::TDialEdit&>(w);
        const QString text =
            typed ? *typed : QString::number(NumberFor(edit.MinValue(), edit.MaxValue(), edit.GetValue()));
        if (text == edit.text()) return std::nullopt;
        UserType(edit, text);
        action = {QStringLiteral("typed %1 and Tab").arg(text), text};
        break;
    }
    case TSweepKind::Text: {
        auto& edit = static_cast<QLineEdit&>(w);
        const QString text = typed ? *typed : TextFor(edit);
        // Only a chosen text is dropped for being empty or already shown. A text from a rule is
        // typed in any case.
        if (!typed && (text.isEmpty() || text == edit.text())) return std::nullopt;
        UserType(edit, text);
        action = {QStringLiteral("typed \"%1\" and Tab").arg(text), text};
        break;
    }
    case TSweepKind::Line: {
        auto& combo = static_cast<QComboBox&>(w);
        if (combo.count() < 2) return std::nullopt;
        // Takes the next line, or the one before when the last is current: of three lines, 0 leads
        // to 1 and 2 leads back to 1. With no line current, -1 leads to 0.
        const int line = combo.currentIndex() + 1 < combo.count() ? combo.currentIndex() + 1 : combo.currentIndex() - 1;
        // Read before the choice, because the handler it sets off may refill the list.
        const QString text = combo.itemText(line);
        if (!UserChooseLine(combo, line))
            ADD_FAILURE() << control.Key.toStdString() << ": the arrow keys never reached line " << line;
        action = {QStringLiteral("chose line %1 \"%2\" by the arrow keys").arg(line).arg(text),
                  QStringLiteral("line %1 \"%2\"").arg(line).arg(text)};
        break;
    }
    case TSweepKind::Check:
    case TSweepKind::Radio: {
        auto& box = static_cast<QAbstractButton&>(w);
        const bool was = box.isChecked();
        // Clicking a radio button that is already on does not turn it off, so there would be no
        // change to check.
        if (control.Kind == TSweepKind::Radio && was) return std::nullopt;
        UserClickMark(box);
        action = {QStringLiteral("clicked its mark once"),
                  was ? QStringLiteral("unchecked") : QStringLiteral("checked")};
        break;
    }
    case TSweepKind::Tab: {
        auto& bar = static_cast<QTabBar&>(w);
        const std::vector<int> others = OtherTabs(bar);
        if (alternative < 0 || alternative >= int(others.size())) return std::nullopt;
        const int tab = others[size_t(alternative)];
        UserClickTab(bar, tab);
        action = {QStringLiteral("clicked tab \"%1\"").arg(bar.tabText(tab)),
                  QStringLiteral("tab ") + bar.tabText(tab)};
        break;
    }
    }
    // A rule's Shows overrides the value worked out above, for controls that turn the input into
    // something else.
    if (action && expect) action->Expect = rule->Shows;
    return action;
}

void ExpectShows(QWidget* control, const QString& window, const QString& key, const TSweepAction& action,
                 const char* when) {
    const std::string where = window.toStdString() + ": " + key.toStdString() + ": " + action.Did.toStdString();
    // The trace goes out before the checks, so the last line printed names the action in hand if a
    // test hangs or crashes.
    if (qEnvironmentVariableIsSet("ZEV_SWEEP_TRACE")) std::fprintf(stderr, "sweep: %s, %s\n", where.c_str(), when);
    if (!control) {
        ADD_FAILURE() << where << ": not in view " << when;
        return;
    }
    const QString shown = Shown(*control);
    EXPECT_EQ(shown.toStdString(), action.Expect.toStdString())
        << where << " shows \"" << shown.toStdString() << "\" where \"" << action.Expect.toStdString()
        << "\" was expected, " << when;
}

void TSweep::Run() {
    // A user's keys go to the active window and its focused control.
    QWidget* window = Root().window();
    if (!window->isActiveWindow()) {
        window->activateWindow();
        // A failure here is recorded but does not end the run; the checks that follow then report
        // what the missing keys led to.
        if (!QTest::qWaitForWindowActive(window)) ADD_FAILURE() << FWindow.Name.toStdString() << ": never active";
    }
    FBarsDone.clear();
    SweepControls();
    SweepTabs();
}

void TSweep::SweepControls() {
    std::vector<TSweepControl> last;
    // Each round collects the controls anew and handles just the first one not done, since its
    // action and the reload after it may delete or add widgets. The loop ends when a scan finds
    // nothing new.
    for (;;) {
        std::optional<TSweepControl> next;
        for (TSweepControl& c : CollectControls(Root())) {
            if (c.Kind == TSweepKind::Tab || FDone.count(c.Key)) continue;
            const TSweepRule* rule = RuleFor(FWindow.Rules, c.Key);
            if (rule && rule->What == TSweepRule::Skip) continue;
            if (rule && rule->What == TSweepRule::Last) {
                // The same control turns up in every scan until it is done, so it is listed by key
                // once and left for the end.
                if (std::none_of(last.begin(), last.end(), [&](auto& l) { return l.Key == c.Key; })) last.push_back(c);
                continue;
            }
            next = c;
            break;
        }
        if (!next) break;
        // Marked before acting, so a control for which ActOn does nothing is not picked again
        // forever.
        FDone.insert(next->Key);
        if (const auto action = ActOn(*next, 0, RuleFor(FWindow.Rules, next->Key))) Check(*next, *action);
    }
    // The controls that rebuild the page, each on the page as it stands.
    for (const TSweepControl& c : last) {
        FDone.insert(c.Key);
        // The widget stored in the list may have been replaced since, so it is looked up by key,
        // and passed over if it has gone or can no longer be used.
        QWidget* w = FindControl(Root(), c.Key);
        if (!w || !Usable(*w, Root())) continue;
        const TSweepControl now{w, c.Kind, c.Key};
        if (const auto action = ActOn(now)) Check(now, *action);
    }
}

void TSweep::Check(const TSweepControl& control, const TSweepAction& action) {
    // A control its own change made anew is checked after Reshow only.
    if (control.Widget) ExpectShows(control.Widget, FWindow.Name, control.Key, action, "at once");
    FWindow.Reshow();
    // A reload may put the tab bars back on another page. The control would then be hidden,
    // FindControl would return null, and the check would fail for the wrong reason.
    ApplyTabPath();
    ExpectShows(FindControl(Root(), control.Key), FWindow.Name, control.Key, action,
                "after the window showed its values again");
}

void TSweep::ApplyTabPath() {
    // Runs from the outermost bar to the innermost, because an inner bar becomes visible only
    // after the tab that holds it is open. That is also why a missing bar ends the walk.
    for (const auto& [key, index] : FTabPath) {
        auto* bar = qobject_cast<QTabBar*>(FindControl(Root(), key));
        if (!bar) {
            ADD_FAILURE() << FWindow.Name.toStdString() << ": tab bar " << key.toStdString() << " gone";
            return;
        }
        if (bar->currentIndex() != index) UserClickTab(*bar, index);
    }
}

void TSweep::SweepTabs() {
    std::vector<QString> keys;
    for (const TSweepControl& c : CollectControls(Root()))
        if (c.Kind == TSweepKind::Tab && Alternatives(c) > 0 && FBarsDone.insert(c.Key).second) keys.push_back(c.Key);
    for (const QString& key : keys) {
        auto* bar = qobject_cast<QTabBar*>(FindControl(Root(), key));
        if (!bar) continue;
        const int start = bar->currentIndex();
        // The tabs are listed once before the first click. The loop must not use bar again, as the
        // sweeps inside it may replace the widget.
        for (const int tab : OtherTabs(*bar)) {
            // The path has to hold this tab while its page is swept, so that every Check inside
            // can come back to it; it is removed once the page is finished.
            FTabPath.push_back({key, tab});
            ApplyTabPath();
            SweepControls();
            SweepTabs();
            FTabPath.pop_back();
        }
        // With tabs 0 to 2 and 0 open at the start, the loop ends on 2 and this returns to 0. Bars
        // later in keys may lie inside the starting page and would not be found while another one
        // is showing.
        if (auto* again = qobject_cast<QTabBar*>(FindControl(Root(), key)); again && again->currentIndex() != start)
            UserClickTab(*again, start);
    }
}

} // namespace zevtest
