/*
 * Works the controls of a window as a user would and checks that each value acted on is shown at
 * once and again after the window reshows its values. Run activates the window, sweeps the
 * controls in view, then clicks through the other tabs and sweeps what appears there, tab bars
 * inside tabs included. Widgets may be replaced on the way, so controls and bars are remembered by
 * key and looked up again. The keys already handled and the current tab path are shared by the
 * whole recursion, which keeps work from being repeated and lets a check return to its page.
 */
#include "platform_qt/support/Sweep.h"

#include "platform_qt/support/UserInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

namespace zevtest {

namespace {

// isVisibleTo and isEnabledTo judge the widget relative to root, while isEnabled also takes root
// and its ancestors into account, so a disabled window offers nothing to act on.
bool Usable(const QWidget& w, const QWidget& root) {
    return w.isVisibleTo(&root) && w.isEnabledTo(&root) && w.isEnabled();
}

std::optional<TSweepKind> KindOf(QWidget& w, const TSweepProbe& probe) {
    // Asked first because a number field is a line edit too and would otherwise be taken for Text.
    // ActOn casts Number controls to QLineEdit, so the probe may answer a range only for line
    // edits.
    if (probe.NumberRange(w)) return TSweepKind::Number;
    if (auto* edit = qobject_cast<QLineEdit*>(&w)) {
        // A combo box's own line edit is the combo's.
        if (edit->isReadOnly() || qobject_cast<QComboBox*>(edit->parentWidget())) return std::nullopt;
        return TSweepKind::Text;
    }
    if (qobject_cast<QComboBox*>(&w)) return TSweepKind::Combo;
    if (qobject_cast<QRadioButton*>(&w)) return TSweepKind::Radio;
    if (qobject_cast<QCheckBox*>(&w)) return TSweepKind::Check;
    return std::nullopt;
}

// Joins the names from just below root down to the control. An unnamed control that is the third
// child of "Page" gets "Page/#2"; unnamed Qt containers in between add nothing. The index counts
// all child objects, so it holds only while their order stays the same.
QString KeyOf(QWidget& w, QWidget& root) {
    QStringList names;
    for (QWidget* p = &w; p && p != &root; p = p->parentWidget()) {
        QString name = p->objectName();
        // An unnamed form of the window's own (a sub-page): its class.
        if (name.isEmpty() && p != &w && !QLatin1String(p->metaObject()->className()).startsWith(QLatin1Char('Q')))
            name = QString::fromLatin1(p->metaObject()->className());
        if (name.isEmpty() && p == &w) {
            // An unnamed control: its place among its parent's children.
            const QObjectList& siblings = p->parentWidget()->children();
            name = QStringLiteral("#%1").arg(siblings.indexOf(p));
        }
        if (!name.isEmpty()) names.prepend(name);
    }
    return names.join(QLatin1Char('/'));
}

template <class F>
void Walk(QWidget& root, F visit) {
    // findChildren returns a finished list of pointers, so a visit must not delete widgets that
    // are still to come.
    for (QWidget* w : root.findChildren<QWidget*>()) visit(*w);
}

// A number in [min, max] other than current and min, with several digits where the
// range allows: a typed digit that replaces the ones before it then shows, and a
// first digit below min shows a clamp made while the user types.
int NumberFor(int min, int max, int current) {
    // The first fitting candidate wins: 1 to 100 with 50 shown gives 87, and 0 to 9 with 9 shown
    // gives 8. min is accepted only in ranges of at most two values, so 0 to 1 with 1 shown gives
    // 0. The long long type keeps max - 1 and min + 1 from overflowing.
    for (const long long v : {432LL, 87LL, 63LL, 21LL, 12LL, max - 1LL, (long long)max, min + 1LL, (long long)min})
        if (v >= min && v <= max && v != current && (v != min || max - min < 2)) return int(v);
    return current;
}

// A short text other than current, within a byte limit (0: none).
QString TextFor(const QString& current, int limit) {
    for (QString text : {QStringLiteral("Qz7"), QStringLiteral("Wx4")}) {
        // truncate counts characters, which equals bytes here because the candidates are plain
        // ASCII. With limit 1 and "Q" shown, the first becomes "Q" and is passed over, and the
        // second gives "W".
        if (limit > 0) text.truncate(limit);
        if (text != current) return text;
    }
    return QStringLiteral("K");
}

} // namespace

std::vector<TSweepControl> CollectControls(QWidget& root, const TSweepProbe& probe) {
    std::vector<TSweepControl> controls;
    Walk(root, [&](QWidget& w) {
        if (!Usable(w, root)) return;
        if (const auto kind = KindOf(w, probe)) controls.push_back({&w, *kind, KeyOf(w, root)});
    });
    return controls;
}

std::vector<QTabBar*> CollectTabBars(QWidget& root) {
    std::vector<QTabBar*> bars;
    Walk(root, [&](QWidget& w) {
        auto* bar = qobject_cast<QTabBar*>(&w);
        // A bar with a single tab has no other page to visit.
        if (bar && Usable(w, root) && bar->count() > 1) bars.push_back(bar);
    });
    return bars;
}

// Takes the first visible match and passes over hidden widgets with the same key. A disabled
// control is still found, so its value can be read; null means that no visible widget has the key.
QWidget* FindControl(QWidget& root, const QString& key) {
    QWidget* found = nullptr;
    Walk(root, [&](QWidget& w) {
        if (!found && w.isVisibleTo(&root) && KeyOf(w, root) == key) found = &w;
    });
    return found;
}

QString ShownValue(QWidget& control) {
    if (auto* combo = qobject_cast<QComboBox*>(&control))
        return QStringLiteral("line %1 \"%2\"").arg(combo->currentIndex()).arg(combo->currentText());
    if (auto* button = qobject_cast<QAbstractButton*>(&control))
        return button->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    if (auto* edit = qobject_cast<QLineEdit*>(&control)) return edit->text();
    return {};
}

// Returns what was done and the value that should now show, in the form ShownValue gives. No
// result means nothing could change: the number already shown, a combo with fewer than two lines
// or a radio button already checked.
std::optional<TSweepAction> ActOn(const TSweepControl& control, const TSweepProbe& probe,
                                  const std::optional<QString>& typed) {
    QWidget& w = *control.Widget;
    switch (control.Kind) {
    case TSweepKind::Number: {
        auto& edit = static_cast<QLineEdit&>(w);
        const auto [min, max] = *probe.NumberRange(w);
        const QString text = typed ? *typed : QString::number(NumberFor(min, max, edit.text().toInt()));
        if (text == edit.text()) return std::nullopt;
        UserType(edit, text);
        return TSweepAction{QStringLiteral("typed %1 and Tab").arg(text), text};
    }
    case TSweepKind::Text: {
        auto& edit = static_cast<QLineEdit&>(w);
        const QString text = typed ? *typed : TextFor(edit.text(), probe.TextLimit(w));
        UserType(edit, text);
        return TSweepAction{QStringLiteral("typed \"%1\" and Tab").arg(text), text};
    }
    case TSweepKind::Combo: {
        auto& combo = static_cast<QComboBox&>(w);
        if (combo.count() < 2) return std::nullopt;
        // Steps to the next line, or back from the last one: of three lines, index 0 goes to 1 and
        // index 2 goes to 1. With no current line, -1 goes to 0.
        const int line = combo.currentIndex() + 1 < combo.count() ? combo.currentIndex() + 1 : combo.currentIndex() - 1;
        // Read before the choice is made, so the expected text comes from the list as it stood
        // then.
        const QString text = combo.itemText(line);
        if (!UserChooseLine(combo, line)) ADD_FAILURE() << "line " << line << " of " << control.Key.toStdString();
        return TSweepAction{QStringLiteral("chose line %1 by keys").arg(line),
                            QStringLiteral("line %1 \"%2\"").arg(line).arg(text)};
    }
    case TSweepKind::Check: {
        auto& box = static_cast<QCheckBox&>(w);
        const bool was = box.isChecked();
        // Clicks near the left edge at half height, since the centre of a wide box may lie beyond
        // the end of its label.
        UserClick(box, QPoint(6, box.height() / 2));
        return TSweepAction{QStringLiteral("clicked once"),
                            was ? QStringLiteral("unchecked") : QStringLiteral("checked")};
    }
    case TSweepKind::Radio: {
        auto& radio = static_cast<QRadioButton&>(w);
        if (radio.isChecked()) return std::nullopt;
        UserClick(radio, QPoint(6, radio.height() / 2));
        return TSweepAction{QStringLiteral("clicked once"), QStringLiteral("checked")};
    }
    }
    return std::nullopt;
}

const TSweepRule* TSweep::RuleFor(const QString& key) const {
    // Only the last part of the key counts, so a rule for "Edit" applies to "PageA/Edit" and
    // "PageB/Edit" alike. The first matching rule wins.
    const QString name = key.section(QLatin1Char('/'), -1);
    for (const TSweepRule& rule : FWindow.Rules)
        if (name == QLatin1String(rule.Name)) return &rule;
    return nullptr;
}

void TSweep::Run() {
    // A user's keys go to the active window and its focused control.
    QWidget* window = Root().window();
    if (!window->isActiveWindow()) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window)) ADD_FAILURE() << FWindow.Name.toStdString() << ": never active";
    }
    // Bars are forgotten for a new run, but FDone is not cleared here, so controls already handled
    // by this object are not acted on again.
    FBarsDone.clear();
    SweepControls();
    SweepTabs();
}

void TSweep::SweepControls() {
    std::vector<TSweepControl> last;
    for (;;) {
        std::optional<TSweepControl> next;
        // Collected anew after each action, because an action or the reshow may have replaced,
        // hidden or added controls. The loop ends when a pass finds no control left to act on.
        for (TSweepControl& c : CollectControls(Root(), FWindow.Probe)) {
            if (FDone.count(c.Key)) continue;
            const TSweepRule* rule = RuleFor(c.Key);
            if (rule && rule->What == TSweepRule::Skip) continue;
            if (rule && rule->What == TSweepRule::Last) {
                // Each pass meets the postponed controls again, so the key is compared to keep one
                // entry for each.
                if (std::none_of(last.begin(), last.end(), [&](auto& l) { return l.Key == c.Key; })) last.push_back(c);
                continue;
            }
            next = c;
            break;
        }
        if (!next) break;
        // Marked before acting, so a control for which ActOn does nothing is not picked forever.
        FDone.insert(next->Key);
        const TSweepRule* rule = RuleFor(next->Key);
        // A Type rule gives both the text to type and the text expected afterwards, which may
        // differ: a rule could type 200 and expect 100 in a field that clamps.
        const auto action = ActOn(*next, FWindow.Probe,
                                  rule && rule->What == TSweepRule::Type ? std::optional(rule->Value) : std::nullopt);
        if (action)
            Check(*next, rule && rule->What == TSweepRule::Type ? TSweepAction{action->Did, rule->Shows} : *action);
    }
    // The controls that rebuild the page, each on the page as it stands.
    for (const TSweepControl& c : last) {
        // Marked as done so that the sweeps of other tabs do not repeat a control that stays in
        // view there.
        FDone.insert(c.Key);
        QWidget* w = FindControl(Root(), c.Key);
        // An earlier control in this list may have removed, hidden or disabled this one; it is
        // then passed over without a failure.
        if (!w || !Usable(*w, Root())) continue;
        const TSweepControl now{w, c.Kind, c.Key};
        if (const auto action = ActOn(now, FWindow.Probe)) Check(now, *action);
    }
}

void TSweep::Check(const TSweepControl& control, const TSweepAction& action) {
    const std::string where =
        FWindow.Name.toStdString() + ", " + control.Key.toStdString() + ", " + action.Did.toStdString();
    // ZEV_SWEEP_TRACE=1 lists every action of the sweep.
    if (qEnvironmentVariableIsSet("ZEV_SWEEP_TRACE")) std::fprintf(stderr, "sweep: %s\n", where.c_str());
    if (control.Widget)
        EXPECT_EQ(ShownValue(*control.Widget).toStdString(), action.Expect.toStdString()) << where << ": shown at once";
    FWindow.Reshow();
    // The reshow may have put tabs back to another page, so the path is clicked again before the
    // control is looked up.
    ApplyTabPath();
    QWidget* again = FindControl(Root(), control.Key);
    if (!again) {
        ADD_FAILURE() << where << ": not shown after the window showed its values again";
        return;
    }
    EXPECT_EQ(ShownValue(*again).toStdString(), action.Expect.toStdString())
        << where << ": shown after the window showed its values again";
}

void TSweep::ApplyTabPath() {
    // Goes from the outer bar to the inner ones, as an inner bar may come into view only after its
    // outer tab is chosen. It stops at the first missing bar, since the rest of the path depends
    // on it.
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
    for (QTabBar* bar : CollectTabBars(Root())) {
        const QString key = KeyOf(*bar, Root());
        // A bar enters FBarsDone before its tabs are visited, so the recursive call, which still
        // sees the outer bars, takes up only new ones. Keys are kept instead of pointers because
        // sweeping may replace the bars.
        if (FBarsDone.insert(key).second) keys.push_back(key);
    }
    for (const QString& key : keys) {
        auto* bar = qobject_cast<QTabBar*>(FindControl(Root(), key));
        if (!bar) continue;
        const int start = bar->currentIndex(), count = bar->count();
        for (int i = 0; i < count; ++i) {
            // The caller has already swept the page at start. A bar of three tabs that starts at 1
            // therefore visits 0 and 2.
            if (i == start) continue;
            // The entry is on the path during the whole visit, so each Check inside can find its
            // way back to this page; it is removed before the next tab.
            FTabPath.push_back({key, i});
            ApplyTabPath();
            SweepControls();
            SweepTabs();
            FTabPath.pop_back();
        }
        // Returns to the starting tab, because bars further on in keys may lie on that page and
        // could not be found from another one.
        if (auto* again = qobject_cast<QTabBar*>(FindControl(Root(), key)); again && again->currentIndex() != start)
            UserClickTab(*again, start);
    }
}

// Pairs each usable control's key with its shown value, for the pages now in view only. Rules are
// not consulted, so controls marked Skip are included.
std::vector<std::pair<QString, QString>> TSweep::Snapshot() {
    std::vector<std::pair<QString, QString>> values;
    for (const TSweepControl& c : CollectControls(Root(), FWindow.Probe))
        values.emplace_back(c.Key, ShownValue(*c.Widget));
    return values;
}

} // namespace zevtest
