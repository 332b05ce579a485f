// The map event command palette: its table, its buttons, the remembered button and
// the runs of command dialogs.
#include "events/EvCmdList.h"
#include "events/EvCmdPaletteTable.h"
#include "events/commands/EvCmdRegistry.h"
#include "events/commands/LastUsed.h"

#include "EvCmdTestSupport.h"
#include "controls/ButtonList.h"
#include "controls/TabControl.h"
#include "platform_qt/support/QtTestSupport.h"

#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

using namespace zev;

namespace {

// The remembered index and the last-used values outlive a palette, so they are reset before each
// test on this fixture. Without that, the 59 or 37 one test leaves behind would decide which tab
// the next palette opens on.
class EvCmdListTest : public ::testing::Test {
protected:
    EvCmdListTest() {
        TFormEvCmdList::SetRememberedIndex(0);
        ResetAllLastUsed();
    }
};

TEST(EvCmdPaletteTable, HoldsTheNinetyTwoCommandsInPaletteOrder) {
    const auto table = EvCmdPaletteTable();
    ASSERT_EQ(table.size(), 92u);
    std::set<int32_t> codes;
    for (size_t i = 0; i < table.size(); ++i) {
        const TEvCmdPaletteEntry& e = table[i];
        // Tab and Button count from 1 and a tab holds 30 buttons, so the place in the table
        // follows from the pair: tab 2, button 30 gives 1 * 30 + 29 = 59, and tab 4, button 1
        // gives 90. An entry inserted or moved without renumbering those after it breaks this.
        EXPECT_EQ((e.Tab - 1) * 30 + (e.Button - 1), int(i)) << e.Code;
        EXPECT_EQ(EvCmdPaletteIndex(e.Code), int(i));
        codes.insert(e.Code);
    }
    // The set drops duplicates, so a size equal to the table's proves that no code occurs twice
    // and that looking up an index by code is unambiguous.
    EXPECT_EQ(codes.size(), 92u);
    // The codes do not rise with the index: 1008 and 1009 come last, at 90 and 91. The captions
    // are compared byte for byte, so their leading and trailing spaces count too.
    const struct {
        int32_t Code;
        int Index;
        const char* Caption;
    } rows[] = {
        {10110, 0, " 文章的显示..."},
        {10310, 8, " 所持金钱的增减..."},
        {10460, 16, " HP 的增减..."},
        {10840, 37, " 交通工具乘降 "},
        {10910, 41, " 指定位置地形ＩＤ取得..."},
        {11340, 57, " 指定动作全部实行 "},
        {11410, 59, " 等待..."},
        {11530, 62, " 现在的背景音乐记忆 "},
        {12120, 81, " 飞往指定标记..."},
        {12210, 82, " 反覆处理 "},
        {12420, 88, " 游戏结束"},
        {12510, 89, " 回到标题画面 "},
        {1008, 90, "变更主角职业..."},
        {1009, 91, "变更战斗指令..."},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Code);
        ASSERT_EQ(EvCmdPaletteIndex(r.Code), r.Index);
        EXPECT_EQ(EvCmdPaletteCaption(table[size_t(r.Index)]), r.Caption);
    }
    // A code outside the table gives -1, which must be ruled out before an index is split into tab
    // and button.
    EXPECT_EQ(EvCmdPaletteIndex(13410), -1);
    EXPECT_EQ(EvCmdPaletteIndex(0), -1);
}

TEST_F(EvCmdListTest, ButtonsShowEveryCaptionAndOnlyCommandsWithADialogAreEnabled) {
    TFormEvCmdList palette;
    EXPECT_EQ(palette.windowTitle().toStdString(), "地图事件指令");
    int enabled = 0;
    for (const TEvCmdPaletteEntry& e : EvCmdPaletteTable()) {
        TButtonList* list = palette.ButtonLists[size_t(e.Tab - 1)];
        EXPECT_EQ(list->Items().at(e.Button - 1).toStdString(), EvCmdPaletteCaption(e));
        const bool has = HasEvCmdDialog(e.Code);
        // State 2 is a disabled button, and a command without a registered dialog must have it.
        // The comparison works in both directions, so a disabled button whose dialog exists fails
        // as well.
        EXPECT_EQ(list->ButtonState(e.Button - 1) == 2, !has) << e.Code;
        enabled += has;
    }
    // With an empty registry all buttons would be disabled and the loop would still pass; this
    // count rules that out.
    EXPECT_GT(enabled, 0);
    // Three full tabs take 90 of the 92 commands, which leaves two for the fourth.
    EXPECT_EQ(palette.ButtonLists[3]->Items().size(), 2);
}

TEST_F(EvCmdListTest, EveryRegisteredDialogIsOfItsCodesClass) {
    for (int code : EvCmdDialogCodes()) {
        std::unique_ptr<TFormEvCmdBase> dialog = CreateEvCmdDialog(code, nullptr);
        ASSERT_TRUE(dialog) << code;
        // Ten letters, five digits and the closing zero fill the 16 bytes exactly. The code is
        // padded to five digits, so 1008 would give TFormEvCmd01008; a longer code would be cut
        // off.
        char want[16];
        std::snprintf(want, sizeof want, "TFormEvCmd%05d", code);
        EXPECT_EQ(std::string(dialog->metaObject()->className()), std::string("zev::") + want);
        EXPECT_EQ(EvCmdDialogClassName(code).toStdString(), want);
    }
}

// Opens a palette and answers the tab and the focused button it showed.
std::pair<int, int> OpenedOn(zevtest::TModalScript& script, std::function<void(TFormEvCmdList&)> work = {}) {
    // The pair stays at -1 until the scripted step runs, so a palette that never opened matches no
    // expected position.
    std::pair<int, int> seen{-1, -1};
    // The step is queued before ShowModal, which blocks, and runs while the palette is open. Its
    // reference to seen stays valid because ShowModal returns before this function does.
    script.Then<TFormEvCmdList>([&](TFormEvCmdList& p) {
        const int tab = p.PageControl1->currentIndex();
        // Noted before work runs, so the answer is the position the palette opened on, even if
        // work changes tabs afterwards.
        seen = {tab, p.ButtonLists[size_t(tab)]->FocusIndex()};
        EXPECT_TRUE(p.TabSheets[size_t(tab)]->isVisible());
        if (work) work(p);
        zevtest::Find<QPushButton>(p, "ButtonCancel")->click();
        return p.result();
    });
    TFormEvCmdList palette;
    EXPECT_EQ(palette.ShowModal(), mrCancel);
    return seen;
}

// Index 59 is stored at the press, not at the confirmation. The second palette splits it back into
// tab 59 / 30 = 1 and button 59 % 30 = 29; 90 likewise gives tab 3, button 0.
TEST_F(EvCmdListTest, RemembersThePressedButtonEvenWhenItsDialogIsCancelled) {
    zevtest::TModalScript script;
    EXPECT_EQ(OpenedOn(script,
                       [&](TFormEvCmdList& p) {
                           QTest::mouseClick(p.PageControl1, Qt::LeftButton, {}, p.PageControl1->tabRect(1).center());
                           ASSERT_EQ(p.PageControl1->currentIndex(), 1);
                           EXPECT_TRUE(p.TabSheets[1]->isVisible());
                           EXPECT_FALSE(p.TabSheets[0]->isVisible());
                           TButtonList* list = p.ButtonLists[1];
                           list->setFocus();
                           list->SetFocusIndex(29); // "等待..."
                           // Queued before the key press, because keyClick returns only after the
                           // nested dialog has run and closed.
                           script.Then([](QDialog& d) {
                               EXPECT_STREQ(d.metaObject()->className(), "zev::TFormEvCmd11410");
                               return int(mrCancel);
                           });
                           QTest::keyClick(list, Qt::Key_Return);
                           // A result of 0 means that the cancelled command dialog did not end the
                           // palette's own modal run.
                           EXPECT_EQ(p.result(), 0);
                           EXPECT_TRUE(p.isVisible()); // a cancelled dialog leaves the palette open
                       }),
              std::make_pair(0, 0));
    EXPECT_EQ(TFormEvCmdList::RememberedIndex(), 59);
    EXPECT_EQ(OpenedOn(script), std::make_pair(1, 29));
    TFormEvCmdList::SetRememberedIndex(90);
    EXPECT_EQ(OpenedOn(script), std::make_pair(3, 0));
}

// This command asks nothing, so Return alone confirms it and ends the palette with mrOk. Button 7
// on tab 1 is index 30 + 7 = 37, which is the value remembered at the end.
TEST_F(EvCmdListTest, AConfirmedButtonClosesThePaletteWithItsLines) {
    zevtest::TModalScript script;
    script.Then<TFormEvCmdList>([](TFormEvCmdList& p) {
        QTest::mouseClick(p.PageControl1, Qt::LeftButton, {}, p.PageControl1->tabRect(1).center());
        TButtonList* list = p.ButtonLists[1];
        list->SetFocusIndex(7); // "交通工具乘降 ": no window
        QTest::keyClick(list, Qt::Key_Return);
        return p.result();
    });
    TFormEvCmdList palette;
    // A line left over from before the run. The count is still 1 afterwards and the code is 10840,
    // so the new command replaces the old lines instead of joining them.
    palette.Script.Add(std::make_unique<TNoxEventScriptLine>());
    ASSERT_EQ(palette.ShowModal(), mrOk);
    ASSERT_EQ(palette.Script.Count(), 1);
    EXPECT_EQ(palette.Script.Lines(0).Code, 10840);
    EXPECT_EQ(palette.Script.Lines(0).ParamCount(), 0);
    EXPECT_EQ(TFormEvCmdList::RememberedIndex(), 37);
}

TEST_F(EvCmdListTest, EditCommandRunsOnlyThePalettesOwnCommandsWithADialog) {
    zevtest::TModalScript script; // any modal run fails the test
    // Codes of no dialog, companions, the battle palette's own; and any code of this
    // palette that has no dialog yet.
    std::vector<int32_t> codes{0, 10, 20110, 22010, 13310, 13410};
    for (const TEvCmdPaletteEntry& e : EvCmdPaletteTable())
        if (!HasEvCmdDialog(e.Code)) codes.push_back(e.Code);
    for (int32_t code : codes) {
        SCOPED_TRACE(code);
        TFormEvCmdList palette;
        TNoxEventScriptLine line;
        line.Code = code;
        line.Indent = 2;
        line.SetParamCount(2);
        // The 7 is a marker: if it is still there after the refused edit, the line was neither
        // rebuilt nor cleared.
        line.SetParam(1, 7);
        palette.Script.Add(std::make_unique<TNoxEventScriptLine>(line));
        EXPECT_FALSE(palette.EditCommand());
        ASSERT_EQ(palette.Script.Count(), 1);
        EXPECT_EQ(palette.Script.Lines(0).Code, code);
        EXPECT_EQ(palette.Script.Lines(0).GetParam(1), 7);
    }
    TFormEvCmdList palette;
    EXPECT_FALSE(palette.EditCommand()); // nothing to edit
    TNoxEventScriptLine line;
    line.Code = 11340;
    line.Indent = 3;
    palette.Script.Add(std::make_unique<TNoxEventScriptLine>(line));
    EXPECT_TRUE(palette.EditCommand());
    ASSERT_EQ(palette.Script.Count(), 1);
    EXPECT_EQ(palette.Script.Lines(0).Code, 11340);
    // The indent of 3 comes back as 0 because the confirmed command is written as a fresh line.
    // Whoever puts the result into a script has to restore the indent.
    EXPECT_EQ(palette.Script.Lines(0).Indent, 0);
    EXPECT_TRUE(script.Ran().empty());
}

TEST_F(EvCmdListTest, ADialogsDatabaseChangeReachesThePaletteAndTheDialogIsAlwaysFreed) {
    // The first pass lets the dialog return false after setting DbChanged, the second lets it
    // throw after setting it. Both must hand the flag on and destroy the dialog once.
    for (bool raise : {false, true}) {
        SCOPED_TRACE(raise);
        int made = 0;
        int destroyed = 0;
        // The factory is registered before the palette is built, since the palette's button states
        // depend on the registry. It comes after the counters because the dialog's destructor
        // still writes to destroyed.
        TScopedEvCmdFactory fake(10110, [&](QWidget* owner) {
            ++made;
            EXPECT_NE(owner, nullptr);
            return std::make_unique<zevtest::TFakeCommandDialog>(owner, 10110, raise, destroyed);
        });
        TFormEvCmdList palette;
        EXPECT_EQ(palette.ButtonLists[0]->ButtonState(0), 0); // enabled by the factory
        palette.Script.Add(std::make_unique<TNoxEventScriptLine>());
        palette.Script.Lines(0).Code = 10110;
        if (raise) {
            EXPECT_THROW(palette.EditCommand(), std::runtime_error);
        } else {
            EXPECT_FALSE(palette.EditCommand());
        }
        // Checked on the throwing pass too: the palette has to take over the flag even when
        // Execute is left by an exception, or a database change already made would go unreported.
        EXPECT_TRUE(palette.DbChanged);
        EXPECT_EQ(made, 1);
        EXPECT_EQ(destroyed, 1);
    }
}

} // namespace
