// Every command dialog of the registry worked as a user works it: each visible,
// enabled control gets a real click or typed keys and must show what it was given; OK
// writes the line and the dialog opened again on that line (as editing a line opens
// it) must show everything it showed before OK. A check box or radio button, and
// every other tab of a tab bar, opens a turn of its own: clicked first, the controls it
// brings into view are worked after it. Return, with the focus on each kind of control
// a dialog holds, presses its default button.
#include "controls/support/ControlSweep.h"
#include "events/EvCmdTestSupport.h"
#include "platform_qt/support/UserInput.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

#include <functional>
#include <set>
#include <sstream>

using namespace zev;
using namespace zevtest;

namespace {

// The controls that do not keep what a user gives them by design, by dialog (none at
// present: every control of every dialog keeps it): a rule Expect names what the
// control shows instead, e.g. a number clamped by another control; Skip leaves it
// unworked (Reason says what it does instead, e.g. opens a picker).
struct TSweepException {
    int Code;
    TSweepRule Rule;
};
const std::vector<TSweepException> kExceptions = {};

// The dialogs whose OK is not the default button: the music and sound pickers, whose
// file list plays the file on Return. Return presses nothing there but the list.
const std::set<int> kNoDefaultButton = {11510, 11550};

std::vector<TSweepRule> RulesOf(int code) {
    std::vector<TSweepRule> rules;
    for (const TSweepException& e : kExceptions)
        if (e.Code == code) rules.push_back(e.Rule);
    return rules;
}

std::string Str(const QString& text) { return text.toStdString(); }

std::string Describe(const TNoxEventScriptList& lines) {
    std::ostringstream out;
    for (const TEvLine& line : Lines(lines)) out << line << ' ';
    return out.str();
}

// The push button Return presses in the window.
QPushButton* DefaultButton(QWidget& window) {
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->isDefault() && button->isVisibleTo(&window)) return button;
    return nullptr;
}

// The window's OK button: ButtonOk, else its default button.
QPushButton* OkButton(QWidget& window) {
    if (auto* ok = window.findChild<QPushButton*>(QStringLiteral("ButtonOk"))) return ok;
    return DefaultButton(window);
}

// The controls that take the focus, one of each class: what Return is pressed on. A
// push button presses itself on Return and a memo takes it for a new line; neither is
// asked.
std::vector<QWidget*> FocusKinds(QWidget& window) {
    std::vector<QWidget*> out;
    std::vector<QString> classes;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || !widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus) ||
            widget->focusProxy())
            continue;
        if (qobject_cast<QPushButton*>(widget) || qobject_cast<QToolButton*>(widget) ||
            qobject_cast<QTextEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
            qobject_cast<QComboBox*>(widget->parentWidget()))
            continue;
        const QString name = QString::fromLatin1(widget->metaObject()->className());
        if (std::find(classes.begin(), classes.end(), name) != classes.end()) continue;
        classes.push_back(name);
        out.push_back(widget);
    }
    return out;
}

// A turn of the sweep: none (every edit and combo box as the dialog opens), or a check
// box, radio button or tab bar (its index among the controls the new dialog shows)
// clicked first, in its Alternative'th way.
struct TTurn {
    int Index = -1;
    int Alternative = 0;
    QString Name;
};

class CommandSweep : public TEvCmdTest, public ::testing::WithParamInterface<int> {
protected:
    const int Code = GetParam();
    const std::vector<TSweepRule> Rules = RulesOf(Code);

    // Runs the command's dialog through the registry on Lines (a new command when
    // empty) in the context of an edited map event, as a palette does. Step works the
    // dialog's window and answers its result; a window it opens meanwhile is
    // cancelled and its class and caption are added to Opened. Answers Execute's result.
    bool Open(TNoxEventScriptList& lines, std::function<int(QDialog&)> step) {
        bool stepped = false;
        TModalRunner old = SetModalRunner([&](QDialog& dialog) {
            if (stepped) {
                Opened.push_back(QStringLiteral("%1 \"%2\"")
                                     .arg(QString::fromLatin1(dialog.metaObject()->className()), dialog.windowTitle()));
                return int(QDialog::Rejected);
            }
            stepped = true;
            dialog.show();
            QApplication::processEvents();
            Where = QStringLiteral("dialog %1 \"%2\"").arg(Code).arg(dialog.windowTitle());
            const int result = step(dialog);
            dialog.hide();
            return result;
        });
        std::unique_ptr<TFormEvCmdBase> dialog = CreateEvCmdDialog(Code, &Owner);
        dialog->Script = &lines;
        dialog->Context = World.EditedEventContext();
        const bool ok = dialog->Execute();
        SetModalRunner(std::move(old));
        Stepped = stepped;
        return ok;
    }

    // The windows opened by a control since the last call, as a failure.
    void ExpectNoneOpened(const QString& control, const QString& did) {
        for (const QString& window : Opened)
            ADD_FAILURE() << Str(Where) << ": " << Str(control) << ": " << Str(did) << " opened " << Str(window);
        Opened.clear();
    }

    // A user's action on a control and the check that it shows what it was given.
    void Work(const TSweepControl& control, int alternative = 0) {
        const std::optional<TSweepAction> action = ActOn(control, alternative, RuleFor(Rules, control.Key));
        if (!action) return;
        ExpectNoneOpened(control.Key, action->Did);
        ExpectShows(control.Widget, Where, control.Key, *action, "at once");
        Did << Str(control.Key) << ": " << Str(action->Did) << "; ";
    }

    // The lines the dialog is opened on: none (a new command), or, for a dialog whose
    // OK waits for a file name, a line that names one.
    TNoxEventScriptList StartLines() const { return NeedsText ? Script({{Code, 0, {}, "x"}}) : TNoxEventScriptList(); }

    // The turns of the dialog as it opens for a new command.
    std::vector<TTurn> Turns() {
        std::vector<TTurn> turns{TTurn{}};
        TNoxEventScriptList lines;
        Open(lines, [&](QDialog& dialog) {
            QPushButton* button = OkButton(dialog);
            NeedsText = button && !button->isEnabled();
            const std::vector<TSweepControl> controls = CollectControls(dialog);
            for (size_t i = 0; i < controls.size(); ++i)
                for (int alternative = 0; alternative < Alternatives(controls[i]); ++alternative)
                    turns.push_back({int(i), alternative, controls[i].Key});
            return int(QDialog::Rejected);
        });
        return turns;
    }

    // One turn: a new command worked, OK, opened again on the line written.
    void Sweep(const TTurn& turn) {
        ResetAllLastUsed();
        Did.str({});
        TSnapshot before;
        TNoxEventScriptList lines = StartLines();
        const bool ok = Open(lines, [&](QDialog& dialog) {
            std::vector<QWidget*> done, shownAtStart;
            if (turn.Index >= 0) {
                const std::vector<TSweepControl> controls = CollectControls(dialog);
                for (const TSweepControl& control : controls) shownAtStart.push_back(control.Widget);
                if (turn.Index >= int(controls.size()) || controls[size_t(turn.Index)].Key != turn.Name) {
                    ADD_FAILURE() << Str(Where) << ": " << Str(turn.Name) << " is not where it was";
                    return int(QDialog::Rejected);
                }
                done.push_back(controls[size_t(turn.Index)].Widget);
                Work(controls[size_t(turn.Index)], turn.Alternative);
            }
            // The edits and combo boxes in view, then (in a turn) the boxes and tabs the
            // turn's click brought into view; collected again after each action, since
            // an action may enable, show or rebuild others.
            for (int guard = 0; guard < 200; ++guard) {
                const std::vector<TSweepControl> controls = CollectControls(dialog);
                auto next = std::find_if(controls.begin(), controls.end(), [&](const TSweepControl& c) {
                    if (std::find(done.begin(), done.end(), c.Widget) != done.end()) return false;
                    if (c.Kind == TSweepKind::Number || c.Kind == TSweepKind::Text || c.Kind == TSweepKind::Line)
                        return true;
                    return turn.Index >= 0 &&
                           std::find(shownAtStart.begin(), shownAtStart.end(), c.Widget) == shownAtStart.end();
                });
                if (next == controls.end()) break;
                done.push_back(next->Widget);
                Work(*next);
            }
            before = Snapshot(dialog);
            QPushButton* button = OkButton(dialog);
            if (!button) {
                ADD_FAILURE() << Str(Where) << ": no OK button";
                return int(QDialog::Rejected);
            }
            UserClick(*button);
            ExpectNoneOpened(button->objectName(), QStringLiteral("clicked"));
            return dialog.result();
        });
        ASSERT_TRUE(ok) << Str(Where) << ": OK did not close the dialog after " << Did.str()
                        << "message boxes: " << ::testing::PrintToString(Boxes.Texts());
        TSnapshot after;
        Open(lines, [&](QDialog& dialog) {
            after = Snapshot(dialog);
            return int(QDialog::Rejected);
        });
        ExpectNoneOpened(QStringLiteral("(opening)"), QStringLiteral("opened on the line"));
        for (const auto& [name, shown] : before) {
            const auto again = std::find_if(after.begin(), after.end(),
                                            [key = name](const auto& value) { return value.first == key; });
            EXPECT_TRUE(again != after.end() && again->second == shown)
                << Str(Where) << ": after " << Did.str() << "OK wrote " << Describe(lines) << "and opened again on it, "
                << Str(name) << " shows \""
                << (again == after.end() ? std::string("(not in view)") : Str(again->second)) << "\" where it showed \""
                << Str(shown) << "\" before OK";
        }
    }

    std::vector<QString> Opened;
    QString Where;
    bool NeedsText = false;
    // Whether the last Open showed a window (a command without one writes its line at once).
    bool Stepped = false;
    std::ostringstream Did;
};

TEST_P(CommandSweep, EveryControlKeepsWhatTheUserGaveItAfterOkAndReopening) {
    const std::vector<TTurn> turns = Turns();
    if (!Stepped) GTEST_SKIP() << "shows no window: writes its line at once";
    for (const TTurn& turn : turns) Sweep(turn);
}

TEST_P(CommandSweep, ReturnPressesTheDefaultButtonWhereverTheFocusIs) {
    std::vector<QString> kinds;
    {
        TNoxEventScriptList lines;
        Open(lines, [&](QDialog& dialog) {
            QPushButton* button = OkButton(dialog);
            NeedsText = button && !button->isEnabled();
            for (QWidget* widget : FocusKinds(dialog))
                kinds.push_back(QString::fromLatin1(widget->metaObject()->className()));
            return int(QDialog::Rejected);
        });
    }
    if (!Stepped) GTEST_SKIP() << "shows no window: writes its line at once";
    for (const QString& kind : kinds) {
        ResetAllLastUsed();
        QString name;
        TNoxEventScriptList lines = StartLines();
        const bool ok = Open(lines, [&](QDialog& dialog) {
            for (QWidget* widget : FocusKinds(dialog)) {
                if (QString::fromLatin1(widget->metaObject()->className()) != kind) continue;
                name = KeyOf(*widget, dialog);
                widget->setFocus(Qt::TabFocusReason);
                QApplication::processEvents();
                UserKey(*widget, Qt::Key_Return);
                ExpectNoneOpened(name, QStringLiteral("Return"));
            }
            return dialog.result();
        });
        if (kNoDefaultButton.contains(GetParam())) {
            EXPECT_FALSE(ok) << Str(Where) << ": Return with the focus on " << Str(name) << " (" << Str(kind)
                             << ") pressed OK, which is not the default button";
            continue;
        }
        EXPECT_TRUE(ok) << Str(Where) << ": Return with the focus on " << Str(name) << " (" << Str(kind)
                        << ") did not press OK";
    }
}

INSTANTIATE_TEST_SUITE_P(Registry, CommandSweep, ::testing::ValuesIn(EvCmdDialogCodes()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Code" + std::to_string(info.param); });

} // namespace
