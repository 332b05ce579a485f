// The commands that hand control to a game scene (battle 10710, shop 10720, inn
// 10730, name input 10740), the battle animation of battle events (13260) with its
// preview on a clock the test sets, the call-event command (12330) and the wait
// (11410) through Execute: new commands, lines given back unchanged at any indent
// with their branch bodies, the branches each choice keeps or drops, the goods list,
// the targets kept when the troop changed, damaged values, palettes and help.
#include "events/EvCmdTestSupport.h"
#include "events/pickers/BackdropFolders.h"

#include "ZEV_RT/CindralPng.h"
#include "art/ArtLibrary.h"
#include "controls/ButtonList.h"
#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/IconListBox.h"
#include "controls/ScrollFrame.h"
#include "editor/SelPicture.h"
#include "events/EvCmdList.h"
#include "events/EvCmdList2.h"
#include "events/EvCmdPaletteTable.h"
#include "events/PaletteRun.h"
#include "events/commands/EvCmd13260.h"
#include "events/commands/EvCmdDecl.h"
#include "events/core/SceneCommandRules.h"
#include "platform/qt/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <filesystem>

using namespace zev;
using namespace zevtest;

namespace {

// Opens command dialogs on small scripts, acts on their widgets by name and compares the lines
// they write. Edit queues a step in a TModalScript, runs the command and returns the lines with
// their head at indent 0; Confirmed and New build on it for an untouched OK and for an empty
// script. Dialogs remember confirmed values, so the order of runs within a test matters, and
// several loops call ResetAllLastUsed to keep their cases apart. The preview test creates its
// dialog itself to replace the clock, and the palette test enters through the palettes.
template <class T>
T* Get(QWidget& form, const char* name) {
    return Find<T>(form, name);
}

// QComboBox emits activated only for a user's choice, not for setCurrentIndex, so it is emitted by
// hand; without it a handler on that signal would not see the new row.
void Choose(QComboBox* combo, int row) {
    combo->setCurrentIndex(row);
    Q_EMIT combo->activated(row);
}

// QAbstractButton::click does nothing on a disabled button, so a click on a greyed control shows
// up as an unchanged result and not as an error at this call.
void Click(QWidget& form, const char* name) { Get<QAbstractButton>(form, name)->click(); }

QStringList Rows(QComboBox* combo) {
    QStringList rows;
    for (int i = 0; i < combo->count(); ++i) rows << combo->itemText(i);
    return rows;
}

// Decodes the literals as UTF-8 so that rows with Chinese text compare equal to what the combo
// shows.
QStringList Utf8List(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts) list << QString::fromUtf8(text);
    return list;
}

QStringList Rows(QListWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
    return rows;
}

// One line at indent 0, the indent at which Edit returns a command's head.
std::vector<TEvLine> Line(int code, std::vector<int32_t> params, std::string text = {}) {
    return {{code, 0, std::move(params), std::move(text)}};
}

// The world with 5 troops, 2 terrains, 3 common events and, for the shop, items 3
// and 5 priced; the troop "Slimes" has 3 members.
class EvCmdScene : public TEvCmdTest {
protected:
    EvCmdScene() {
        TNoxDataBase& db = DataBase.DataBase();
        TNoxDataBase::ResetTable(db.MonGroup, 5);
        // Id 99 gives a member without a name, which the target combo shows as the bare row "3:".
        // It keeps its row, so the party's rows still start after three members.
        for (int32_t enemy : {1, 2, 99}) World.Troop().Members.Append().MonsterId = enemy;
        TNoxDataBase::ResetTable(db.Ground, 2);
        TNoxDataBase::ResetTable(db.CommonEvent, 3);
        db.Item.GetById(3)->Price = 50;
        db.Item.GetById(5)->Price = 120;
    }

    // Opens Given (its first line at indent Indent) in Context, runs Step on the
    // dialog, answers the lines written (Given unchanged after a Cancel).
    template <class TStep>
    std::vector<TEvLine> Edit(int code, const std::vector<TEvLine>& given, TStep step,
                              const TEventContext& context = {}) {
        // The script has to exist and hold its step before Run opens the dialog, since the step is
        // what closes it.
        TModalScript script;
        script.Then<TFormEvCmdDecl>(step);
        TNoxEventScriptList lines = Script(given);
        // Run's result is dropped because a step may end in OK or in Cancel; callers judge the
        // lines alone.
        Run(code, lines, context);
        // Without this check a dialog that never opened could pass for a Cancel, as both leave the
        // lines unchanged.
        EXPECT_EQ(script.Pending(), 0u);
        return Lines(lines);
    }
    // The line goes in at indent 3 and is expected back at 0, so each use also checks that the
    // indent is made relative to the head.
    std::vector<TEvLine> Confirmed(int code, const std::vector<int32_t>& params, const TEventContext& context = {}) {
        return Edit(
            code, {{code, 3, params, ""}}, [](TFormEvCmdDecl& f) { return ClickOk(f); }, context);
    }
    // With no lines given, the dialog shows its start values: the defaults at first, later what an
    // earlier OK in the same test left remembered.
    template <class TStep>
    std::vector<TEvLine> New(int code, TStep step, const TEventContext& context = {}) {
        return Edit(code, {}, step, context);
    }
    std::vector<TEvLine> NewOk(int code, const TEventContext& context = {}) {
        return New(
            code, [](TFormEvCmdDecl& f) { return ClickOk(f); }, context);
    }
};

// --- every dialog ---

TEST_F(EvCmdScene, NewCommandsConfirmedAtOnceWriteTheirStartValues) {
    struct TCase {
        int Code;
        std::vector<int32_t> Params;
        TEventContext Context;
    };
    // The animation needs the troop's context for its target list; the other commands here open in
    // the map's.
    const TCase cases[] = {
        {10710, {0, 1, 0, 0, 0, 0, 0, 1, 1}, World.MapContext()},
        {10720, {0, 0, 0, 0}, World.MapContext()},
        {10730, {0, 0, 0}, World.MapContext()},
        {10740, {1, 0, 0}, World.MapContext()},
        {13260, {1, -1, 1, 0, -1}, World.TroopContext()},
        {12330, {0, 1, 0}, World.MapContext()},
        {11410, {10, 0}, World.MapContext()},
    };
    // Each code occurs once, so no case starts from values that an earlier case confirmed for the
    // same code.
    for (const TCase& c : cases) EXPECT_EQ(NewOk(c.Code, c.Context), Line(c.Code, c.Params)) << c.Code;
}

// A command in at indent 2, confirmed unchanged, comes back with the same lines
// relative to its head and, inserted at indent 2 again, the same bytes.
TEST_F(EvCmdScene, EveryCommandComesBackUnchangedWithItsBodies) {
    struct TCase {
        const char* What;
        std::vector<TEvLine> Lines;
        TEventContext Context;
    };
    // Parameter p3 of 2 calls for an escape branch and p4 of 1 for a defeat branch, so all three
    // heads are present: 20710 won, 20711 escape, 20712 defeat, then the end 20713. The block
    // nested in the won body has its own closing line at indent 3, which must not be taken for a
    // part of the battle at indent 2.
    const std::vector<TEvLine> battle = {
        {10710, 2, {0, 2, 1, 2, 1, 1, 0, 2, 1}, "field"},
        {20710, 2, {}, ""},
        {12010, 3, {0, 1, 0, 0, 0, 0}, ""}, // a conditional block in the won body
        {11410, 4, {5, 0}, ""},
        {10, 4, {}, ""},
        {22011, 3, {}, ""},
        {10, 3, {}, ""},
        {20711, 2, {}, ""},
        {10, 3, {}, ""},
        {20712, 2, {}, ""},
        {11410, 3, {7, 1}, ""},
        {10, 3, {}, ""},
        {20713, 2, {}, ""},
    };
    // Branched and single-line forms of each command stand side by side, so both the copying of
    // bodies and the plain parameters are covered.
    const TCase cases[] = {
        {"battle with its branches", battle, World.MapContext()},
        {"battle by variable, terrain backdrop", {{10710, 2, {1, 4, 2, 1, 0, 0, 3, 1, 2}, ""}}, World.MapContext()},
        {"shop with goods and branches",
         {{10720, 2, {0, 1, 1, 0, 3, 5}, ""},
          {20720, 2, {}, ""},
          {11410, 3, {1, 0}, ""},
          {10, 3, {}, ""},
          {20721, 2, {}, ""},
          {10, 3, {}, ""},
          {20722, 2, {}, ""}},
         World.MapContext()},
        {"inn with branches",
         {{10730, 2, {1, 500, 1}, ""},
          {20730, 2, {}, ""},
          {10, 3, {}, ""},
          {20731, 2, {}, ""},
          {11410, 3, {2, 0}, ""},
          {10, 3, {}, ""},
          {20732, 2, {}, ""}},
         World.MapContext()},
        {"name input", {{10740, 2, {2, 1, 1}, ""}}, World.MapContext()},
        {"animation on all enemies", {{13260, 2, {1, -1, 1, 0, -1}, ""}}, World.TroopContext()},
        {"animation on a member", {{13260, 2, {1, 1, 0, 0, 1}, ""}}, World.TroopContext()},
        {"animation on the party", {{13260, 2, {1, -1, 1, 1, 3}, ""}}, World.TroopContext()},
        {"animation on an actor", {{13260, 2, {1, 2, 1, 1, 5}, ""}}, World.TroopContext()},
        {"common event", {{12330, 2, {0, 2, 0}, ""}}, World.MapContext()},
        {"map event", {{12330, 2, {1, 3, 1}, ""}}, World.MapContext()},
        {"event by variables", {{12330, 2, {2, 4, 5}, ""}}, World.MapContext()},
        {"wait for a time", {{11410, 2, {15, 0}, ""}}, World.MapContext()},
        {"wait for a key", {{11410, 2, {15, 1}, ""}}, World.MapContext()},
    };
    // Each case passes through the dialog untouched, so a difference comes from reading or writing
    // and not from an edit.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const int code = c.Lines[0].Code;
        const std::vector<TEvLine> out = Edit(
            code, c.Lines, [](TFormEvCmdDecl& f) { return ClickOk(f); }, c.Context);
        std::vector<TEvLine> relative = c.Lines;
        // Every line moves by the same 2, heads from 2 to 0 and bodies from 3 to 1, because bodies
        // keep their distance from the head.
        for (TEvLine& line : relative) line.Indent -= 2;
        EXPECT_EQ(out, relative);
        // Comparing bytes as well covers the stored form of the script, beyond the fields that
        // TEvLine compares.
        EXPECT_EQ(ScriptBytes(Script(out, 2)), ScriptBytes(Script(c.Lines)));
        // An OK leaves its values remembered; the reset keeps them out of the next case.
        ResetAllLastUsed();
    }
}

TEST_F(EvCmdScene, TheDialogsKeepTheirSizesCaptionsAndHelp) {
    struct TCase {
        int Code;
        QSize Size; // empty: no size of its own
        const char* Caption;
        const char* Help;
    };
    // Captions are compared with their "&" marks. The inn's help caption has none, while the other
    // six have one.
    const TCase cases[] = {
        {10710, {}, "设定战斗", "帮助(&H)"},
        {10720, {}, "设定商店", "帮助(&H)"},
        {10730, {}, "设定旅馆", "帮助(H)"},
        {10740, {}, "输入角色名称", "帮助(&H)"},
        {13260, {313, 305}, "显示战斗动画", "帮助(&H)"},
        {12330, {337, 249}, "呼叫指定事件", "帮助(&H)"},
        {11410, {313, 129}, "等待", "帮助(&H)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code);
        // A new recorder for each case means that Topics holds the help calls of this dialog
        // alone.
        THelpRecorder help;
        New(
            c.Code,
            [&](TFormEvCmdDecl& f) {
                // A default QSize is -1 by -1, which isEmpty reports as empty, so those cases skip
                // the size check.
                if (!c.Size.isEmpty()) {
                    EXPECT_EQ(f.size(), c.Size);
                }
                EXPECT_EQ(f.windowTitle().toStdString(), c.Caption);
                EXPECT_EQ(Get<QPushButton>(f, "ButtonOk")->text(), QStringLiteral("确定(&O)"));
                EXPECT_EQ(Get<QPushButton>(f, "ButtonHelp")->text().toStdString(), c.Help);
                Click(f, "ButtonHelp");
                return ClickCancel(f);
            },
            c.Code == 13260 ? World.TroopContext() : World.MapContext());
        // The whole list is compared, so a second help call for one click would fail as well.
        EXPECT_EQ(help.Topics(), std::vector<int>{c.Code});
    }
}

// --- 10710 ---

TEST_F(EvCmdScene, TheBattleWritesTheBranchesItsChoicesCallFor) {
    // Escape "中断事件" with defeat "结束游戏": one line.
    EXPECT_EQ(New(10710,
                  [](TFormEvCmdDecl& f) {
                      // The C buttons set p3 (C1 is 0, C2 is 1, C3 is 2) and the D buttons p4.
                      // Only p3 of 2 or p4 of 1 brings branches, so this choice leaves the head
                      // alone.
                      Click(f, "RadioButtonC2");
                      Click(f, "RadioButtonD1");
                      return ClickOk(f);
                  }),
              Line(10710, {0, 1, 0, 1, 0, 0, 0, 1, 1}));
    // Escape changed to "独立分岐" on a re-edit: the won and escape branches, empty.
    EXPECT_EQ(Edit(10710, {{10710, 1, {0, 1, 0, 1, 0, 0, 0, 1, 1}, ""}},
                   [](TFormEvCmdDecl& f) {
                       // The stored line has no bodies to keep, so each new branch gets a single
                       // empty line, code 10, one indent deeper. No 20712 appears because p4 is
                       // still 0.
                       Click(f, "RadioButtonC3");
                       return ClickOk(f);
                   }),
              (std::vector<TEvLine>{{10710, 0, {0, 1, 0, 2, 0, 0, 0, 1, 1}, ""},
                                    {20710, 0, {}, ""},
                                    {10, 1, {}, ""},
                                    {20711, 0, {}, ""},
                                    {10, 1, {}, ""},
                                    {20713, 0, {}, ""}}));
    // Escape back to "不能脱逃" with defeat "独立分岐": the escape body is dropped.
    const std::vector<TEvLine> both = {{10710, 1, {0, 1, 0, 2, 1, 0, 0, 1, 1}, ""},
                                       {20710, 1, {}, ""},
                                       {11410, 2, {1, 0}, ""},
                                       {10, 2, {}, ""},
                                       {20711, 1, {}, ""},
                                       {11410, 2, {2, 0}, ""},
                                       {10, 2, {}, ""},
                                       {20712, 1, {}, ""},
                                       {11410, 2, {3, 0}, ""},
                                       {10, 2, {}, ""},
                                       {20713, 1, {}, ""}};
    // The waits carry different times, 1 in the won body, 2 in the escape body and 3 in the defeat
    // body. The result holds 1 and 3, which proves that the right body was dropped and that the
    // defeat body did not slide into its place.
    EXPECT_EQ(Edit(10710, both,
                   [](TFormEvCmdDecl& f) {
                       Click(f, "RadioButtonC1");
                       return ClickOk(f);
                   }),
              (std::vector<TEvLine>{{10710, 0, {0, 1, 0, 0, 1, 0, 0, 1, 1}, ""},
                                    {20710, 0, {}, ""},
                                    {11410, 1, {1, 0}, ""},
                                    {10, 1, {}, ""},
                                    {20712, 0, {}, ""},
                                    {11410, 1, {3, 0}, ""},
                                    {10, 1, {}, ""},
                                    {20713, 0, {}, ""}}));
}

TEST_F(EvCmdScene, TheBattlesTroopBackdropAndFirstStrike) {
    // Troop 7 of 5 shows the first troop and writes 1.
    EXPECT_EQ(Edit(10710, {{10710, 0, {0, 7, 0, 0, 0, 0, 0, 1, 1}, ""}},
                   [](TFormEvCmdDecl& f) {
                       EXPECT_EQ(Get<QComboBox>(f, "ComboBox1")->currentIndex(), 0);
                       return ClickOk(f);
                   }),
              Line(10710, {0, 1, 0, 0, 0, 0, 0, 1, 1}));
    // Troop 4 confirmed; a re-edited "变量" line keeps it for a switch back.
    EXPECT_EQ(Confirmed(10710, {0, 4, 0, 0, 0, 0, 0, 1, 1}), Line(10710, {0, 4, 0, 0, 0, 0, 0, 1, 1}));
    // This relies on the confirmation just above: troop 4 is remembered and comes back as row 3.
    // The 6 in this line is a variable's number, shown in the dash box, and must not be read as a
    // troop.
    EXPECT_EQ(Edit(10710, {{10710, 0, {1, 6, 0, 0, 0, 0, 0, 1, 1}, ""}},
                   [](TFormEvCmdDecl& f) {
                       EXPECT_EQ(Get<TDashBox>(f, "DashBox1")->Text(), QStringLiteral("0006"));
                       EXPECT_FALSE(Get<QComboBox>(f, "ComboBox1")->isEnabled());
                       Click(f, "RadioButtonA1");
                       EXPECT_EQ(Get<QComboBox>(f, "ComboBox1")->currentIndex(), 3);
                       return ClickOk(f);
                   }),
              Line(10710, {0, 4, 0, 0, 0, 0, 0, 1, 1}));
    // "先发攻击" is greyed for battle mode 2, its state still written.
    EXPECT_EQ(Edit(10710, {{10710, 0, {0, 1, 0, 0, 0, 1, 0, 1, 1}, ""}},
                   [](TFormEvCmdDecl& f) {
                       auto* check = Get<QCheckBox>(f, "CheckBox1");
                       EXPECT_TRUE(check->isEnabled());
                       // This click writes p6 as 2. Greying the check box does not clear it, so p5
                       // is still written as 1.
                       Click(f, "RadioButton3");
                       EXPECT_FALSE(check->isEnabled());
                       EXPECT_TRUE(check->isChecked());
                       return ClickOk(f);
                   }),
              Line(10710, {0, 1, 0, 0, 0, 1, 2, 1, 1}));
}

// Adds the folders that the backdrop picker lists and keeps them for the whole test; its row 0 is
// "arena".
class EvCmdSceneBackdrop : public EvCmdScene {
protected:
    TBackdropFolders Folders;
};

TEST_F(EvCmdSceneBackdrop, TheBackdropBoxRunsThePickerAndANewBattleStartsFromTheLastOk) {
    // The box runs the picker under its own caption; its OK replaces the name.
    const std::vector<TEvLine> out =
        Edit(10710, {{10710, 0, {0, 1, 1, 0, 0, 0, 0, 2, 1}, "castle"}}, [](TFormEvCmdDecl& f) {
            auto* box = Get<TDashBox>(f, "DashBox2");
            EXPECT_EQ(box->Text(), QStringLiteral("castle"));
            EXPECT_EQ(Get<QComboBox>(f, "ComboBox2")->currentIndex(), 1);
            // A second script is set up inside the first one's step because the picker opens while
            // the battle dialog is still running. It must exist before OnClick is emitted.
            TModalScript picker;
            picker.Then<TFormSelBackdrop>([](TFormSelBackdrop& p) {
                EXPECT_EQ(p.windowTitle(), QStringLiteral("背景图片"));
                // Setting the row in code is not a click, so the list's click handler is called by
                // hand before OK.
                p.IconListBox1->setCurrentRow(0);
                p.IconListBox1Click();
                return ClickOk(p);
            });
            // The picker runs to its end inside this emission, so the checks that follow already
            // see its result.
            Q_EMIT box->OnClick();
            EXPECT_EQ(picker.Pending(), 0u);
            EXPECT_EQ(box->Text(), QStringLiteral("arena"));
            return ClickOk(f);
        });
    EXPECT_EQ(out, Line(10710, {0, 1, 1, 0, 0, 0, 0, 2, 1}, "arena"));
    // A new battle starts from those values, the name included.
    EXPECT_EQ(NewOk(10710), Line(10710, {0, 1, 1, 0, 0, 0, 0, 2, 1}, "arena"));
    // Another backdrop mode writes no text and keeps the name for a switch back.
    EXPECT_EQ(New(10710,
                  [](TFormEvCmdDecl& f) {
                      // Mode 2 in p2 empties the box and writes no text, yet the OK that follows
                      // leaves "arena" remembered for the next run.
                      Click(f, "RadioButtonB3");
                      EXPECT_TRUE(Get<TDashBox>(f, "DashBox2")->Text().isEmpty());
                      return ClickOk(f);
                  }),
              Line(10710, {0, 1, 2, 0, 0, 0, 0, 2, 1}));
    // The text "stray" belongs to a line whose mode uses no picture, so it is ignored. The switch
    // to mode 1 shows the name remembered from the earlier OK instead.
    EXPECT_EQ(Edit(10710, {{10710, 0, {0, 1, 0, 0, 0, 0, 0, 1, 1}, "stray"}},
                   [](TFormEvCmdDecl& f) {
                       Click(f, "RadioButtonB2");
                       EXPECT_EQ(Get<TDashBox>(f, "DashBox2")->Text(), QStringLiteral("arena"));
                       return ClickOk(f);
                   }),
              Line(10710, {0, 1, 1, 0, 0, 0, 0, 1, 1}, "arena"));
}

// --- 10720 ---

TEST_F(EvCmdScene, TheGoodsAreWrittenOnlyWhileTheShopBuys) {
    // The goods ids follow the four fixed parameters, here 3 and 5. Buttons A1 and A3 set the mode
    // p0 to 0 and 2.
    const std::vector<TEvLine> given = {{10720, 0, {0, 0, 0, 0, 3, 5}, ""}};
    // "只有卖出": exactly 4 parameters; back to "一般" before OK: the goods again.
    EXPECT_EQ(Edit(10720, given,
                   [](TFormEvCmdDecl& f) {
                       Click(f, "RadioButtonA3");
                       EXPECT_FALSE(Get<QListWidget>(f, "ListBox1")->isEnabled());
                       return ClickOk(f);
                   }),
              Line(10720, {2, 0, 0, 0}));
    EXPECT_EQ(Edit(10720, given,
                   [](TFormEvCmdDecl& f) {
                       Click(f, "RadioButtonA3");
                       // The disabled list keeps its rows while the mode is 2, so switching back
                       // before OK loses nothing.
                       Click(f, "RadioButtonA1");
                       return ClickOk(f);
                   }),
              Line(10720, {0, 0, 0, 0, 3, 5}));
    // A sell-only line with goods shows them; a line of 4 parameters shows none.
    Edit(10720, {{10720, 0, {2, 0, 0, 0, 4}, ""}}, [](TFormEvCmdDecl& f) {
        EXPECT_EQ(Get<QListWidget>(f, "ListBox1")->count(), 1);
        return ClickCancel(f);
    });
    Edit(10720, {{10720, 0, {0, 0, 0, 0}, ""}}, [](TFormEvCmdDecl& f) {
        EXPECT_EQ(Get<QListWidget>(f, "ListBox1")->count(), 0);
        // The right-hand list shows the items on offer, not the line's goods, so it is full even
        // when the shop has none.
        EXPECT_EQ(Get<QListWidget>(f, "ListBox2")->count(), 20);
        return ClickCancel(f);
    });
}

TEST_F(EvCmdScene, AddingAndDeletingGoods) {
    // A shop holds at most 100 goods. Starting from 98 leaves room for two, so an addition of five
    // has to be cut short.
    std::vector<int32_t> full = {0, 0, 0, 0};
    full.insert(full.end(), 98, 1);
    const std::vector<TEvLine> out = Edit(10720, {{10720, 0, full, ""}}, [](TFormEvCmdDecl& f) {
        auto* goods = Get<QListWidget>(f, "ListBox1");
        auto* items = Get<QListWidget>(f, "ListBox2");
        auto* add = Get<QPushButton>(f, "ButtonAdd");
        EXPECT_FALSE(add->isEnabled()); // nothing selected on the right
        // Rows count from 0 and ids from 1, so these are items 2, 3, 5, 8 and 10. They are added
        // in list order until the shop is full: 2 and 3 go in, the other three do not.
        for (int row : {1, 2, 4, 7, 9}) items->item(row)->setSelected(true);
        EXPECT_TRUE(add->isEnabled());
        add->click();
        EXPECT_EQ(goods->count(), 100);
        // The limit alone disables the button here; no code has cleared the selection on the
        // right.
        EXPECT_FALSE(add->isEnabled());
        // The last line added is the current entry, not a selected one.
        EXPECT_EQ(goods->currentRow(), 99);
        EXPECT_TRUE(goods->selectedItems().isEmpty());
        EXPECT_EQ(goods->item(99)->text(), FromCp936(GoodsLine(3)));
        return ClickOk(f);
    });
    // Repeated ids are kept as separate goods: the 98 entries of item 1 come back in full, with 2
    // and 3 behind them.
    std::vector<int32_t> expected = full;
    expected.push_back(2);
    expected.push_back(3);
    EXPECT_EQ(out, Line(10720, expected));

    // Double clicks add and delete only while their button is enabled; delete keeps the order.
    EXPECT_EQ(Edit(10720, {{10720, 0, {0, 0, 0, 0, 3, 5, 7, 9}, ""}},
                   [](TFormEvCmdDecl& f) {
                       auto* goods = Get<QListWidget>(f, "ListBox1");
                       auto* items = Get<QListWidget>(f, "ListBox2");
                       Q_EMIT items->itemDoubleClicked(items->item(0)); // nothing selected: no add
                       Q_EMIT goods->itemDoubleClicked(goods->item(0)); // nothing selected: no delete
                       EXPECT_EQ(goods->count(), 4);
                       goods->item(1)->setSelected(true);
                       goods->item(3)->setSelected(true);
                       EXPECT_TRUE(Get<QPushButton>(f, "ButtonDelete")->isEnabled());
                       // The double click deletes the whole selection, not just the row clicked:
                       // rows 1 and 3 hold items 5 and 9, which leaves 3 and 7.
                       Q_EMIT goods->itemDoubleClicked(goods->item(1));
                       EXPECT_EQ(goods->count(), 2);
                       // Row 10 is item 11, added at the end, which gives 3, 7, 11.
                       items->item(10)->setSelected(true);
                       Q_EMIT items->itemDoubleClicked(items->item(10));
                       return ClickOk(f);
                   }),
              Line(10720, {0, 0, 0, 0, 3, 7, 11}));
}

TEST_F(EvCmdScene, TheShopShowsGoodsLinesAndMessageSets) {
    TNoxVocabulary& terms = DataBase.DataBase().Vocabulary;
    // The greeting of set 0 becomes part of that set's row in the combo, behind its own label.
    terms.GetShop(0)->Texts[TNoxVocabularyShop::Greeting] = ToCp936(QStringLiteral("欢迎光临"));
    Edit(10720, {{10720, 0, {0, 0, 0, 0, 3, 4242}, ""}}, [](TFormEvCmdDecl& f) {
        // Item 3 shows the name and the price 50 from the fixture; id 4242 has no item and shows
        // as a question mark, so the row count still matches the goods.
        EXPECT_EQ(Rows(Get<QListWidget>(f, "ListBox1")),
                  (QStringList{QStringLiteral("Item3                   50"), QStringLiteral("?")}));
        const QStringList sets = Rows(Get<QComboBox>(f, "ComboBox1"));
        EXPECT_EQ(sets.size(), 3);
        EXPECT_EQ(sets.value(0), QStringLiteral("模式A欢迎光临"));
        return ClickCancel(f);
    });
    // An unknown goods id is written unchanged.
    EXPECT_EQ(Confirmed(10720, {1, 2, 0, 0, 4242, 3}), Line(10720, {1, 2, 0, 0, 4242, 3}));
    // The mode, set and option are remembered; the goods are not.
    EXPECT_EQ(NewOk(10720), Line(10720, {1, 2, 0, 0}));
}

// --- 10730, 10740 ---

TEST_F(EvCmdScene, TheInnsOptionStartsTheNextInnAndTheActorFallsBack) {
    // The confirmed option brings branch lines with it, so only the head is compared here.
    EXPECT_EQ(New(10730,
                  [](TFormEvCmdDecl& f) {
                      Click(f, "CheckBox1");
                      return ClickOk(f);
                  })
                  .front(),
              (TEvLine{10730, 0, {0, 0, 1}, ""}));
    // The check box is not touched this time; the six lines appear because the option of the inn
    // before is remembered.
    EXPECT_EQ(NewOk(10730).size(), 6u); // the line, both heads with an empty line each, the end
    // Actor 9 is not in the table, so the first one is shown and written, while p1 keeps its value
    // of 1.
    EXPECT_EQ(Edit(10740, {{10740, 0, {9, 1, 0}, ""}},
                   [](TFormEvCmdDecl& f) {
                       EXPECT_EQ(Get<QComboBox>(f, "ComboBox1")->currentIndex(), 0);
                       return ClickOk(f);
                   }),
              Line(10740, {1, 1, 0}));
}

// --- 13260 ---

// The troop's rows of the target combo, and the choices written (in a troop of 3).
TEST_F(EvCmdScene, TheAnimationTargetsThroughTheCombo) {
    struct TCase {
        const char* Choice;
        int Row;
        std::vector<int32_t> Params;
    };
    // In the parameters p1 is the target within its side, p3 the side (0 enemies, 1 party) and p4
    // the combo row less 1. Members count from 0 and actors from 1: row 2, the second member,
    // gives p1 of 1 and p4 of 1, while row 6, the second actor, gives p1 of 2 and p4 of 5. A p1 of
    // -1 means the whole side.
    const TCase cases[] = {
        {"the second actor", 6, {1, 2, 1, 1, 5}},
        {"the whole party", 4, {1, -1, 1, 1, 3}},
        {"the second member", 2, {1, 1, 1, 0, 1}},
        {"all enemies", 0, {1, -1, 1, 0, -1}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Choice);
        EXPECT_EQ(New(
                      13260,
                      [&](TFormEvCmdDecl& f) {
                          auto* combo = Get<QComboBox>(f, "ComboBox2");
                          // One row for all enemies, three members, one row for the party and five
                          // actors make ten rows; the party's row moves with the size of the
                          // troop.
                          EXPECT_EQ(Rows(combo), Utf8List({"敌方全体", "1:史莱姆", "2:蝙蝠", "3:", "全主角群体",
                                                           "Actor1", "Actor2", "Actor3", "Actor4", "Actor5"}));
                          Choose(combo, c.Row);
                          return ClickOk(f);
                      },
                      World.TroopContext()),
                  Line(13260, c.Params));
        // The chosen target is remembered by its row, so without the reset the next case would
        // open on this one's choice.
        ResetAllLastUsed();
    }
}

TEST_F(EvCmdScene, APartySideTargetSurvivesAChangedTroop) {
    // The last actor chosen in a troop of 3 is remembered as row 9; in a troop of 2
    // that row does not exist: the first member.
    New(
        13260,
        [](TFormEvCmdDecl& f) {
            // Row 9 is the last of the ten rows: 1 for all enemies, 3 members, 1 for the party, 5
            // actors.
            Choose(Get<QComboBox>(f, "ComboBox2"), 9);
            return ClickOk(f);
        },
        World.TroopContext());
    // Delete counts from 0, so this removes the third member and leaves nine rows, 0 to 8.
    World.Troop().Members.Delete(2);
    EXPECT_EQ(NewOk(13260, World.TroopContext()), Line(13260, {1, 0, 1, 0, 0}));
    // A line written for the second actor in the troop of 3, re-read in the troop of 2:
    // still the second actor.
    EXPECT_EQ(Confirmed(13260, {1, 2, 1, 1, 5}, World.TroopContext()), Line(13260, {1, 2, 1, 1, 4}));
    // The whole party in any troop; a 3-parameter line takes p1; an actor beyond the
    // table falls back to p4, a row beyond the list to the first member.
    EXPECT_EQ(Confirmed(13260, {1, -1, 1, 1, 3}, World.TroopContext()), Line(13260, {1, -1, 1, 1, 2}));
    // A short line has no side and no row to read, so p1 of 1 counts as the second member, and the
    // line is written with all five parameters.
    EXPECT_EQ(Confirmed(13260, {1, 1, 0}, World.TroopContext()), Line(13260, {1, 1, 0, 0, 1}));
    // Actor 40 does not exist, so p4 of 3 decides: row 4, which in a troop of two is the first
    // actor. Hence p1 becomes 1 and p4 remains 3.
    EXPECT_EQ(Confirmed(13260, {1, 40, 1, 1, 3}, World.TroopContext()), Line(13260, {1, 1, 1, 1, 3}));
    // Neither value helps here, as p4 of 30 would be row 31 of nine.
    EXPECT_EQ(Confirmed(13260, {1, 40, 1, 1, 30}, World.TroopContext()), Line(13260, {1, 0, 1, 0, 0}));
    EXPECT_EQ(Confirmed(13260, {1, 0, 1, 0, -7}, World.TroopContext()), Line(13260, {1, 0, 1, 0, 0}));
}

// The map event of the last call stays remembered while a call of a common event,
// whose event combo is disabled, is confirmed in between: on the same map, or in a
// common event that lists no map events.
TEST_F(EvCmdScene, ADisabledEventComboKeepsTheRememberedEvent) {
    struct TCase {
        const char* What;
        TEventContext Between;
    };
    // The empty context stands for a common event, whose dialog has no map events to list.
    const TCase cases[] = {{"the same map", World.MapContext()}, {"a common event", {}}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(New(
                      12330,
                      [](TFormEvCmdDecl& f) {
                          Get<QRadioButton>(f, "RadioButton2")->click();
                          // Row 2 of the event combo is map event 5, as the written p1 shows.
                          Choose(Get<QComboBox>(f, "ComboBox2"), 2);
                          return ClickOk(f);
                      },
                      World.MapContext()),
                  Line(12330, {1, 5, 1}));
        // With a common event called, the event combo shows no row at all. Confirming in that
        // state must not store the missing row over the remembered event 5.
        EXPECT_EQ(Edit(
                      12330, {{12330, 0, {0, 1, 0}, ""}},
                      [](TFormEvCmdDecl& f) {
                          EXPECT_EQ(Get<QComboBox>(f, "ComboBox2")->currentIndex(), -1);
                          return ClickOk(f);
                      },
                      c.Between),
                  Line(12330, {0, 1, 0}));
        // No event is chosen in this run, so the 5 in the result can only come from the first run.
        EXPECT_EQ(New(
                      12330,
                      [](TFormEvCmdDecl& f) {
                          Get<QRadioButton>(f, "RadioButton2")->click();
                          return ClickOk(f);
                      },
                      World.MapContext()),
                  Line(12330, {1, 5, 1}));
        ResetAllLastUsed();
    }
}

TEST_F(EvCmdScene, AnEnemySideTargetNeverChangesSides) {
    // The troop lost its third member: a line aimed at it, and a 3-parameter line aimed
    // at a fourth, show and write the first member, not the party.
    World.Troop().Members.Delete(2);
    struct TCase {
        const char* What;
        std::vector<int32_t> Stored;
        std::vector<int32_t> Written;
    };
    // In a troop of two, row 3 is the whole party and row 4 the first actor. The lost member's p4
    // of 2 means row 3, and a fourth member counted from p1 of 3 would be row 4. Both would land
    // on the party's side if the row were taken without regard to the side.
    const TCase cases[] = {
        {"the lost third member", {1, 2, 1, 0, 2}, {1, 0, 1, 0, 0}},
        {"a fourth member of a 3-parameter line", {1, 3, 1}, {1, 0, 1, 0, 0}},
        {"a member the troop still has", {1, 1, 0, 0, 1}, {1, 1, 0, 0, 1}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(Confirmed(13260, c.Stored, World.TroopContext()), Line(13260, c.Written));
        ResetAllLastUsed();
    }
}

TEST_F(EvCmdScene, TheAnimationFallsBackAndTheWaitIsShared) {
    // Animation 99 of 1 shows and writes the first.
    EXPECT_EQ(Edit(
                  13260, {{13260, 0, {99, -1, 1, 0, -1}, ""}},
                  [](TFormEvCmdDecl& f) {
                      // The line's own target, all enemies, is kept; the fallback touches p0
                      // alone.
                      EXPECT_EQ(Get<QComboBox>(f, "ComboBox1")->currentIndex(), 0);
                      return ClickOk(f);
                  },
                  World.TroopContext()),
              Line(13260, {1, -1, 1, 0, -1}));
    // The wait box is the shared option.
    New(
        13260,
        [](TFormEvCmdDecl& f) {
            // The box starts checked, so one click turns the option off.
            Click(f, "CheckBox1");
            return ClickOk(f);
        },
        World.TroopContext());
    EXPECT_EQ(LastWaitOption().Value, 0);
    New(
        13260,
        [](TFormEvCmdDecl& f) {
            // This run gives no line, so the cleared box comes from the option the previous OK
            // stored.
            EXPECT_FALSE(Get<QCheckBox>(f, "CheckBox1")->isChecked());
            return ClickCancel(f);
        },
        World.TroopContext());
}

// A project with Battle/burst (the art library's picture) and animation 1 on it with
// three frames; animation 2 has no picture.
class EvCmdScenePreview : public EvCmdScene {
protected:
    EvCmdScenePreview() {
        std::filesystem::create_directories(Dir / "Battle");
        SavePngFile(art::BattleAnimationPicture(96), (Dir / "Battle/burst.png").string());
        // The current folder has to be saved before the next line replaces it, or the destructor
        // would restore the temporary one.
        OldFolder = ProjectFolder();
        SetProjectFolder(Dir.Dir());
        TNoxDataBase& db = DataBase.DataBase();
        TNoxDataBase::ResetTable(db.Animation, 2);
        TNoxAnimationItem& anim = *db.Animation.GetById(1);
        anim.AnimFile = "burst";
        anim.SetFrameCount(3);
        // Each of the frames 0 to 2 shows one visible cell with a cell index of its own, from 10
        // to 12. Zoom and the tones are set as well, so that the cell leaves pixels that Black can
        // find.
        for (int frame = 0; frame < 3; ++frame) {
            TNoxAnimationCellItem& cell = anim.Frames[frame].Cells.GetOrAdd(1);
            cell.Visible = 1;
            cell.CellIndex = 10 + frame;
            cell.Zoom = 100;
            cell.ToneR = cell.ToneG = cell.ToneB = cell.ToneS = 100;
        }
    }
    // The project folder is restored here, before the member Dir is destroyed.
    ~EvCmdScenePreview() override { SetProjectFolder(OldFolder); }

    // Black means that every pixel value is zero. A board without pixels would count as black too,
    // which is why the test also compares the board's size with the viewport.
    static bool Black(const TCindralBoard& board) {
        for (int y = 0; y < board.Height(); ++y)
            for (int x = 0; x < board.Width(); ++x)
                if (board.ScanLine(y)[x] != 0) return false;
        return true;
    }

    zevtest::TTempFolder Dir;
    std::string OldFolder;
    // The time the dialog's clock reads; it moves only when a test assigns it.
    uint32_t Now = 1000;
};

TEST_F(EvCmdScenePreview, ThePreviewPlaysOnItsClock) {
    // Created directly and not through Run, because the clock and the timer have to be replaced
    // before Execute opens the dialog.
    std::unique_ptr<TFormEvCmdBase> dialog = CreateEvCmdDialog(13260, &Owner);
    auto* f = dynamic_cast<TFormEvCmd13260*>(dialog.get());
    ASSERT_NE(f, nullptr);
    // The lambda reads the fixture's Now on each call, so a later assignment takes effect at once.
    // The fixture outlives the dialog, which keeps the captured pointer valid.
    f->Preview.Clock.Now = [this] { return Now; };
    // With the real timer stopped, the tick handler runs only when the test calls it.
    f->AnimationTimer.stop();
    TNoxEventScriptList lines;
    // The dialog works on this script through a pointer, so lines must stay alive until Execute
    // has returned.
    f->Script = &lines;
    f->Context = World.TroopContext();
    TModalScript script;
    script.Then<TFormEvCmd13260>([&](TFormEvCmd13260& d) {
        // The order matters: set the time, tick so that the clock advances, then paint, because
        // the checks on Board need the picture of the frame returned.
        const auto frameAt = [&](uint32_t ms) {
            Now = ms;
            d.AnimationTimerTimer();
            d.AnimationAreaPaint();
            return d.Preview.Clock.Frame;
        };
        // The lead-in of 10 frames stays black for 298 ms, then one frame per 33 ms.
        EXPECT_EQ(frameAt(1000), -10);
        EXPECT_TRUE(Black(d.Board()));
        // The first step comes after 1 ms and the others every 33 ms, so ten steps take 1 + 9 * 33
        // = 298 ms. At 1297 one step is still due.
        EXPECT_EQ(frameAt(1297), -1);
        EXPECT_TRUE(Black(d.Board()));
        EXPECT_EQ(frameAt(1298), 0);
        EXPECT_FALSE(Black(d.Board()));
        const QSize area = d.AnimationArea->viewport()->size();
        EXPECT_EQ(d.Board().Width(), area.width());
        EXPECT_EQ(d.Board().Height(), area.height());
        // This is 65 ms after frame 0 began, one millisecond before frame 2 is due.
        EXPECT_EQ(frameAt(1330 + 33), 1);
        // The animation has frames 0 to 2, so frame 3 has no cells to draw. It is 131 ms after
        // frame 0 began, one short of frame 4.
        EXPECT_EQ(frameAt(1330 + 99), 3); // past the last frame: black
        EXPECT_TRUE(Black(d.Board()));
        EXPECT_EQ(frameAt(1330 + 8 * 33), 0); // the loop starts again after 5 frames
        EXPECT_FALSE(Black(d.Board()));
        // Another animation restarts with a lead-in of 2 frames; one without a
        // picture and frames stays black.
        Choose(Get<QComboBox>(d, "ComboBox1"), 1);
        // The restart happens on the choice itself; no tick has run in between.
        EXPECT_EQ(d.Preview.Clock.Frame, -2);
        frameAt(3000);
        EXPECT_TRUE(Black(d.Board()));
        // Now is still 3000 from the previous tick, so this lead-in counts from there.
        Choose(Get<QComboBox>(d, "ComboBox1"), 0);
        EXPECT_EQ(d.Preview.Clock.Frame, -2);
        // By the same count as at the start, two steps take 1 + 33 = 34 ms, so 33 ms is one too
        // few.
        EXPECT_EQ(frameAt(3000 + 33), -1);
        EXPECT_EQ(frameAt(3000 + 34), 0);
        EXPECT_FALSE(Black(d.Board()));
        return ClickOk(d);
    });
    // The step above runs inside Execute; the true result comes from its OK.
    EXPECT_TRUE(f->Execute());
    // No animation of the id: nothing plays and a tick leaves the frame.
    TNoxDataBase::ResetTable(DataBase.DataBase().Animation, 0);
    std::unique_ptr<TFormEvCmdBase> empty = CreateEvCmdDialog(13260, &Owner);
    auto* e = dynamic_cast<TFormEvCmd13260*>(empty.get());
    e->Preview.Clock.Now = [this] { return Now; };
    TNoxEventScriptList none;
    e->Script = &none;
    e->Context = World.TroopContext();
    TModalScript again;
    again.Then<TFormEvCmd13260>([&](TFormEvCmd13260& d) {
        EXPECT_EQ(d.Preview.Animation(), nullptr);
        // The jump to 9000 is far longer than the lead-in, so a clock that ran without an
        // animation would have left frame -10.
        Now = 9000;
        d.AnimationTimerTimer();
        EXPECT_EQ(d.Preview.Clock.Frame, -10);
        d.AnimationAreaPaint();
        EXPECT_TRUE(Black(d.Board()));
        return ClickCancel(d);
    });
    EXPECT_FALSE(e->Execute());
}

// --- 12330 ---

class EvCmdSceneCall : public EvCmdScene {
protected:
    // Event 3 is given exactly three pages, whatever it had before, so the page limits in these
    // tests are known.
    EvCmdSceneCall() {
        TNoxEventPage& pages = World.Map.Events.GetById(3)->Pages;
        pages.Clear();
        for (int i = 0; i < 3; ++i) pages.Append();
    }
    // A common event's context: no edited event.
    TEventContext Common() { return World.MapContext(); }
};

TEST_F(EvCmdSceneCall, ThePageStaysWithinTheEventsPages) {
    struct TCase {
        const char* What;
        std::vector<int32_t> In;
        int ShownPage;
        std::vector<int32_t> Out;
    };
    // Here p1 is the event and p2 its page. A page is brought into the range 1 to the number of
    // pages, so 5 of 3 becomes 3, and 0 and -4 become 1. An event not on the map falls back to
    // 10005, "this event", and to page 1, not to page 2 of the line.
    const TCase cases[] = {
        {"page 5 of 3", {1, 3, 5}, 3, {1, 3, 3}},
        {"page 0", {1, 3, 0}, 1, {1, 3, 1}},
        {"page -4", {1, 3, -4}, 1, {1, 3, 1}},
        {"an event not on the map", {1, 42, 2}, 1, {1, 10005, 1}},
        {"this event in a common event", {1, 10005, 2}, 1, {1, 10005, 1}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(Edit(
                      12330, {{12330, 0, c.In, ""}},
                      [&](TFormEvCmdDecl& f) {
                          EXPECT_EQ(Get<TDialEdit>(f, "DialEdit1")->GetValue(), c.ShownPage);
                          return ClickOk(f);
                      },
                      Common()),
                  Line(12330, c.Out));
    }
    // An event of no pages allows page 1.
    World.Map.Events.GetById(5)->Pages.Clear();
    // The lower limit wins when an event has no pages: 2 becomes 1 and not 0.
    EXPECT_EQ(Confirmed(12330, {1, 5, 2}, Common()), Line(12330, {1, 5, 1}));
}

TEST_F(EvCmdSceneCall, TheEditedEventsRowShowsItsWorkingCopy) {
    // The working copy gets two pages while the stored event 3 has three, so the page limit tells
    // which of the two the dialog has read.
    World.WorkingEvent.Pages.Clear();
    for (int i = 0; i < 2; ++i) World.WorkingEvent.Pages.Append();
    Edit(
        12330, {{12330, 0, {1, 3, 3}, ""}},
        [](TFormEvCmdDecl& f) {
            auto* events = Get<QComboBox>(f, "ComboBox2");
            EXPECT_EQ(Rows(events), Utf8List({"这个事件", "新名字", "宝箱"}));
            EXPECT_EQ(events->currentIndex(), 1);
            // The limit of 2 comes from the working copy; the stored event would give 3.
            EXPECT_EQ(Get<TDialEdit>(f, "DialEdit1")->MaxValue(), 2);
            // "This event" and event 3 are the same event under two rows, so both have to give the
            // same limit.
            Choose(events, 0);
            EXPECT_EQ(Get<TDialEdit>(f, "DialEdit1")->MaxValue(), 2);
            return ClickCancel(f);
        },
        World.EditedEventContext());
}

// --- the faults ---

TEST_F(EvCmdScene, ABranchOptionOtherThanOneKeepsItsBranches) {
    // In both commands p2 is the branch option and the branch codes are the command's own code
    // plus 10000, 10001 and 10002, so one script serves for both.
    for (int code : {10720, 10730}) {
        SCOPED_TRACE(code);
        const std::vector<int32_t> params =
            code == 10720 ? std::vector<int32_t>{0, 0, 2, 0} : std::vector<int32_t>{0, 0, 2};
        std::vector<int32_t> written = params;
        // The 2 counts as switched on and is written back as 1; read as off, it would cost the
        // bodies below.
        written[2] = 1;
        const std::vector<TEvLine> given = {{code, 1, params, ""},    {code + 10000, 1, {}, ""}, {11410, 2, {4, 0}, ""},
                                            {10, 2, {}, ""},          {code + 10001, 1, {}, ""}, {10, 2, {}, ""},
                                            {code + 10002, 1, {}, ""}};
        std::vector<TEvLine> expected = given;
        expected[0].Params = written;
        for (TEvLine& line : expected) line.Indent -= 1;
        EXPECT_EQ(Edit(code, given, [](TFormEvCmdDecl& f) { return ClickOk(f); }), expected);
    }
}

TEST_F(EvCmdScene, DamagedValuesAreShownSafelyAndWrittenAsRead) {
    struct TCase {
        const char* What;
        std::vector<int32_t> In, Out;
        TEventContext Context;
    };
    // Values of controls that are not in use come back as read: terrain 9 stays while p2 is 1, but
    // becomes 1 when p2 is 2 and the terrain decides the backdrop. Troop -2 and animation 0 stay
    // too, while numbers past the end of their tables fall back to 1. An unknown call mode is
    // written with both of its other parameters as 0.
    const TCase cases[] = {
        {"battle radios outside their tags", {5, 1, 7, 9, -3, 0, 8, 1, 1}, {5, 1, 7, 9, -3, 0, 8, 1, 1}, {}},
        {"layout and terrain outside their rows", {0, 1, 1, 0, 0, 0, 0, 5, 9}, {0, 1, 1, 0, 0, 0, 0, 5, 9}, {}},
        {"terrain beyond the table", {0, 1, 2, 0, 0, 0, 0, 1, 9}, {0, 1, 2, 0, 0, 0, 0, 1, 1}, {}},
        {"troop of 0 or below", {0, -2, 0, 0, 0, 0, 0, 1, 1}, {0, -2, 0, 0, 0, 0, 0, 1, 1}, {}},
        {"shop mode and set", {7, 9, 0, 0}, {7, 9, 0, 0}, {}},
        {"inn set and price", {4, 5000000, 0}, {4, 5000000, 0}, {}},
        {"actor beyond the table, input mode", {9, 3, 1}, {1, 3, 1}, {}},
        {"animation of 0", {0, -1, 1, 0, -1}, {0, -1, 1, 0, -1}, World.TroopContext()},
        {"target below -1", {1, -5, 1, 0, -5}, {1, 0, 1, 0, 0}, World.TroopContext()},
        {"call mode", {4, 3, 2}, {4, 0, 0}, World.MapContext()},
        {"common event beyond the table", {0, 9, 0}, {0, 1, 0}, World.MapContext()},
        {"wait time beyond its limits", {5000, 0}, {5000, 0}, World.MapContext()},
    };
    // The codes belong to the cases by position, so a case added or moved above needs the same
    // change here. The loop runs over the length of cases and would read past the end of a shorter
    // list.
    const int codes[] = {10710, 10710, 10710, 10710, 10720, 10730, 10740, 13260, 13260, 12330, 12330, 11410};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const TCase& c = cases[i];
        SCOPED_TRACE(c.What);
        EXPECT_EQ(Confirmed(codes[i], c.In, c.Context), Line(codes[i], c.Out));
        // Odd values confirmed here are remembered as well and must not reach the next case of the
        // same code.
        ResetAllLastUsed();
    }
}

// --- palettes ---

TEST_F(EvCmdScene, ThePalettesRunTheCommands) {
    const TPaletteContext run{&Owner, 0, 0, World.MapContext()};
    // The map palette's buttons make each new command.
    for (int code : {10710, 10720, 10730, 10740, 12330}) {
        SCOPED_TRACE(code);
        // The index counts buttons through all tabs: divided by kPaletteButtonsPerTab it gives the
        // tab, and the remainder gives the button on that tab.
        const int index = EvCmdPaletteIndex(code);
        // A negative index would pick a wrong tab and a wrong button below, so the test stops
        // here.
        ASSERT_GE(index, 0);
        TModalScript modal;
        // Two answers are queued in the order the windows open: first the palette, then the dialog
        // of the command it starts.
        modal.Then<TFormEvCmdList>([index](TFormEvCmdList& p) {
            p.PageControl1->setCurrentIndex(index / kPaletteButtonsPerTab);
            // The tab change handler is called directly, so that the tab is set up before its
            // button gets the focus.
            p.PageControl1Change();
            p.ButtonLists[size_t(index / kPaletteButtonsPerTab)]->SetFocusIndex(index % kPaletteButtonsPerTab);
            p.Dispatch([&p] { p.ButtonListButtonClick(); });
            return p.result();
        });
        modal.Then<TFormEvCmdDecl>([](TFormEvCmdDecl& f) { return ClickOk(f); });
        TNoxEventScriptList lines;
        bool dbChanged = false;
        EXPECT_TRUE(RunMapPalette(run, false, lines, dbChanged));
        // Stops the test before Lines(0) is read from an empty script.
        ASSERT_GE(lines.Count(), 1);
        EXPECT_EQ(lines.Lines(0).Code, code);
        EXPECT_EQ(modal.Pending(), 0u);
    }
    // The map palette re-edits a battle block copied from indent 3; inserted back, the
    // script's bytes.
    const std::vector<TEvLine> block = {{10710, 3, {0, 2, 0, 2, 0, 0, 0, 1, 1}, ""},
                                        {20710, 3, {}, ""},
                                        {11410, 4, {1, 0}, ""},
                                        {10, 4, {}, ""},
                                        {20711, 3, {}, ""},
                                        {10, 4, {}, ""},
                                        {20713, 3, {}, ""}};
    {
        TModalScript modal;
        // A single answer is enough, because editing goes straight to the command's dialog without
        // showing the palette.
        modal.Then(&ClickOk);
        TNoxEventScriptList lines = Script(block);
        bool dbChanged = false;
        EXPECT_TRUE(RunMapPalette(run, true, lines, dbChanged));
        // Lines come back relative to the head, so they are put at indent 3 again before the bytes
        // are compared.
        EXPECT_EQ(ScriptBytes(Script(Lines(lines), 3)), ScriptBytes(Script(block)));
    }
    // The battle palette runs the animation with its troop.
    TModalScript modal;
    modal.Then<TFormEvCmdDecl>([](TFormEvCmdDecl& f) {
        // Row 2 names the troop's second member, which shows that the palette handed its context
        // on to the dialog.
        EXPECT_EQ(Get<QComboBox>(f, "ComboBox2")->itemText(2), QStringLiteral("2:蝙蝠"));
        return ClickOk(f);
    });
    TFormEvCmdList2 palette;
    palette.Context = World.TroopContext();
    palette.Script = Script({{13260, 2, {1, 1, 0, 0, 1}, ""}});
    EXPECT_TRUE(palette.EditCommand());
    EXPECT_EQ(Lines(palette.Script), Line(13260, {1, 1, 0, 0, 1}));
}

} // namespace
