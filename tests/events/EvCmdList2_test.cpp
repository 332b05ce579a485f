// The battle event command palette: its 37 buttons, EditCommand over its own codes,
// the dialogs seeing only the troop, its own remembered button, and the dialogs' runs.
#include "events/EvCmdList2.h"

#include "EvCmdTestSupport.h"

#include "controls/ButtonList.h"
#include "controls/FixedMemo.h"
#include "events/EvCmdList.h"
#include "platform/qt/QtText.h"

#include <QPushButton>
#include <QTest>

#include <stdexcept>

using namespace zev;
using namespace zevtest;

namespace {

// Fixture for tests in which the palette remembers a button. The index is static and would
// otherwise carry over from one test to the next, so both palettes start at 0.
class EvCmdList2Test : public TEvCmdTest {
protected:
    EvCmdList2Test() {
        TFormEvCmdList::SetRememberedIndex(0);
        TFormEvCmdList2::SetRememberedIndex(0);
    }
    // Left empty, because the tests compare its address and never its contents.
    TNoxMonGroupItem Troop;
};

TEST(EvCmdBattlePalette, HoldsTheThirtySevenCommandsAsDrawn) {
    const struct {
        int Button;
        const char* Label;
        int32_t Code;
    } rows[] = {
        {1, " 文章的显示", 10110},    {2, " 脸部图形设定", 10130},    {3, "选项的显示", 10140},
        {4, "处理数值输入", 10150},   {5, " 开关的操作", 10210},      {6, " 变量的操作", 10220},
        {7, "金钱的增减", 10310},     {8, " 物品的增减", 10320},      {9, " 队员的替换", 10330},
        {10, "等级的增减", 10420},    {11, " 特殊技能的增减", 10440}, {12, " 装备变更", 10450},
        {13, " HP的增减", 10460},     {14, " MP的增减", 10470},       {15, "状态变更", 10480},
        {16, " 全部恢复", 10490},     {17, " 改变敌方 HP", 13110},    {18, " 改变敌方 MP", 13120},
        {19, " 更改敌方状态", 13130}, {20, " 更换敌方角色", 13150},   {21, " 更换战斗背景", 13210},
        {22, "设定画面色调", 11030},  {23, " 设定画面闪烁", 11040},   {24, " 设定画面振动", 11050},
        {25, " 显示战斗动画", 13260}, {26, "连续攻击", 1007},         {27, "100% 逃脱", 1006},
        {28, " 等待", 11410},         {29, " 背景音乐的演奏", 11510}, {30, " 背景音乐淡出", 11520},
        {31, " 音效演奏", 11550},     {32, " 条件分歧", 13310},       {33, " 中断事件处理 ", 12310},
        {34, "呼叫公用事件", 1005},   {35, " 注释", 12410},           {36, " 游戏结束", 12420},
        {37, " 战斗结束", 13410},
    };
    const auto table = EvCmdBattlePaletteTable();
    // Stops on a different size, because the loop below indexes both tables with the same i.
    ASSERT_EQ(table.size(), std::size(rows));
    TFormEvCmdList2 palette;
    ASSERT_EQ(palette.ButtonList1->Items().size(), 37);
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(rows[i].Label);
        EXPECT_EQ(table[i].Button, rows[i].Button);
        EXPECT_EQ(table[i].Code, rows[i].Code);
        // Labels are compared as code page 936 bytes, leading spaces included, so a character
        // which that page cannot hold would not pass unnoticed on one side alone.
        const std::string want = ToCp936(QString::fromUtf8(rows[i].Label));
        EXPECT_EQ(ToCp936(QString::fromUtf8(table[i].Label)), want);
        EXPECT_EQ(ToCp936(palette.ButtonList1->Items().at(qsizetype(i))), want);
        // Tested in both directions: a button is disabled (state 2) exactly when no dialog is
        // registered for its code.
        EXPECT_EQ(palette.ButtonList1->ButtonState(int(i)) == 2, !HasEvCmdDialog(rows[i].Code));
    }
}

TEST_F(EvCmdList2Test, TwoColumnsOfNineteenButtonsFilledColumnByColumn) {
    TFormEvCmdList2 palette;
    EXPECT_EQ(palette.windowTitle(), QString::fromUtf8("战斗事件指令"));
    const TButtonGrid& grid = palette.ButtonList1->Grid();
    EXPECT_EQ(grid.Columns, 2);
    EXPECT_EQ(grid.Rows, 19);
    EXPECT_EQ(grid.ButtonRect(0), QRect(0, 0, 181, 24));
    // Index 18 is the last button of the first column, at 18 * 24 = 432. Index 19 starts the
    // second column at x 181. With 37 buttons the second column holds 18, and its last cell stays
    // free.
    EXPECT_EQ(grid.ButtonRect(18), QRect(0, 18 * 24, 181, 24));
    EXPECT_EQ(grid.ButtonRect(19), QRect(181, 0, 181, 24));
}

TEST_F(EvCmdList2Test, EditCommandRunsOnlyBattleCommands) {
    TModalScript modal;
    // None of these codes is in the battle table, so EditCommand must answer false and leave the
    // line as it was, parameters included.
    for (int32_t code : {12010, 11060, 0, 10, 20140}) {
        TFormEvCmdList2 palette;
        palette.Script = Script({{code, 1, {5}, ""}});
        EXPECT_FALSE(palette.EditCommand()) << code;
        EXPECT_EQ(Lines(palette.Script), (std::vector<TEvLine>{{code, 1, {5}, ""}}));
    }
    TFormEvCmdList2 palette;
    // The end of battle has nothing to edit: no modal step is queued, and EditCommand succeeds by
    // writing the line afresh. The second field therefore goes from 2 to 0.
    palette.Script = Script({{13410, 2, {}, ""}});
    EXPECT_TRUE(palette.EditCommand());
    EXPECT_EQ(Lines(palette.Script), (std::vector<TEvLine>{{13410, 0, {}, ""}}));

    palette.Context.Troop = &Troop;
    palette.Script = Script({{12410, 1, {}, "x"}});
    modal.Then([&](QDialog& d) {
        auto* dialog = dynamic_cast<TFormEvCmdBase*>(&d);
        EXPECT_STREQ(d.metaObject()->className(), "zev::TFormEvCmd12410");
        EXPECT_EQ(d.parentWidget(), &palette);
        // The troop is the one part of the context that is set. Event and map pointers are null,
        // so a dialog opened from this palette cannot count on them.
        EXPECT_EQ(dialog->Context.Troop, &Troop);
        EXPECT_EQ(dialog->Context.EventId, 0);
        EXPECT_EQ(dialog->Context.Event, nullptr);
        EXPECT_EQ(dialog->Context.MapTree, nullptr);
        EXPECT_EQ(dialog->Context.Map, nullptr);
        Find<TFixedMemo>(d, "FixedMemo1")->SetText(QStringLiteral("y"));
        Find<QPushButton>(d, "ButtonOk")->click();
        return d.result();
    });
    EXPECT_TRUE(palette.EditCommand());
    EXPECT_EQ(Lines(palette.Script), (std::vector<TEvLine>{{12410, 0, {}, "y"}}));
}

// Opens a battle palette, answers the focused button, and lets `work` act on it.
int OpenedOn(TModalScript& modal, std::function<int(TFormEvCmdList2&)> work = {}) {
    // Stays -1 if the modal step never runs, which no expected index can match.
    int focused = -1;
    modal.Then<TFormEvCmdList2>([&](TFormEvCmdList2& p) {
        focused = p.ButtonList1->FocusIndex();
        EXPECT_EQ(p.focusWidget(), p.ButtonList1);
        if (work) return work(p);
        Find<QPushButton>(p, "ButtonCancel")->click();
        return p.result();
    });
    // The step captures locals by reference. That works because ShowModal runs it before this
    // function returns.
    TFormEvCmdList2 palette;
    palette.ShowModal();
    return focused;
}

TEST_F(EvCmdList2Test, RemembersItsOwnButtonApartFromTheMapPalette) {
    TModalScript modal;
    // 59 lies outside the battle palette's indexes 0 to 36, so a value shared by mistake would be
    // noticed.
    TFormEvCmdList::SetRememberedIndex(59);
    EXPECT_EQ(OpenedOn(modal,
                       [&](TFormEvCmdList2& p) {
                           p.ButtonList1->SetFocusIndex(34); // " 注释"
                           // Queued from inside the running step, just before the Return key opens
                           // the dialog that takes it.
                           modal.Then([](QDialog& d) {
                               EXPECT_STREQ(d.metaObject()->className(), "zev::TFormEvCmd12410");
                               return int(mrCancel);
                           });
                           QTest::keyClick(p.ButtonList1, Qt::Key_Return);
                           // A cancelled dialog leaves the palette open for another choice.
                           EXPECT_TRUE(p.isVisible());
                           Find<QPushButton>(p, "ButtonCancel")->click();
                           return p.result();
                       }),
              0);
    // The button is remembered on being pressed, even though both the dialog and the palette were
    // cancelled.
    EXPECT_EQ(TFormEvCmdList2::RememberedIndex(), 34);
    EXPECT_EQ(OpenedOn(modal), 34);
    EXPECT_EQ(TFormEvCmdList::RememberedIndex(), 59);
    ResetAllLastUsed();
    EXPECT_EQ(TFormEvCmdList2::RememberedIndex(), 0);
}

TEST_F(EvCmdList2Test, TheEndOfBattleClosesThePaletteAtOnce) {
    TModalScript modal;
    modal.Then<TFormEvCmdList2>([](TFormEvCmdList2& p) {
        p.ButtonList1->SetFocusIndex(36); // " 战斗结束"
        // No dialog step is queued. The key press alone writes the 13410 line and closes the
        // palette with OK.
        QTest::keyClick(p.ButtonList1, Qt::Key_Return);
        return p.result();
    });
    TFormEvCmdList2 palette;
    EXPECT_EQ(palette.ShowModal(), mrOk);
    EXPECT_EQ(Lines(palette.Script), (std::vector<TEvLine>{{13410, 0, {}, ""}}));
    EXPECT_EQ(TFormEvCmdList2::RememberedIndex(), 36);
}

TEST_F(EvCmdList2Test, ADialogsDatabaseChangeReachesThePaletteAndTheDialogIsAlwaysReleased) {
    // Both ways out of the dialog are tried, a normal return and an exception, with the same
    // expectations after each.
    for (bool raise : {false, true}) {
        SCOPED_TRACE(raise);
        // The fake dialog counts its own destruction here, so the counter is declared before the
        // factory that passes it on.
        int destroyed = 0;
        TScopedEvCmdFactory fake(10150, [&](QWidget* owner) {
            EXPECT_NE(owner, nullptr);
            return std::make_unique<zevtest::TFakeCommandDialog>(owner, 10150, raise, destroyed);
        });
        TFormEvCmdList2 palette;
        EXPECT_EQ(palette.ButtonList1->ButtonState(3), 0); // "处理数值输入" enabled by the factory
        palette.ButtonList1->SetFocusIndex(3);
        if (raise) {
            // The exception must reach the caller, but the dialog still has to be released and its
            // database change taken over on the way out.
            EXPECT_THROW(palette.ButtonListButtonClick(), std::runtime_error);
        } else {
            palette.ButtonListButtonClick();
            // The dialog was not confirmed, so the palette gets no result and would stay open.
            EXPECT_EQ(palette.ModalResult, mrNone);
        }
        EXPECT_TRUE(palette.DbChanged);
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(TFormEvCmdList2::RememberedIndex(), 3);
    }
}

} // namespace
