// Labels, comments and the loop: the shared label number, the comment memo's lines
// (four at most, Esc and Ctrl+Enter), the loop's body kept through re-edits, and the
// single-line commands re-edited to the same line.
#include "events/EvCmdTestSupport.h"

#include "controls/DialEdits.h"
#include "controls/FixedMemo.h"
#include "platform/qt/QtText.h"

#include <QPushButton>
#include <QTest>

using namespace zev;
using namespace zevtest;

namespace {

constexpr auto Ok = &ClickOk;

// Both label commands are driven by one helper, since their dialogs name the number field and the
// cancel button alike.
class EvCmdFlow : public TEvCmdTest {
protected:
    // The label dialog of the code shows `shown`; it is set to `set` (0: unchanged) and
    // closed by OK or Cancel.
    void RunLabel(TModalScript& modal, int code, TNoxEventScriptList& lines, int shown, int set, bool ok,
                  bool confirmed);
};

// The step is queued first and played while Run has the dialog open, so the check of the shown
// number happens before OK or Cancel. As 0 means unchanged, the helper cannot be used to enter a
// 0.
void EvCmdFlow::RunLabel(TModalScript& modal, int code, TNoxEventScriptList& lines, int shown, int set, bool ok,
                         bool confirmed) {
    modal.Then([&, shown, set, ok](QDialog& d) {
        auto* dial = Find<TDialEdit>(d, "DialEdit1");
        EXPECT_EQ(dial->Value(), shown);
        if (set) dial->SetValue(set);
        if (ok) return Ok(d);
        Find<QPushButton>(d, "ButtonCancel")->click();
        // The click has already closed the dialog, so its result is handed back to the script as
        // it stands.
        return d.result();
    });
    EXPECT_EQ(Run(code, lines), confirmed);
}

// The number passes between the two commands: 12110 confirms 1, 12120 opens with 1 and confirms 7,
// and 12110 then opens with 7. A line being edited shows its own 42 instead, and confirming it
// makes 42 the shared number.
TEST_F(EvCmdFlow, LabelsShareTheNumberConfirmedLast) {
    THelpRecorder help;
    TModalScript modal;
    TNoxEventScriptList lines;
    RunLabel(modal, 12110, lines, 1, 0, true, true);
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{12110, 0, {1}, ""}}));
    // The list is emptied so that the next run makes a new command; with a line in it the dialog
    // would show that line's number and not the shared one.
    lines.Clear();
    RunLabel(modal, 12120, lines, 1, 7, true, true);
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{12120, 0, {7}, ""}}));
    lines.Clear();
    RunLabel(modal, 12110, lines, 7, 30, false, false); // Cancel remembers nothing
    EXPECT_EQ(lines.Count(), 0);
    RunLabel(modal, 12110, lines, 7, 0, true, true);
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{12110, 0, {7}, ""}}));
    lines = Script({{12120, 2, {42}, ""}});
    RunLabel(modal, 12120, lines, 42, 0, true, true);
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{12120, 0, {42}, ""}}));
    EXPECT_EQ(LastLabelNumber().Value, 42);
    for (int code : {12110, 12120}) {
        modal.Then([&](QDialog& d) {
            Find<QPushButton>(d, "ButtonHelp")->click();
            // The step ends with a cancel, so asking for help writes no line and leaves the shared
            // number alone.
            return int(mrCancel);
        });
        Run(code, lines);
    }
    EXPECT_EQ(help.Topics(), (std::vector<int>{12110, 12120}));
}

// Literals in this file are UTF-8 while script lines hold code page 936, so expected texts pass
// through here.
std::string Cp936(const char* utf8) { return ToCp936(QString::fromUtf8(utf8)); }

// The first line of the memo is written as 12410 and the following ones as 22410. A line break at
// the very end adds no empty line, and an empty memo still gives one 12410 with an empty text, so
// a confirmed comment is not lost.
TEST_F(EvCmdFlow, TheCommentDialogWritesTheMemosLines) {
    const struct {
        const char* Typed;
        std::vector<TEvLine> Written;
    } rows[] = {
        {"甲\n乙\n丙", {{12410, 0, {}, Cp936("甲")}, {22410, 0, {}, Cp936("乙")}, {22410, 0, {}, Cp936("丙")}}},
        {"甲\n", {{12410, 0, {}, Cp936("甲")}}},
        {"", {{12410, 0, {}, ""}}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Typed);
        TNoxEventScriptList lines;
        TModalScript modal;
        modal.Then([&](QDialog& d) {
            auto* memo = Find<TFixedMemo>(d, "FixedMemo1");
            EXPECT_EQ(memo->height(), 54);
            EXPECT_EQ(memo->MaxLines(), 4);
            EXPECT_TRUE(memo->Text().isEmpty());
            memo->SetText(QString::fromUtf8(r.Typed));
            return Ok(d);
        });
        EXPECT_TRUE(Run(12410, lines));
        EXPECT_EQ(Lines(lines), r.Written);
    }
}

// Of five stored lines the memo takes the first four, and OK writes those four, so the line "5" is
// gone from the result. A comment that fits, such as the three lines further down, comes back with
// the same texts and just its indent set to 0.
TEST_F(EvCmdFlow, AStoredCommentShowsFourLinesAndReEditsUnchanged) {
    TNoxEventScriptList five = Script(
        {{12410, 2, {}, "1"}, {22410, 2, {}, "2"}, {22410, 2, {}, "3"}, {22410, 2, {}, "4"}, {22410, 2, {}, "5"}});
    TModalScript modal;
    modal.Then([&](QDialog& d) {
        auto* memo = Find<TFixedMemo>(d, "FixedMemo1");
        EXPECT_EQ(memo->Text(), QStringLiteral("1\n2\n3\n4"));
        // A fifth line is refused.
        memo->setFocus();
        // The cursor has to stand behind the last character, or the typed x would land in another
        // line and not show that Return was refused.
        memo->moveCursor(QTextCursor::End);
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, QStringLiteral("x"));
        // Return had no effect at four lines, so the x continues the fourth line.
        EXPECT_EQ(memo->Text(), QStringLiteral("1\n2\n3\n4x"));
        // The text is put back so that the x does not reach the written lines.
        memo->SetText(QStringLiteral("1\n2\n3\n4"));
        return Ok(d);
    });
    EXPECT_TRUE(Run(12410, five));
    EXPECT_EQ(Lines(five), (std::vector<TEvLine>{
                               {12410, 0, {}, "1"}, {22410, 0, {}, "2"}, {22410, 0, {}, "3"}, {22410, 0, {}, "4"}}));

    const std::vector<TEvLine> three = {{12410, 2, {}, "a"}, {22410, 2, {}, "b"}, {22410, 2, {}, "c"}};
    TNoxEventScriptList lines = Script(three);
    modal.Then([&](QDialog& d) {
        EXPECT_EQ(Find<TFixedMemo>(d, "FixedMemo1")->Text(), QStringLiteral("a\nb\nc"));
        return Ok(d);
    });
    EXPECT_TRUE(Run(12410, lines));
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{12410, 0, {}, "a"}, {22410, 0, {}, "b"}, {22410, 0, {}, "c"}}));
}

// Both keys are sent to the memo, not to the dialog, because an editor with the focus sees them
// first and could swallow them or insert a line break.
TEST_F(EvCmdFlow, EscCancelsAndCtrlEnterConfirmsTheComment) {
    THelpRecorder help;
    TNoxEventScriptList lines = Script({{12410, 1, {}, "keep"}});
    const std::vector<uint8_t> before = ScriptBytes(lines);
    TModalScript modal;
    modal.Then([&](QDialog& d) {
        auto* memo = Find<TFixedMemo>(d, "FixedMemo1");
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_Escape);
        return d.result();
    });
    EXPECT_FALSE(Run(12410, lines));
    // The bytes are compared, so the indent 1 of the stored line is covered as well as its text.
    EXPECT_EQ(ScriptBytes(lines), before);

    modal.Then([&](QDialog& d) {
        auto* memo = Find<TFixedMemo>(d, "FixedMemo1");
        memo->setFocus();
        memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo, QStringLiteral("s"));
        QTest::keyClick(memo, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(memo->Text(), QStringLiteral("keeps")); // no line break inserted
        // No button is clicked in this step; the result must come from Ctrl+Enter itself, and Run
        // returning true shows that it confirmed.
        return d.result();
    });
    EXPECT_TRUE(Run(12410, lines));
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{12410, 0, {}, "keeps"}}));

    modal.Then([&](QDialog& d) {
        Find<QPushButton>(d, "ButtonHelp")->click();
        return int(mrCancel);
    });
    Run(12410, lines);
    EXPECT_EQ(help.Topics(), (std::vector<int>{12410}));
}

// Re-editing moves the whole block so that its head stands at indent 0: a loop at 1 moves by 1 and
// one at 3 by 3, which takes its body from 4 to 1. The inner 22210 at indent 2 must not be taken
// for the end of the outer loop, or the lines behind it would be lost.
TEST_F(EvCmdFlow, ALoopReEditedAtDepthKeepsItsNestedBody) {
    // A script without steps: the loop is expected to run without opening a dialog.
    TModalScript noRuns;
    TNoxEventScriptList lines = Script({{12210, 1, {}, ""},
                                        {12410, 2, {}, "x"},
                                        {22410, 2, {}, "y"},
                                        {12210, 2, {}, ""},
                                        {10, 3, {}, ""},
                                        {22210, 2, {}, ""},
                                        {10, 2, {}, ""},
                                        {22210, 1, {}, ""}});
    EXPECT_TRUE(Run(12210, lines));
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{12210, 0, {}, ""},
                                                  {12410, 1, {}, "x"},
                                                  {22410, 1, {}, "y"},
                                                  {12210, 1, {}, ""},
                                                  {10, 2, {}, ""},
                                                  {22210, 1, {}, ""},
                                                  {10, 1, {}, ""},
                                                  {22210, 0, {}, ""}}));
    lines = Script({{12210, 3, {}, ""}, {10, 4, {}, ""}, {22210, 3, {}, ""}});
    EXPECT_TRUE(Run(12210, lines));
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{12210, 0, {}, ""}, {10, 1, {}, ""}, {22210, 0, {}, ""}}));
}

// For these codes the first run fills an empty list and the second edits the line it made. The
// bytes are saved in between because the second run works on the same list.
TEST_F(EvCmdFlow, SingleLineCommandsReEditToTheSameLine) {
    TModalScript noRuns;
    for (int code : {12220, 12310, 12320, 12420, 12510, 13410}) {
        TNoxEventScriptList lines;
        EXPECT_TRUE(Run(code, lines)) << code;
        const std::vector<uint8_t> first = ScriptBytes(lines);
        EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{code, 0, {}, ""}}));
        EXPECT_TRUE(Run(code, lines));
        EXPECT_EQ(ScriptBytes(lines), first) << code;
    }
    // Checks that no dialog was opened in the twelve runs.
    EXPECT_TRUE(noRuns.Ran().empty());
}

TEST_F(EvCmdFlow, EveryNewDialogIsOfItsClass) {
    for (int code : {10810, 12110, 12120, 12410}) {
        std::unique_ptr<TFormEvCmdBase> dialog = CreateEvCmdDialog(code, nullptr);
        ASSERT_TRUE(dialog);
        // Qt's class name includes the namespace, and a class without its own Q_OBJECT reports its
        // base class, so this also catches a dialog that lacks the macro.
        EXPECT_EQ(std::string(dialog->metaObject()->className()), "zev::TFormEvCmd" + std::to_string(code));
    }
    EXPECT_EQ(CreateEvCmdDialog(12120, nullptr)->windowTitle(), QString::fromUtf8("飞往指定记号"));
    EXPECT_EQ(CreateEvCmdDialog(12110, nullptr)->windowTitle(), QString::fromUtf8("建立记号"));
    EXPECT_EQ(CreateEvCmdDialog(12410, nullptr)->windowTitle(), QString::fromUtf8("注解"));
}

} // namespace
