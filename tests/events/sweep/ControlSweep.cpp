/*
 * Sorts a window's child widgets into kinds by their Qt class, then reads them as text or drives
 * them with simulated input. The kind found by KindOf decides which static_cast Shown,
 * Alternatives and Act make, so a control paired with the wrong kind is undefined behaviour.
 * Nothing is kept between calls: the lists hold raw pointers into the live window and must be
 * collected again once an action may have rebuilt it. The text Act expects is worded exactly as
 * Shown words it, so a caller can compare the two strings directly.
 */
#include "ControlSweep.h"

#include "controls/DialEdits.h"
#include "platform_qt/support/UserInput.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QWidget>

#include <algorithm>

using namespace zev;

namespace zevtest {

namespace {

// The kind of the sweep a widget is of, if any.
std::optional<TSweepKind> KindOf(QWidget& widget) {
    // Must come before the QLineEdit test: a dial edit is a line edit too (Shown reads it as one)
    // and would otherwise be given letters to type.
    if (qobject_cast<TDialEdit*>(&widget)) return TSweepKind::Number;
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        // A combo box's or spin box's own edit belongs to its owner.
        QWidget* parent = edit->parentWidget();
        // A read-only edit has no kind, so it is missing from snapshots as well as from the
        // controls to work.
        if (edit->isReadOnly() || qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent))
            return std::nullopt;
        return TSweepKind::Text;
    }
    if (qobject_cast<QComboBox*>(&widget)) return TSweepKind::Line;
    if (qobject_cast<QCheckBox*>(&widget)) return TSweepKind::Check;
    if (qobject_cast<QRadioButton*>(&widget)) return TSweepKind::Radio;
    if (qobject_cast<QTabBar*>(&widget)) return TSweepKind::Tab;
    return std::nullopt;
}

// Two texts, so that an edit already holding the first can be given the second and still change.
const char* const kShortTexts[] = {"Zx7", "Qy8"};

} // namespace

std::vector<TSweepControl> AllControls(QWidget& window) {
    std::vector<TSweepControl> out;
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (std::optional<TSweepKind> kind = KindOf(*widget)) out.push_back({widget, *kind});
    return out;
}

std::vector<TSweepControl> CollectControls(QWidget& window) {
    std::vector<TSweepControl> out;
    // isVisibleTo asks whether the control would show if the window did, so the result does not
    // depend on the window itself being on screen. A control on a hidden tab page is left out.
    for (const TSweepControl& control : AllControls(window))
        if (control.Widget->isVisibleTo(&window) && control.Widget->isEnabled()) out.push_back(control);
    return out;
}

QString ControlName(QWidget& window, QWidget& control) {
    if (!control.objectName().isEmpty()) return control.objectName();
    QString name = QString::fromLatin1(control.metaObject()->className());
    // The climb stops below the window, so the window's own name never becomes a prefix. An
    // unnamed QLineEdit inside a parent named Panel is called Panel/QLineEdit.
    for (QWidget* parent = control.parentWidget(); parent && parent != &window; parent = parent->parentWidget())
        if (!parent->objectName().isEmpty()) return parent->objectName() + QLatin1Char('/') + name;
    return name;
}

QString Shown(const TSweepControl& control) {
    QWidget& widget = *control.Widget;
    switch (control.Kind) {
    case TSweepKind::Number:
    case TSweepKind::Text: return static_cast<QLineEdit&>(widget).text();
    case TSweepKind::Line: {
        auto& combo = static_cast<QComboBox&>(widget);
        // Without a current line the marker is shown even if an editable combo box holds text.
        return combo.currentIndex() < 0 ? QStringLiteral("(no line)") : combo.currentText();
    }
    case TSweepKind::Check:
    case TSweepKind::Radio:
        return static_cast<QAbstractButton&>(widget).isChecked() ? QStringLiteral("checked")
                                                                 : QStringLiteral("unchecked");
    case TSweepKind::Tab: {
        auto& bar = static_cast<QTabBar&>(widget);
        return QStringLiteral("tab ") + bar.tabText(bar.currentIndex());
    }
    }
    return {};
}

TSnapshot Snapshot(QWidget& window) {
    TSnapshot out;
    for (const TSweepControl& control : AllControls(window)) {
        if (!control.Widget->isVisibleTo(&window)) continue;
        QString name = ControlName(window, *control.Widget);
        // The second visible control named Panel/QLineEdit becomes Panel/QLineEdit#2. Hidden
        // controls take no number, so the numbering follows what is in view at that moment.
        for (int n = 2; out.count(name); ++n)
            name = ControlName(window, *control.Widget) + QLatin1Char('#') + QString::number(n);
        out[name] = (control.Widget->isEnabled() ? QString() : QStringLiteral("(disabled) ")) + Shown(control);
    }
    return out;
}

int Alternatives(const TSweepControl& control) {
    switch (control.Kind) {
    case TSweepKind::Check: return 1;
    case TSweepKind::Radio: return static_cast<QRadioButton*>(control.Widget)->isChecked() ? 0 : 1;
    // Counts disabled and hidden tabs too; Act answers none for the alternatives left over. The
    // max keeps an empty bar from giving -1.
    case TSweepKind::Tab: return std::max(0, static_cast<QTabBar*>(control.Widget)->count() - 1);
    default: return 0;
    }
}

// Picks a value a third of the way into the first usable span: for 0..100 the span is 10..100 and
// the value 10 + 90 / 3 = 40. Equal or reversed limits give none.
std::optional<int> NumberToType(int min, int max, int current) {
    if (min >= max) return std::nullopt;
    // Two or three digits where the limits hold such numbers, else anything within.
    int low = std::max(min, 10), high = std::min(max, 999);
    // No number from 10 to 999 fits, so the same is tried below zero: -50..5 becomes -50..-10, and
    // the value is -50 + 40 / 3 = -37.
    if (low > high) {
        low = std::max(min, -999);
        high = std::min(max, -10);
    }
    // Reached by limits within -9..9 and by ranges wholly beyond three digits: 0..5 gives 0 + 5 /
    // 3 = 1, and 1000..4000 gives 2000.
    if (low > high) {
        low = min;
        high = max;
    }
    int value = low + (high - low) / 3;
    if (value == current) value = value < high ? value + 1 : value - 1;
    if (value == current) value = value > min ? value - 1 : value + 1;
    return value;
}

// Answers none before touching the widget, so a caller that gets none knows no input was sent.
std::optional<TSweepAction> Act(const TSweepControl& control, int alternative) {
    QWidget& widget = *control.Widget;
    switch (control.Kind) {
    case TSweepKind::Number: {
        auto& edit = static_cast<TDialEdit&>(widget);
        const std::optional<int> value = NumberToType(edit.MinValue(), edit.MaxValue(), edit.GetValue());
        if (!value) return std::nullopt;
        UserTypeNumber(edit, *value);
        return TSweepAction{QStringLiteral("typed %1 and Tab").arg(*value), QString::number(*value)};
    }
    case TSweepKind::Text: {
        auto& edit = static_cast<QLineEdit&>(widget);
        // The comparison serves as the index: false picks the first text, true the second.
        QString text = QString::fromLatin1(kShortTexts[edit.text() == QLatin1String(kShortTexts[0])]);
        int limit = edit.maxLength();
        // A TOverEdit has a limit of its own beside Qt's; the smaller one counts, and zero or less
        // means it sets none.
        if (auto* over = qobject_cast<TOverEdit*>(&edit); over && over->MaxLength() > 0)
            limit = std::min(limit, over->MaxLength());
        text.truncate(limit);
        // Cutting can make the text equal to what is there: with a limit of 1 and "Z" in the edit,
        // "Zx7" becomes "Z" and nothing is typed.
        if (text.isEmpty() || text == edit.text()) return std::nullopt;
        UserType(edit, text);
        return TSweepAction{QStringLiteral("typed \"%1\" and Tab").arg(text), text};
    }
    case TSweepKind::Line: {
        auto& combo = static_cast<QComboBox&>(widget);
        if (combo.count() < 2) return std::nullopt;
        const int line = combo.currentIndex() + 1 < combo.count() ? combo.currentIndex() + 1 : combo.currentIndex() - 1;
        const QString text = combo.itemText(line);
        UserChooseLine(combo, line);
        return TSweepAction{QStringLiteral("chose line %1 \"%2\" by the arrow keys").arg(line).arg(text), text};
    }
    case TSweepKind::Check: {
        auto& box = static_cast<QAbstractButton&>(widget);
        // Read before the click, since the expected state is the opposite of this one.
        const bool was = box.isChecked();
        UserClickMark(box);
        return TSweepAction{QStringLiteral("clicked it once"),
                            was ? QStringLiteral("unchecked") : QStringLiteral("checked")};
    }
    case TSweepKind::Radio: {
        auto& radio = static_cast<QAbstractButton&>(widget);
        if (radio.isChecked()) return std::nullopt;
        UserClickMark(radio);
        return TSweepAction{QStringLiteral("clicked it"), QStringLiteral("checked")};
    }
    case TSweepKind::Tab: {
        auto& bar = static_cast<QTabBar&>(widget);
        // The alternative counts through the tabs a user can click, not through tab numbers. With
        // four tabs, the first current and the third disabled, the list is 1, 3: alternative 1
        // clicks tab 3 and alternative 2 answers none.
        std::vector<int> others;
        for (int tab = 0; tab < bar.count(); ++tab)
            if (tab != bar.currentIndex() && bar.isTabEnabled(tab) && bar.isTabVisible(tab)) others.push_back(tab);
        if (alternative < 0 || alternative >= int(others.size())) return std::nullopt;
        const int tab = others[size_t(alternative)];
        UserClickTab(bar, tab);
        return TSweepAction{QStringLiteral("clicked tab \"%1\"").arg(bar.tabText(tab)),
                            QStringLiteral("tab ") + bar.tabText(tab)};
    }
    }
    return std::nullopt;
}

} // namespace zevtest
