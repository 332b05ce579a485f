// Editing a page's script in the event editor: the menu and its keys, insert and edit
// through the palette, the clipboard, the paste filter and the cursor rules.
#include "EventEditorFixture.h"

#include "events/ScriptEdit.h"
#include "events/commands/EvCmdRegistry.h"
#include "events/core/ScriptClipboard.h"

#include "controls/ButtonList.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QWheelEvent>

using namespace zev;
using zevtest::MakeLine;
using zevtest::SetScript;
using zevtest::ShapeOf;
using zevtest::TShape;

namespace {

class ScriptEditTest : public zevtest::TEventEditorFixture {
protected:
    TScriptEdit& Edit() { return *Window->ScriptEdit; }
    bool ApplyOn() const { return Window->ButtonApply->isEnabled(); }
    // A palette step that presses the button of a palette index.
    std::function<int(TFormEvCmdList&)> Press(int index) {
        return [index](TFormEvCmdList& p) {
            QTest::mouseClick(p.PageControl1, Qt::LeftButton, {}, p.PageControl1->tabRect(index / 30).center());
            TButtonList* list = p.ButtonLists[size_t(index / 30)];
            QApplication::setActiveWindow(&p); // the modal palette has the keyboard
            list->setFocus();
            list->SetFocusIndex(index % 30);
            QTest::keyClick(list, Qt::Key_Return);
            return p.result();
        };
    }
};

TEST_F(ScriptEditTest, TheMenuFollowsTheRulesAndDisabledKeysDoNothing) {
    Open({});
    Edit().PopupMenu1Popup();
    EXPECT_TRUE(Edit().Menu_EventCommand_Insert->isEnabled());
    EXPECT_FALSE(Edit().Menu_EventCommand_Paste->isEnabled());
    EXPECT_FALSE(Edit().Menu_EventCommand_SelectAll->isEnabled());
    Key(Qt::Key_Delete);
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(ShapeOf(Script()), (TShape{{0, 0}}));
    EXPECT_EQ(List().SelStart(), 0);
    EXPECT_FALSE(ApplyOn());

    const std::vector<std::string> captions{"插入(&I)", "编辑(&E)", "",         "剪切(&T)",
                                            "复制(&C)", "粘贴(&P)", "删除(&L)", "选择全部(&A)"};
    std::vector<std::string> shown;
    for (QAction* a : Edit().PopupMenu1->actions()) shown.push_back(a->isSeparator() ? "" : a->text().toStdString());
    EXPECT_EQ(shown, captions);
    EXPECT_EQ(Edit().PopupMenu1->defaultAction(), Edit().Menu_EventCommand_Insert);

    CopyScriptLines(Script(), 0, 0);
    EXPECT_TRUE(Edit().PopupMenu1Popup().Paste);
    EXPECT_TRUE(Edit().Menu_EventCommand_Paste->isEnabled());
    EXPECT_FALSE(Edit().Menu_EventCommand_Edit->isEnabled());
}

TEST_F(ScriptEditTest, CopyCutPasteAndDeleteKeepListAndScriptInStep) {
    Open({MakeLine(12410, {}, "A"), MakeLine(12210, {}), MakeLine(12410, {}, "B", 1), MakeLine(10, {}, {}, 1),
          MakeLine(22210, {}), MakeLine(12410, {}, "C")});
    List().SetItemIndex(1); // the loop with its body and end
    EXPECT_EQ(List().SelEnd(), 4);
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(ShapeOf(Script()), (TShape{{12410, 0}, {12410, 0}, {0, 0}}));
    EXPECT_EQ(List().ItemIndex(), 1);
    EXPECT_TRUE(ApplyOn());
    ExpectListInStep();

    List().SetItemIndex(2); // the end line: pasted before it, cursor stays on it
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ShapeOf(Script()), (TShape{{12410, 0}, {12410, 0}, {12210, 0}, {12410, 1}, {10, 1}, {22210, 0}, {0, 0}}));
    EXPECT_EQ(List().ItemIndex(), 6);
    ExpectListInStep();

    // Pasted inside a body at indent 2: the first pasted line takes indent 2.
    List().SetItemIndex(4);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Script().Lines(4).Code, 12210);
    EXPECT_EQ(Script().Lines(4).Indent, 1);
    EXPECT_EQ(Script().Lines(5).Indent, 2);
    EXPECT_EQ(Script().Lines(7).Indent, 1);
    ExpectListInStep();

    // Delete of the last command leaves the cursor on the end line.
    List().SetItemIndex(Script().Count() - 2);
    List().SetItemIndex(2);
    List().SetSelStart(2);
    List().SetSelEnd(Script().Count() - 2);
    Key(Qt::Key_Delete);
    EXPECT_EQ(ShapeOf(Script()), (TShape{{12410, 0}, {12410, 0}, {0, 0}}));
    EXPECT_EQ(List().ItemIndex(), 2);
    ExpectListInStep();

    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(List().SelStart(), 0);
    EXPECT_EQ(List().SelEnd(), 1);
}

TEST_F(ScriptEditTest, PasteDropsWhatAMapEventCannotHoldAndStillMarksTheEditor) {
    Open({MakeLine(12410, {}, "A")});
    TNoxEventScriptList battle;
    zevtest::SetScript(battle,
                       {MakeLine(13410, {}), MakeLine(13310, {}), MakeLine(10, {}, {}, 1), MakeLine(23311, {})});
    CopyScriptLines(battle, 0, 3);
    List().SetItemIndex(0);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ShapeOf(Script()), (TShape{{12410, 0}, {0, 0}}));
    EXPECT_TRUE(ApplyOn());

    zevtest::SetScript(battle,
                       {MakeLine(12010, {}), MakeLine(1006, {}, {}, 1), MakeLine(10, {}, {}, 1), MakeLine(22011, {})});
    CopyScriptLines(battle, 0, 3);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ShapeOf(Script()), (TShape{{12010, 0}, {10, 1}, {22011, 0}, {12410, 0}, {0, 0}}));
    ExpectListInStep();
}

// The refresh every script list shares (the event editor, the common events page and
// the troop battle events page): lines replaced in place keep the selection; a refill
// (another line count, as for another record or page) puts the cursor on the first
// line, so Insert is ready at once.
TEST_F(ScriptEditTest, ARefillSelectsTheFirstLineAndAnInPlaceRefreshKeepsTheSelection) {
    Open({MakeLine(12410, {}, "A"), MakeLine(12410, {}, "B"), MakeLine(12410, {}, "C")});
    TNoxEventScriptList same, longer;
    SetScript(same, {MakeLine(12410, {}, "X"), MakeLine(12410, {}, "Y"), MakeLine(12410, {}, "Z"), MakeLine(0, {})});
    SetScript(longer, {MakeLine(12410, {}, "P"), MakeLine(12410, {}, "Q"), MakeLine(12410, {}, "R"),
                       MakeLine(12410, {}, "S"), MakeLine(0, {})});
    struct TCase {
        const char* What;
        TNoxEventScriptList* Lines;
        int Selected;
    };
    const TCase cases[] = {
        {"as many lines: in place", &same, 2},
        {"another count: refilled", &longer, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Edit().SetScript(&Script());
        Edit().ShowScript();
        List().SetItemIndex(2);
        ASSERT_EQ(List().SelStart(), 2);
        Edit().SetScript(c.Lines);
        Edit().ShowScript();
        ASSERT_EQ(List().Items().Count(), c.Lines->Count());
        EXPECT_EQ(List().Items()[0], Window->Converter.LineText(c.Lines->Lines(0)));
        EXPECT_EQ(List().ItemIndex(), c.Selected);
        EXPECT_EQ(List().SelStart(), c.Selected);
        EXPECT_TRUE(Edit().PopupMenu1Popup().Insert);
    }
    Edit().SetScript(&Script());
}

TEST_F(ScriptEditTest, DamagedBlocksPasteNothing) {
    Open({MakeLine(12410, {}, "A")});
    const TBytes blocks[] = {
        {0x10, 0, 0, 0, 0xE0, 0x7A},                                           // count beyond the block
        {0x03, 0, 0, 0, 0xE0, 0x7A, 0x00},                                     // a line cut off
        {0x09, 0, 0, 0, 0xE0, 0x7A, 0x8F, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x00}, // indent -1
        {0xFF, 0xFF, 0xFF, 0xFF},                                              // negative count
    };
    for (const TBytes& block : blocks) {
        Board.Board().Put(kScriptClipboardFormat, block);
        Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(ShapeOf(Script()), (TShape{{12410, 0}, {0, 0}}));
    }
    EXPECT_FALSE(ApplyOn());
    EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(ScriptEditTest, InsertPutsTheCursorOnTheNextCommandLine) {
    Open({MakeLine(12410, {}, "A"), MakeLine(12410, {}, "B")});
    zevtest::TModalScript modal;
    List().SetItemIndex(1);
    modal.Then<TFormEvCmdList>(Press(57)); // "指定动作全部实行 ": one line
    Key(Qt::Key_Return);
    EXPECT_EQ(ShapeOf(Script()), (TShape{{12410, 0}, {11340, 0}, {12410, 0}, {0, 0}}));
    EXPECT_EQ(List().ItemIndex(), 2); // the line it was inserted before
    EXPECT_TRUE(ApplyOn());
    ExpectListInStep();

    modal.Then<TFormEvCmdList>(Press(82)); // "反覆处理 ": a loop
    Key(Qt::Key_Return);
    EXPECT_EQ(ShapeOf(Script()), (TShape{{12410, 0}, {11340, 0}, {12210, 0}, {10, 1}, {22210, 0}, {12410, 0}, {0, 0}}));
    EXPECT_EQ(List().ItemIndex(), 3); // the loop's first body line
    ExpectListInStep();

    // Edit keeps the index: the loop re-edited keeps its body.
    List().SetItemIndex(2);
    Key(Qt::Key_Space);
    EXPECT_EQ(ShapeOf(Script()), (TShape{{12410, 0}, {11340, 0}, {12210, 0}, {10, 1}, {22210, 0}, {12410, 0}, {0, 0}}));
    EXPECT_EQ(List().ItemIndex(), 2);

    // A cancelled palette changes nothing.
    modal.Then<TFormEvCmdList>([](TFormEvCmdList& p) {
        zevtest::Find<QPushButton>(p, "ButtonCancel")->click();
        return p.result();
    });
    Window->ButtonApply->setEnabled(false);
    Key(Qt::Key_Enter);
    EXPECT_EQ(Script().Count(), 7);
    EXPECT_FALSE(ApplyOn());
    EXPECT_EQ(modal.Pending(), 0u);
}

TEST_F(ScriptEditTest, EndToEndThroughThePaletteAndAGoldDialog) {
    Open({MakeLine(12210, {}), MakeLine(12410, {}, "X", 1), MakeLine(10, {}, {}, 1), MakeLine(22210, {})});
    zevtest::TModalScript modal;
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, List().ItemRect(1).center());
    ASSERT_EQ(List().ItemIndex(), 1);
    modal
        .Then<TFormEvCmdList>(Press(8)) // "所持金钱的增减..."
        .Then([](QDialog& d) {
            EXPECT_STREQ(d.metaObject()->className(), "zev::TFormEvCmd10310");
            zevtest::Find<QPushButton>(d, "ButtonOk")->click();
            return d.result();
        });
    Key(Qt::Key_Return);
    ASSERT_EQ(Script().Lines(1).Code, 10310);
    EXPECT_EQ(Script().Lines(1).Indent, 1);
    EXPECT_EQ(Script().Lines(1).Params(), (std::vector<int32_t>{0, 0, 1}));
    EXPECT_EQ(List().Items()[1], Window->Converter.LineText(Script().Lines(1)));
    ExpectListInStep();

    // Space re-edits it through its dialog.
    List().SetItemIndex(1);
    modal.Then([](QDialog& d) {
        EXPECT_STREQ(d.metaObject()->className(), "zev::TFormEvCmd10310");
        return int(mrCancel);
    });
    Key(Qt::Key_Space);
    EXPECT_EQ(Script().Count(), 6);
    EXPECT_EQ(modal.Pending(), 0u);

    // The right button opens the menu on its release inside the list.
    const QPoint at = List().ItemRect(1).center();
    QTest::mousePress(List().viewport(), Qt::RightButton, {}, at);
    EXPECT_FALSE(Edit().PopupMenu1->isVisible());
    QTest::mouseRelease(List().viewport(), Qt::RightButton, {}, at);
    EXPECT_TRUE(Edit().PopupMenu1->isVisible());
    EXPECT_TRUE(Edit().Menu_EventCommand_Edit->isEnabled());
    Edit().PopupMenu1->hide();
}

TEST_F(ScriptEditTest, ContextKeyDoubleClickPagesAndWheel) {
    std::vector<TNoxEventScriptLine> many;
    for (int i = 0; i < 60; ++i) many.push_back(MakeLine(12410, {}, "line"));
    Open(many);
    QApplication::setActiveWindow(Window.get());
    List().setFocus();

    QTest::keyClick(&List(), Qt::Key_Menu);
    EXPECT_TRUE(Edit().PopupMenu1->isVisible());
    EXPECT_EQ(Edit().PopupMenu1->pos(), List().mapToGlobal(QPoint(0, 0)));
    Edit().PopupMenu1->hide();

    // A double-click runs Insert: the palette opens.
    zevtest::TModalScript modal;
    modal.Then<TFormEvCmdList>([](TFormEvCmdList& p) {
        zevtest::Find<QPushButton>(p, "ButtonCancel")->click();
        return p.result();
    });
    QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, List().ItemRect(2).center());
    EXPECT_EQ(modal.Pending(), 0u);

    // PgDn moves half a page on to the next command; the wheel scrolls a line a notch.
    QApplication::setActiveWindow(Window.get());
    List().setFocus();
    List().SetItemIndex(0);
    QTest::keyClick(&List(), Qt::Key_PageDown);
    EXPECT_EQ(List().ItemIndex(), List().VisibleCount() / 2 + 1);
    const int top = List().TopIndex();
    QWheelEvent wheel(QPointF(5, 5), List().viewport()->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -240),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // The list leaves the wheel to its window (a real wheel event travels up to it).
    QApplication::sendEvent(Window.get(), &wheel);
    EXPECT_EQ(List().TopIndex(), top + 2);
}

TEST_F(ScriptEditTest, ADatabaseChangeUnderThePaletteReachesTheWindow) {
    Open({});
    int runs = 0;
    class TChanger : public TFormEvCmdBase {
    public:
        explicit TChanger(QWidget* owner) : TFormEvCmdBase(owner, 11340) {}
        bool Execute() override {
            DbChanged = true;
            return false;
        }
    };
    TScopedEvCmdFactory fake(11340, [&](QWidget* owner) {
        ++runs;
        return std::make_unique<TChanger>(owner);
    });
    zevtest::TModalScript modal;
    modal.Then<TFormEvCmdList>([this](TFormEvCmdList& p) {
        Press(57)(p);
        EXPECT_TRUE(p.DbChanged);
        zevtest::Find<QPushButton>(p, "ButtonCancel")->click();
        return p.result();
    });
    Key(Qt::Key_Return);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(Window->DbChanged);
    EXPECT_TRUE(ApplyOn());
    EXPECT_EQ(ShapeOf(Script()), (TShape{{0, 0}}));
}

} // namespace
