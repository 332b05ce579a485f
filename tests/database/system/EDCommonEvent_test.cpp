// The common-event page: start kind and condition switch, the switch picker, and the
// script edited through the shared script editing with this page's settings.
#include "database/DataBaseFixture.h"

#include "database/system/EDCommonEvent.h"

#include "events/EvCmdList.h"
#include "events/EvCmdPaletteTable.h"
#include "events/ScriptEdit.h"
#include "events/core/ScriptClipboard.h"
#include "events/pickers/SelSwitch.h"

#include "controls/ButtonList.h"
#include "controls/DashBox.h"
#include "controls/ScriptList.h"
#include "controls/SmartListBox.h"
#include "platform/Clipboard.h"
#include "platform/Cp936.h"

#include "ZEV_RT/ND_CommonEvent.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace zevtest {
namespace {

using zev::TFormDataBase;
using zev::TFormEDCommonEvent;
using zev::TNoxEventScriptLine;
using TShape = std::vector<std::pair<int32_t, int32_t>>; // code, indent

TNoxEventScriptLine Line(int32_t code, int32_t indent = 0, std::vector<int32_t> params = {}) {
    TNoxEventScriptLine line;
    line.Code = code;
    line.Indent = indent;
    line.SetParamCount(static_cast<int32_t>(params.size()));
    for (size_t i = 0; i < params.size(); ++i) line.SetParam(static_cast<int32_t>(i), params[i]);
    return line;
}

void SetLines(zev::TNoxEventScriptList& script, const std::vector<TNoxEventScriptLine>& lines) {
    script.Clear();
    for (const auto& line : lines) script.Add(std::make_unique<TNoxEventScriptLine>(line));
}

TShape ShapeOf(const zev::TNoxEventScriptList& s) {
    TShape out;
    for (int i = 0; i < s.Count(); ++i) out.emplace_back(s.Lines(i).Code, s.Lines(i).Indent);
    return out;
}

class CommonEventPage : public TDataBaseFixture {
protected:
    CommonEventPage() {
        zev::DataBaseMemory().Tab = 16;
        zev::DBCommonEvent().Reset(3);
        zev::DBSwitch().Reset(10);
        zev::DBSwitch().GetById(7)->Name = zev::Utf8ToCp936("开门");
        SetLines(Event(1).Script, {Line(12410, 0), Line(12210), Line(10, 1), Line(22210), Line(0)});
        Save();
    }
    zev::TNoxCommonEventItem& Event(int id) { return *zev::DBCommonEvent().GetById(id); }
    void OnPage(const std::function<void(TFormDataBase&, TFormEDCommonEvent&)>& step) {
        RunPage<TFormEDCommonEvent>(step);
    }
    // Selects lines first..last as the user does: a click, then Shift+Down.
    static void Select(TFormEDCommonEvent& page, int first, int last) {
        QTest::mouseClick(page.ListBox1->viewport(), Qt::LeftButton, {}, page.ListBox1->ItemRect(first).center());
        for (int i = first; i < last; ++i) Key(page, Qt::Key_Down, Qt::ShiftModifier);
    }
    static void Key(TFormEDCommonEvent& page, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QApplication::setActiveWindow(page.window());
        page.ListBox1->setFocus();
        QTest::keyClick(page.ListBox1, Qt::Key(key), mods);
    }
};

TEST_F(CommonEventPage, StartKindAndConditionSwitch) {
    OnPage([this](TFormDataBase& w, TFormEDCommonEvent& page) {
        page.DataList->setCurrentRow(1);
        page.DataListClick();
        auto* combo = Find<QComboBox>(page, "ComboBox1");
        // A new entry is called: the group is disabled, the switch box empty.
        EXPECT_EQ(combo->currentIndex(), 0);
        EXPECT_FALSE(page.CheckBox1->isEnabled());
        EXPECT_FALSE(page.DashBox1->isEnabled());
        EXPECT_TRUE(page.DashBox1->Text().isEmpty());
        // "自动开始" stores 3 and enables the check box; ticking it enables the switch.
        Choose(combo, 1);
        EXPECT_EQ(Event(2).Trigger, 3);
        EXPECT_TRUE(page.CheckBox1->isEnabled());
        EXPECT_FALSE(page.DashBox1->isEnabled());
        page.CheckBox1->setChecked(true);
        EXPECT_EQ(Event(2).SwitchUsed, 1);
        EXPECT_TRUE(page.DashBox1->isEnabled());
        EXPECT_EQ(page.DashBox1->Text(), QStringLiteral("0001"));
        // The picker: OK with 7.
        TModalScript modal;
        modal.Then<zev::TFormSelSwitch>([](zev::TFormSelSwitch& picker) {
            picker.SelectedId = 7;
            return int(zev::mrOk);
        });
        page.DashBox1Click();
        EXPECT_EQ(Event(2).SwitchId, 7);
        EXPECT_EQ(page.DashBox1->Text(), QStringLiteral("0007:开门"));
        // "被呼叫时" again disables the group and keeps flag and switch.
        Choose(combo, 0);
        EXPECT_EQ(Event(2).Trigger, 5);
        EXPECT_FALSE(page.CheckBox1->isEnabled());
        EXPECT_EQ(Event(2).SwitchUsed, 1);
        EXPECT_EQ(Event(2).SwitchId, 7);
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

// A start kind no entry stands for (a file made elsewhere) shows no selection, not
// the previous entry's choice, and stays as it is until the user chooses.
TEST_F(CommonEventPage, AStartKindNoEntryStandsForShowsNoneAndIsKept) {
    Event(2).Trigger = 3;
    Event(3).Trigger = 9;
    OnPage([this](TFormDataBase& w, TFormEDCommonEvent& page) {
        auto* combo = Find<QComboBox>(page, "ComboBox1");
        page.DataList->setCurrentRow(1);
        page.DataListClick();
        EXPECT_EQ(combo->currentIndex(), 1);
        page.DataList->setCurrentRow(2);
        page.DataListClick();
        EXPECT_EQ(combo->currentIndex(), -1);
        EXPECT_EQ(Event(3).Trigger, 9);
        EXPECT_FALSE(w.ButtonApply->isEnabled());
    });
}

TEST_F(CommonEventPage, ACancelledPickerThatRenamedSwitchesStillEnablesApply) {
    Event(1).Trigger = 3;
    Event(1).SwitchUsed = 1;
    Event(1).SwitchId = 40; // no such switch: the box is empty, the id stays
    Save();
    OnPage([this](TFormDataBase& w, TFormEDCommonEvent& page) {
        EXPECT_TRUE(page.DashBox1->isEnabled());
        EXPECT_TRUE(page.DashBox1->Text().isEmpty());
        TModalScript modal;
        modal.Then<zev::TFormSelSwitch>([](zev::TFormSelSwitch& picker) {
            picker.DbChanged = true;
            return int(zev::mrCancel);
        });
        page.DashBox1Click();
        EXPECT_EQ(Event(1).SwitchId, 40);
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

// The palette as the user works it after Insert: the command's tab, the command's
// button by the keyboard, then OK in the command's dialog.
void ExpectPaletteInserts(TModalScript& modal, TFormDataBase& w, int32_t code) {
    modal.Then<zev::TFormEvCmdList>([&w, code](zev::TFormEvCmdList& palette) {
        EXPECT_EQ(palette.parentWidget(), &w);
        EXPECT_EQ(palette.Context.EventId, 0);
        EXPECT_EQ(palette.Context.Event, nullptr);
        const int index = zev::EvCmdPaletteIndex(code);
        QTest::mouseClick(palette.PageControl1, Qt::LeftButton, {}, palette.PageControl1->tabRect(index / 30).center());
        zev::TButtonList* list = palette.ButtonLists[size_t(index / 30)];
        QApplication::setActiveWindow(&palette);
        list->setFocus();
        list->SetFocusIndex(index % 30);
        QTest::keyClick(list, Qt::Key_Return);
        return palette.result();
    });
    modal.Then([code](QDialog& d) {
        EXPECT_EQ(std::string(d.metaObject()->className()), "zev::TFormEvCmd" + std::to_string(code));
        Find<QPushButton>(d, "ButtonOk")->click();
        return d.result();
    });
}

TEST_F(CommonEventPage, InsertThroughThePaletteWithoutAnEventContext) {
    OnPage([this](TFormDataBase& w, TFormEDCommonEvent& page) {
        page.ListBox1->SetItemIndex(2); // the loop's body line, indent 1
        TModalScript modal;
        ExpectPaletteInserts(modal, w, 11410);
        Key(page, Qt::Key_Return);
        EXPECT_EQ(modal.Pending(), 0u);
        EXPECT_EQ(ShapeOf(Event(1).Script), (TShape{{12410, 0}, {12210, 0}, {11410, 1}, {10, 1}, {22210, 0}, {0, 0}}));
        EXPECT_EQ(page.ListBox1->Items().Count(), 6);
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

// A double click on a line runs Insert before it, as Enter does and as in the event
// editor; on the empty last line too.
TEST_F(CommonEventPage, DoubleClickInsertsAsEnterDoes) {
    struct TCase {
        int Line;
        TShape Expected;
    };
    const TCase cases[] = {
        {2, {{12410, 0}, {12210, 0}, {11410, 1}, {10, 1}, {22210, 0}, {0, 0}}},
        {4, {{12410, 0}, {12210, 0}, {10, 1}, {22210, 0}, {11410, 0}, {0, 0}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Line);
        SetLines(Event(1).Script, {Line(12410, 0), Line(12210), Line(10, 1), Line(22210), Line(0)});
        Save();
        OnPage([&](TFormDataBase& w, TFormEDCommonEvent& page) {
            TModalScript modal;
            ExpectPaletteInserts(modal, w, 11410);
            const QPoint at = page.ListBox1->ItemRect(c.Line).center();
            QTest::mouseClick(page.ListBox1->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(page.ListBox1->viewport(), Qt::LeftButton, {}, at);
            EXPECT_EQ(modal.Pending(), 0u);
            EXPECT_EQ(ShapeOf(Event(1).Script), c.Expected);
            EXPECT_EQ(page.ListBox1->Items().Count(), 6);
            EXPECT_TRUE(w.ButtonApply->isEnabled());
        });
    }
}

TEST_F(CommonEventPage, PasteDropsBattleLinesAndDamagedBlocksPasteNothing) {
    OnPage([this](TFormDataBase& w, TFormEDCommonEvent& page) {
        zev::TNoxEventScriptList block;
        SetLines(block, {Line(10110), Line(20110), Line(13310), Line(10110, 1), Line(10, 1), Line(23310), Line(10, 1),
                         Line(23311), Line(1005), Line(10220), Line(0)});
        zev::CopyScriptLines(block, 0, block.Count() - 1);
        page.ListBox1->SetItemIndex(0);
        Key(page, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(ShapeOf(Event(1).Script),
                  (TShape{{10110, 0}, {20110, 0}, {10220, 0}, {12410, 0}, {12210, 0}, {10, 1}, {22210, 0}, {0, 0}}));
        EXPECT_TRUE(w.ButtonApply->isEnabled());

        // A block wholly dropped still counts as a change.
        w.ButtonApply->setEnabled(false);
        SetLines(block, {Line(13310), Line(10, 1), Line(23311)});
        zev::CopyScriptLines(block, 0, block.Count() - 1);
        Key(page, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Event(1).Script.Count(), 8);
        EXPECT_TRUE(w.ButtonApply->isEnabled());

        // A stated size beyond the block pastes nothing.
        w.ButtonApply->setEnabled(false);
        zev::Clipboard().Put(zev::kScriptClipboardFormat, zev::TBytes{0x10, 0, 0, 0, 0xE0, 0x7A});
        Key(page, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Event(1).Script.Count(), 8);
    });
}

TEST_F(CommonEventPage, CopiedLinesPasteIntoTheEventEditorsFormat) {
    OnPage([](TFormDataBase&, TFormEDCommonEvent& page) {
        Select(page, 1, 3);
        Key(page, Qt::Key_C, Qt::ControlModifier);
        const auto block = zev::Clipboard().Get(zev::kScriptClipboardFormat);
        ASSERT_TRUE(block);
        zev::TNoxEventScriptList lines;
        ASSERT_TRUE(zev::ParseScriptBlock(*block, lines));
        EXPECT_EQ(ShapeOf(lines), (TShape{{12210, 0}, {10, 1}, {22210, 0}}));
    });
}

TEST_F(CommonEventPage, TheScriptMenuFollowsTheRules) {
    OnPage([this](TFormDataBase&, TFormEDCommonEvent& page) {
        (void)this;
        zev::TScriptEdit& edit = *page.ScriptEdit;
        const struct {
            int First, Last;
            bool Insert, Edit, Copy;
        } cases[] = {
            {1, 1, true, true, true},   // a loop: its head selects its body and end
            {4, 4, true, false, false}, // the end line
            {0, 1, false, false, true}, // two commands at one indent
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.First);
            Select(page, c.First, c.Last);
            if (c.First == 1) EXPECT_EQ(page.ListBox1->SelEnd(), 3);
            EXPECT_EQ(page.ListBox1->SelStart(), c.First);
            edit.PopupMenu1Popup();
            EXPECT_EQ(edit.Menu_EventCommand_Insert->isEnabled(), c.Insert);
            EXPECT_EQ(edit.Menu_EventCommand_Edit->isEnabled(), c.Edit);
            EXPECT_EQ(edit.Menu_EventCommand_Copy->isEnabled(), c.Copy);
        }
        // Select all is off for a script of only the end line.
        page.DataList->setCurrentRow(2);
        page.DataListClick();
        edit.PopupMenu1Popup();
        EXPECT_FALSE(edit.Menu_EventCommand_SelectAll->isEnabled());
    });
}

} // namespace
} // namespace zevtest
