// The enemy commands of battle events (13110, 13120, 13130, 13150), the backdrop
// runner (13210) and the battle-event and class commands (1005 ... 1009) through
// Execute: what a new command writes, lines given back unchanged, the member index
// the enemy commands share with 1006, the choices each dialog greys, damaged values,
// the palettes and help.
#include "events/EvCmdTestSupport.h"
#include "events/pickers/BackdropFolders.h"

#include "controls/DialEdits.h"
#include "controls/IconListBox.h"
#include "editor/SelPicture.h"
#include "events/EvCmdList.h"
#include "events/EvCmdList2.h"
#include "events/EvCmdPaletteTable.h"
#include "events/commands/EvCmdDecl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

using namespace zev;
using namespace zevtest;

namespace {

// The windowed dialogs of these commands.
constexpr int kWindowedCodes[] = {13110, 13120, 13130, 13150, 1005, 1008};

// The world of the troop "Slimes" (members 1:史莱姆, 2:蝙蝠 and 3: of the missing
// enemy 99), with 3 classes, 4 conditions and 3 common events.
class EvCmdBattle : public TEvCmdTest {
protected:
    // Fixes the id ranges the tests rely on: condition 4 exists, so {2, 1, 4} for 13130 survives a
    // round trip, while 9 lies beyond the table and falls back to 1. Another count would shift
    // which stored ids below are damaged.
    EvCmdBattle() {
        TNoxDataBase& db = DataBase.DataBase();
        TNoxDataBase::ResetTable(db.Status, 4);
        TNoxDataBase::ResetTable(db.CommonEvent, 3);
    }

    // Opens the lines (a line of Code with Params at indent 3), runs Step on the
    // dialog, answers the lines written.
    template <class TStep>
    std::vector<TEvLine> Edit(int code, const std::vector<int32_t>& params, TStep step) {
        // The step has to be queued before Run, because Run shows the dialog modally and returns
        // once the step has closed it. A step still pending afterwards means that no dialog took
        // it.
        TModalScript script;
        script.Then<TFormEvCmdDecl>(step);
        // The result is compared with lines at indent 0, so starting from indent 3 also shows that
        // the written lines are based at 0 again.
        TNoxEventScriptList lines = Script({{code, 3, params, ""}});
        Run(code, lines, World.TroopContext());
        EXPECT_EQ(script.Pending(), 0u);
        return Lines(lines);
    }
    // Presses OK with no field touched, so a difference between input and output comes from
    // reading and writing the parameters alone.
    std::vector<TEvLine> Confirmed(int code, const std::vector<int32_t>& params) {
        return Edit(code, params, [](TFormEvCmdDecl& f) { return ClickOk(f); });
    }
    // A new command: Step runs on the dialog.
    template <class TStep>
    std::vector<TEvLine> New(int code, TStep step) {
        // The empty list makes this a new command: there is no line to read, and the dialog fills
        // itself from start or remembered values. After Cancel the list stays empty, which callers
        // test for.
        TModalScript script;
        script.Then<TFormEvCmdDecl>(step);
        TNoxEventScriptList lines;
        Run(code, lines, World.TroopContext());
        EXPECT_EQ(script.Pending(), 0u);
        return Lines(lines);
    }
    static std::vector<TEvLine> Line(int code, std::vector<int32_t> params) {
        return {{code, 0, std::move(params), ""}};
    }
};

template <class T>
T* Get(QWidget& form, const char* name) {
    return Find<T>(form, name);
}

// Qt emits activated only for a choice made by the user, so setCurrentIndex alone would leave
// handlers of that signal unrun.
void Choose(QComboBox* combo, int row) {
    combo->setCurrentIndex(row);
    Q_EMIT combo->activated(row);
}

QStringList Rows(QComboBox* combo) {
    QStringList rows;
    for (int i = 0; i < combo->count(); ++i) rows << combo->itemText(i);
    return rows;
}

// No step touches a field, so the numbers are the start values themselves. For 13110 they read
// member 0, operation 0, kind 0, value 1 and the knock-out option off.
TEST_F(EvCmdBattle, NewCommandsConfirmedAtOnceWriteTheirStartValues) {
    struct TCase {
        int Code;
        std::vector<int32_t> Params;
    };
    const TCase cases[] = {
        {13110, {0, 0, 0, 1, 0}}, {13120, {0, 0, 0, 1}},         {13130, {0, 0, 1}},
        {13150, {0}},             {1005, {1}},                   {1008, {1, 1, 1, 0, 0, 0, 0}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(New(c.Code, [](TFormEvCmdDecl& f) { return ClickOk(f); }), Line(c.Code, c.Params)) << c.Code;
}

// The values mostly differ from the start values, so a field that is not read back shows up. {2,
// 1, 0, 500, 1} for 13110 is the third member, reducing, a fixed 500 and the option ticked.
TEST_F(EvCmdBattle, EveryChoiceComesBackUnchanged) {
    struct TCase {
        int Code;
        std::vector<int32_t> Params;
    };
    const TCase cases[] = {
        {13110, {2, 1, 0, 500, 1}}, {13110, {1, 0, 1, 7, 0}},     {13110, {0, 1, 2, 50, 1}},
        {13110, {2, 0, 2, 100, 0}}, {13120, {2, 1, 1, 7}},        {13120, {1, 0, 0, 9999}},
        {13130, {2, 1, 4}},         {13130, {1, 0, 2}},           {13150, {2}},
        {1005, {3}},                {1008, {1, 2, 3, 1, 2, 3, 1}}, {1008, {1, 5, 0, 0, 1, 2, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code);
        const std::vector<TEvLine> out = Confirmed(c.Code, c.Params);
        EXPECT_EQ(out, Line(c.Code, c.Params));
        // Moved back to indent 3, the result must also match the stored line byte for byte.
        EXPECT_EQ(ScriptBytes(Script(out, 3)), ScriptBytes(Script({{c.Code, 3, c.Params, ""}})));
    }
}

TEST_F(EvCmdBattle, TheMemberListShowsTheTroopAndTheMemberConfirmedLastIsEveryEnemyCommandsStart) {
    // Member 3 confirmed in the HP dialog.
    EXPECT_EQ(New(13110,
                  [](TFormEvCmdDecl& f) {
                      // Labels count from 1 but the parameter counts from 0: choosing row 2,
                      // labelled "3:", writes 2 as the first parameter.
                      QComboBox* members = Get<QComboBox>(f, "ComboBox1");
                      EXPECT_EQ(Rows(members), (QStringList{QStringLiteral("1:史莱姆"), QStringLiteral("2:蝙蝠"),
                                                            QStringLiteral("3:")}));
                      EXPECT_EQ(members->maxVisibleItems(), 16);
                      Choose(members, 2);
                      return ClickOk(f);
                  }),
              Line(13110, {2, 0, 0, 1, 0}));
    // Every enemy command starts on it, also after a Cancel.
    for (int code : {13120, 13130, 13150}) {
        // The index was confirmed in 13110, so finding 2 in these dialogs shows that they share
        // one remembered value. Cancel must write no line and leave that value for the next code
        // in the loop.
        SCOPED_TRACE(code);
        const std::vector<TEvLine> out = New(code, [](TFormEvCmdDecl& f) {
            EXPECT_EQ(Get<QComboBox>(f, "ComboBox1")->currentIndex(), 2);
            return ClickCancel(f);
        });
        EXPECT_TRUE(out.empty());
    }
    EXPECT_EQ(New(13150, [](TFormEvCmdDecl& f) { return ClickOk(f); }), Line(13150, {2}));
    // In a troop of two the remembered third member falls back to the first.
    World.Troop().Members.Delete(3);
    // Delete counts members from 1, so the third one is gone and rows 0 and 1 remain. The
    // remembered 2 has no row, row 0 is shown instead, and OK stores 0 as the new shared index.
    EXPECT_EQ(New(13150,
                  [](TFormEvCmdDecl& f) {
                      EXPECT_EQ(Get<QComboBox>(f, "ComboBox1")->currentIndex(), 0);
                      return ClickOk(f);
                  }),
              Line(13150, {0}));
    EXPECT_EQ(LastEnemyIndex().Value, 0);
}

TEST_F(EvCmdBattle, APercentageOpensOnItsKindAndTheFixedValueComesBackFromMemory) {
    // Primes the memory: the 77 confirmed here is what the click on the fixed-value radio brings
    // back below.
    Confirmed(13110, {0, 0, 0, 77, 0});
    EXPECT_EQ(Edit(13110, {0, 1, 2, 50, 1},
                   [](TFormEvCmdDecl& f) {
                       // Kind 2 selects the percentage radio and puts 50 in that kind's own edit,
                       // while the other edit is disabled. Switching to the fixed value turns {2,
                       // 50} into {0, 77}; operation 1 and option 1 are kept from the line.
                       EXPECT_TRUE(Get<QRadioButton>(f, "RadioButtonC3")->isChecked());
                       EXPECT_EQ(Get<TDialEdit>(f, "DialEdit2")->text(), QStringLiteral("50"));
                       EXPECT_FALSE(Get<TDialEdit>(f, "DialEdit1")->isEnabled());
                       Get<QRadioButton>(f, "RadioButtonC1")->click();
                       EXPECT_EQ(Get<TDialEdit>(f, "DialEdit1")->text(), QStringLiteral("77"));
                       EXPECT_FALSE(Get<TDialEdit>(f, "DialEdit2")->isEnabled());
                       return ClickOk(f);
                   }),
              Line(13110, {0, 1, 0, 77, 1}));
}

// The option is read through its low byte and written as 0 or 1. 257 is 0x101, whose low byte 1
// ticks the box; 256 is 0x100, whose low byte 0 leaves it clear; -1 has the low byte 0xFF and
// counts as ticked.
TEST_F(EvCmdBattle, TheKnockOutOptionIsGreyedWhileRestoringAndAlwaysWrittenAsOneByte) {
    struct TCase {
        int32_t Operation;
        int32_t Stored;
        bool Ticked;
        int32_t Written;
    };
    const TCase cases[] = {
        {0, 1, true, 1}, {1, 1, true, 1}, {1, 257, true, 1}, {1, 256, false, 0}, {0, -1, true, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Stored);
        EXPECT_EQ(Edit(13110, {0, c.Operation, 0, 5, c.Stored},
                       [&](TFormEvCmdDecl& f) {
                           EXPECT_EQ(Get<QCheckBox>(f, "CheckBox1")->isChecked(), c.Ticked);
                           // Operation 1 is the reducing one. With operation 0 the box is greyed
                           // but keeps its tick, so a stored 1 is still written as 1.
                           EXPECT_EQ(Get<QCheckBox>(f, "CheckBox1")->isEnabled(), c.Operation == 1);
                           EXPECT_EQ(Get<QWidget>(f, "GroupBox6")->isEnabled(), c.Operation == 1);
                           return ClickOk(f);
                       }),
                  Line(13110, {0, c.Operation, 0, 5, c.Written}));
    }
    // Reducing enables it; the state follows the box.
    EXPECT_EQ(Edit(13110, {0, 0, 0, 5, 0},
                   [](TFormEvCmdDecl& f) {
                       // The order matters: click() does nothing on a disabled button, and the box
                       // is enabled only after the switch to reducing.
                       Get<QRadioButton>(f, "RadioButtonB2")->click();
                       EXPECT_TRUE(Get<QCheckBox>(f, "CheckBox1")->isEnabled());
                       Get<QCheckBox>(f, "CheckBox1")->click();
                       return ClickOk(f);
                   }),
              Line(13110, {0, 1, 0, 5, 1}));
}

// Damaged lines are confirmed untouched. An index without a row tends to fall back to a default,
// while a number that no radio stands for goes out as read; {1, 9, 1, 5, 3, 4, 1} for 1008 shows
// both, as 9 becomes 1 but 5, 3 and 4 stay. For 1005 the side matters: 9 becomes 1, -2 is kept.
TEST_F(EvCmdBattle, DamagedValuesFallBackOrAreWrittenAsRead) {
    struct TCase {
        int Code;
        std::vector<int32_t> Stored;
        std::vector<int32_t> Written;
    };
    const TCase cases[] = {
        {13150, {-1}, {0}},                         // a member below 0
        {13150, {4}, {0}},                          // beyond the troop
        {13130, {0, 1, 9}, {0, 1, 1}},              // a condition beyond the table becomes 1
        {13130, {0, 1, 0}, {0, 1, 0}},              // ... one of 0 shows nothing and stays
        {13130, {0, 7, 2}, {0, 7, 2}},              // an operation of no radio is written as read
        {13110, {0, 0, 5, 40, 0}, {0, 0, 5, 0, 0}}, // a kind of no radio writes no value
        {13120, {0, 0, 0, 70000, 9}, {0, 0, 0, 70000}}, // unclamped until edited
        {1005, {9}, {1}},
        {1005, {-2}, {-2}},
        {1008, {7, 2, 3, 0, 0, 0, 0}, {1, 2, 3, 0, 0, 0, 0}}, // p0 is always 1
        {1008, {0, 2, 4, 0, 0, 0, 0}, {1, 2, 0, 0, 0, 0, 0}}, // a class beyond the rows: "(无)"
        {1008, {1, 2, -3, 0, 0, 0, 0}, {1, 2, 0, 0, 0, 0, 0}},
        {1008, {1, 9, 1, 5, 3, 4, 1}, {1, 1, 1, 5, 3, 4, 1}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Stored));
        // The 13120 case stores five parameters and expects four, so this also checks that a
        // surplus one is dropped.
        EXPECT_EQ(Confirmed(c.Code, c.Stored), Line(c.Code, c.Written)) << c.Code;
    }
    // A troop without members lists nothing and writes 0.
    World.Troop().Members.Clear();
    // An empty combo box has the current index -1, which must not reach the line: the stored
    // member 2 becomes 0.
    EXPECT_EQ(Edit(13110, {2, 0, 0, 1, 0},
                   [](TFormEvCmdDecl& f) {
                       EXPECT_EQ(Get<QComboBox>(f, "ComboBox1")->count(), 0);
                       return ClickOk(f);
                   }),
              Line(13110, {0, 0, 0, 1, 0}));
}

TEST_F(EvCmdBattle, TheClassListShowsNoneFirstAndThePowerRadiosStandForTheirTags) {
    EXPECT_EQ(Edit(1008, {1, 1, 4, 0, 0, 0, 0},
                   [](TFormEvCmdDecl& f) {
                       QComboBox* classes = Get<QComboBox>(f, "ComboBox2");
                       // The row for none plus three classes give 4 rows, so a row number equals
                       // its class id. Class 4 has no row and lands on row 0; choosing row 3
                       // writes class 3.
                       EXPECT_EQ(classes->count(), 4);
                       EXPECT_EQ(classes->itemText(0), QStringLiteral("(无)"));
                       EXPECT_EQ(classes->itemText(3), QStringLiteral("剑士"));
                       EXPECT_EQ(classes->currentIndex(), 0);
                       // The expected caption ends in a space, and the comparison includes it.
                       EXPECT_EQ(Get<QRadioButton>(f, "RadioButtonC4")->text(), QStringLiteral("依等级改变 "));
                       // The three clicks move three radio groups off their stored 0. They arrive
                       // as 1, 1 and 2 in the fourth to sixth parameters, while the untouched last
                       // one stays 0.
                       Get<QRadioButton>(f, "RadioButtonC3")->click();
                       Get<QRadioButton>(f, "RadioButtonB2")->click();
                       Get<QRadioButton>(f, "RadioButtonA2")->click();
                       Choose(classes, 3);
                       return ClickOk(f);
                   }),
              Line(1008, {1, 1, 3, 1, 1, 2, 0}));
}

class EvCmdBackdrop : public EvCmdBattle {
protected:
    // As a fixture member it exists before the test body starts and outlives the pickers opened
    // there.
    TBackdropFolders Folders;
};

TEST_F(EvCmdBackdrop, TheRunnerPresetsThePickerAndWritesTheBareName) {
    // Indent 3 lets the Cancel check notice a list that was rewritten, since written lines come
    // back at indent 0.
    const std::vector<TEvLine> given = {{13210, 3, {}, "castle"}};
    // A re-edit opens on the line's picture, under the command's caption; Cancel
    // leaves the lines as they were.
    {
        // The block ends this script's life before the next one is set up.
        TModalScript script;
        script.Then<TFormSelBackdrop>([](TFormSelBackdrop& picker) {
            EXPECT_EQ(picker.windowTitle(), QStringLiteral("更换战斗背景"));
            EXPECT_EQ(picker.IconListBox1->currentItem()->text(), QStringLiteral("castle <QRB>"));
            return ClickCancel(picker);
        });
        TNoxEventScriptList lines = Script(given);
        EXPECT_FALSE(Run(13210, lines, World.TroopContext()));
        EXPECT_EQ(ScriptBytes(lines), ScriptBytes(Script(given)));
    }
    // OK on the package's picture writes its name without the package mark.
    {
        TModalScript script;
        script.Then<TFormSelBackdrop>([](TFormSelBackdrop& picker) { return ClickOk(picker); });
        TNoxEventScriptList lines = Script(given);
        EXPECT_TRUE(Run(13210, lines, World.TroopContext()));
        EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{13210, 0, {}, "castle"}}));
    }
    // A new command hands the picker an empty name whatever was chosen before, so
    // the picker opens on its first picture.
    TModalScript script;
    script.Then<TFormSelBackdrop>([](TFormSelBackdrop& picker) {
        // The run above confirmed "castle"; a remembered choice would show up here in place of the
        // first picture.
        EXPECT_EQ(picker.IconListBox1->currentItem()->text(), QStringLiteral("arena"));
        return ClickOk(picker);
    });
    TNoxEventScriptList lines;
    EXPECT_TRUE(Run(13210, lines, World.TroopContext()));
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{13210, 0, {}, "arena"}}));
}

TEST_F(EvCmdBattle, ThePalettesOfferAndReEditTheirCommands) {
    // The battle palette: the troop's members reach the enemy dialogs.
    for (int code : {13110, 13120, 13130, 13150, 13210, 1005}) EXPECT_TRUE(HasEvCmdDialog(code)) << code;
    {
        TModalScript modal;
        modal.Then<TFormEvCmdDecl>([](TFormEvCmdDecl& f) {
            EXPECT_EQ(Get<QComboBox>(f, "ComboBox1")->itemText(1), QStringLiteral("2:蝙蝠"));
            EXPECT_EQ(Get<QComboBox>(f, "ComboBox1")->currentIndex(), 1);
            return ClickOk(f);
        });
        TFormEvCmdList2 palette;
        // Context and Script are the input of EditCommand and must be set before it. It replaces
        // the line in Script, which goes from indent 2 to 0, and the member rows come from the
        // troop in the context.
        palette.Context = World.TroopContext();
        palette.Script = Script({{13110, 2, {1, 1, 1, 4, 0}, ""}});
        EXPECT_TRUE(palette.EditCommand());
        EXPECT_EQ(Lines(palette.Script), Line(13110, {1, 1, 1, 4, 0}));
    }
    // The map palette: the class change.
    TModalScript modal;
    // This step names no dialog type, so the second half checks the written line rather than which
    // dialog opened.
    modal.Then(&ClickOk);
    TFormEvCmdList palette;
    palette.Context = World.MapContext();
    palette.Script = Script({{1008, 1, {1, 2, 3, 1, 0, 0, 0}, ""}});
    EXPECT_TRUE(palette.EditCommand());
    EXPECT_EQ(Lines(palette.Script), Line(1008, {1, 2, 3, 1, 0, 0, 0}));
}

TEST_F(EvCmdBattle, TheEnemyDialogsKeepTheirSizesAndCaptions) {
    struct TCase {
        int Code;
        QSize Size;
        const char* Caption;
    };
    const TCase cases[] = {
        {13110, {313, 305}, "操作敌方 HP值"},
        {13120, {313, 229}, "操作敌方 MP值"},
        {13130, {377, 153}, "变更敌方状态"},
        {13150, {313, 105}, "敌方角色出现"},
    };
    // The checks run inside the step; Cancel then closes the dialog, and the empty result is
    // ignored.
    for (const TCase& c : cases)
        New(c.Code, [&](TFormEvCmdDecl& f) {
            EXPECT_EQ(f.size(), c.Size) << c.Code;
            EXPECT_EQ(f.windowTitle().toStdString(), c.Caption);
            EXPECT_EQ(Get<QPushButton>(f, "ButtonOk")->text(), QStringLiteral("确定(&O)"));
            return ClickCancel(f);
        });
}

TEST_F(EvCmdBattle, HelpOpensTheTopicOfTheCommand) {
    for (int code : kWindowedCodes) {
        // A fresh recorder for each code keeps the topics apart, so the exact comparison also
        // catches a second topic.
        THelpRecorder help;
        EXPECT_TRUE(New(code,
                        [](TFormEvCmdDecl& f) {
                            Get<QPushButton>(f, "ButtonHelp")->click();
                            return ClickCancel(f);
                        })
                        .empty());
        EXPECT_EQ(help.Topics(), std::vector<int>{code});
    }
}

} // namespace
