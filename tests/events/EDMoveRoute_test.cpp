// The move route editor, in page mode and as the set-move-route command (11330).
#include "core/EventFixture.h"

#include "events/commands/EDMoveRoute.h"
#include "events/commands/EvCmdRegistry.h"
#include "events/commands/LastUsed.h"
#include "events/core/MoveRouteRules.h"
#include "events/pickers/SelChar.h"
#include "events/pickers/SelSwitch.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/RuntimeData.h"
#include "art/ArtLibrary.h"
#include "controls/ButtonList.h"
#include "editor/SelSound.h"
#include "platform/Exceptions.h"
#include "platform_qt/support/QtTestSupport.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <functional>

using namespace zev;
using zevtest::Cp;
using zevtest::Utf8;

namespace {

// Button indexes of the table.
enum { kUp = 0, kRight = 1, kDown = 2, kSwitchOn = 38, kSwitchOff = 39, kGraphic = 40, kSound = 41 };

// Fixture for the editor's two uses. RunCommand drives it through the 11330 dialog and checks what
// lands in the script line, while ShowPage gives a bare page-mode editor whose handlers a test
// calls directly.
class EDMoveRouteTest : public ::testing::Test {
protected:
    // The last used values are shared by the whole process, so they are reset both before and
    // after a test. Without this, a target or switch remembered by one test would become the
    // starting value of the next.
    EDMoveRouteTest() { ResetAllLastUsed(); }
    ~EDMoveRouteTest() override { ResetAllLastUsed(); }

    zevtest::TEventWorld World;
    TScopedMemoryClipboard Board;
    TMessageBoxResponder Boxes;
    zevtest::THelpRecorder Help;
    // Answers modal windows in the order the steps were queued. A test has to queue a step before
    // it triggers the window that will take it.
    zevtest::TModalScript Modal;
    QWidget Owner;
    bool DbChanged = false;

    // Runs the command's dialog on the lines (empty: a new command) with the editor
    // worked by Step (the pickers it opens take the steps queued by Nested); answers
    // Execute.
    bool RunCommand(TNoxEventScriptList& lines, std::function<int(TFormEDMoveRoute&)> step,
                    const std::function<void()>& nested = {}) {
        // The editor's step is queued ahead of the nested ones because the editor opens first and
        // its pickers open while it is running.
        Modal.Then<TFormEDMoveRoute>(std::move(step));
        if (nested) nested();
        std::unique_ptr<TFormEvCmdBase> dialog = CreateEvCmdDialog(11330, &Owner);
        dialog->Script = &lines;
        // The edited event has id 3. Its name comes from the working copy, not from the map, which
        // is what TargetsOfTheCommand relies on.
        dialog->Context = {3, &World.WorkingEvent, &World.MapTree, &World.Map};
        const bool ok = dialog->Execute();
        // Copied out here because the dialog is destroyed on return, and taken whether or not
        // Execute succeeded, since a cancelled dialog can still report a database change.
        DbChanged = dialog->DbChanged;
        return ok;
    }
    // The list holds one row more than the route: a closing "◇" row, on which new commands are
    // added at the end.
    static std::vector<std::string> Rows(TFormEDMoveRoute& editor) {
        std::vector<std::string> rows;
        for (int i = 0; i < editor.ListBox1->count(); ++i)
            rows.push_back(editor.ListBox1->item(i)->text().toStdString());
        return rows;
    }
    static std::vector<int32_t> Codes(const TNoxMoveRoute& route) {
        std::vector<int32_t> codes;
        for (int i = 0; i < route.Count(); ++i) codes.push_back(route.Commands(i).Code);
        return codes;
    }
    // Clicks the real button and hands its result back as the answer of the modal step, so a
    // refused OK would show up as a failed run.
    static int Ok(TFormEDMoveRoute& editor) {
        zevtest::Find<QPushButton>(editor, "ButtonOk")->click();
        return editor.result();
    }
    // Writes the parameters as given, without going through a route, so a test can build lines
    // that are cut short or hold values out of range.
    static TNoxEventScriptList LineOf(const std::vector<int32_t>& params) {
        TNoxEventScriptList list;
        auto line = std::make_unique<TNoxEventScriptLine>();
        line->Code = 11330;
        line->SetParamCount(int32_t(params.size()));
        for (size_t i = 0; i < params.size(); ++i) line->SetParam(int32_t(i), params[i]);
        list.Add(std::move(line));
        return list;
    }
    // A page-mode editor shown on the route (not run modally).
    std::unique_ptr<TFormEDMoveRoute> ShowPage(int commands) {
        auto editor = std::make_unique<TFormEDMoveRoute>();
        editor->PageMode = true;
        editor->Frequency = 3;
        // Codes 0 to 11 take no operands, so the code alone makes a complete command. They repeat
        // after twelve: command 12 has code 0 again.
        for (int i = 0; i < commands; ++i) {
            auto c = std::make_unique<TNoxMoveRouteItem>();
            c->Code = i % 12;
            editor->Route.Add(std::move(c));
        }
        // Mode, frequency and route are set before the window is shown, as the list and controls
        // are filled from them by then. A command added to the route later needs FillList.
        editor->show();
        return editor;
    }
};

TEST_F(EDMoveRouteTest, NewCommandWithOperandsOfSeveralKinds) {
    // The switch chosen below is 300, so the table is made large enough to hold it.
    DBSwitch().Resize(300);
    TNoxEventScriptList lines;
    const bool ok = RunCommand(
        lines,
        [&](TFormEDMoveRoute& editor) {
            EXPECT_EQ(editor.windowTitle().toStdString(), "指定事件动作");
            // A new command: hero, 8, both options off, an empty list.
            EXPECT_EQ(editor.ComboBox1->currentIndex(), 0);
            // The radio buttons count from 0 and the frequency from 1, so button 7 stands for 8.
            EXPECT_TRUE(editor.RadioButtons[7]->isChecked());
            EXPECT_FALSE(editor.CheckBox1->isChecked());
            EXPECT_FALSE(editor.CheckBox2->isChecked());
            EXPECT_EQ(Rows(editor), std::vector<std::string>{"◇"});
            editor.ComboBox1->setCurrentIndex(4);
            // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so
            // the signal is sent by hand to make the editor take the new target.
            Q_EMIT editor.ComboBox1->activated(4);
            editor.RadioButtons[4]->click();
            editor.CheckBox1->click();
            editor.CheckBox2->click();
            // Moving right needs no operand and opens nothing. The next two buttons each open a
            // picker, which take the nested steps in this order: switch first, then picture.
            editor.InsertByButton(kRight);
            editor.InsertByButton(kSwitchOff);
            editor.InsertByButton(kGraphic);
            EXPECT_EQ(Rows(editor),
                      (std::vector<std::string>{"◇向右移动", "◇开关[0300] 为 OFF", "◇变更：Hero-3", "◇"}));
            return Ok(editor);
        },
        [&] {
            Modal.Then<TFormSelSwitch>([](TFormSelSwitch& picker) {
                EXPECT_EQ(picker.SelectedId, 1);
                picker.SelectedId = 300;
                return int(mrOk);
            });
            Modal.Then<TFormSelChar>([](TFormSelChar& picker) {
                EXPECT_EQ(picker.windowTitle().toStdString(), "图片变更");
                EXPECT_EQ(picker.FileName, "");
                picker.FileName = "Hero";
                // The index counts from 0 and the row text from 1, so 2 is shown as "Hero-3".
                picker.CharIndex = 2;
                return int(mrOk);
            });
        });
    ASSERT_TRUE(ok);
    ASSERT_EQ(lines.Count(), 1);
    // Target 10005, frequency 5 and the two options come first, then the route's bytes. 1 is the
    // move right. 33 is the switch command, with 300 in groups of seven bits: 2 * 128 + 44,
    // written as 130 (2 with the high bit set) and 44. 34 is the picture: length 4, the letters of
    // "Hero", index 2.
    EXPECT_EQ(lines.Lines(0).Params(),
              (std::vector<int32_t>{10005, 5, 1, 1, 1, 33, 130, 44, 34, 4, 72, 101, 114, 111, 2}));
    EXPECT_EQ(LastMoveRoute().SwitchId.Value, 300);
    EXPECT_EQ(LastMoveRoute().PictureName.Value, "Hero");

    // Re-opened, the command shows what it holds.
    const std::vector<int32_t> written = lines.Lines(0).Params();
    EXPECT_TRUE(RunCommand(lines, [](TFormEDMoveRoute& editor) {
        EXPECT_EQ(editor.ComboBox1->currentText().toStdString(), "这个事件");
        EXPECT_TRUE(editor.RadioButtons[4]->isChecked());
        EXPECT_TRUE(editor.CheckBox1->isChecked());
        EXPECT_TRUE(editor.CheckBox2->isChecked());
        EXPECT_EQ(Codes(editor.Route), (std::vector<int32_t>{1, 33, 34}));
        return Ok(editor);
    }));
    EXPECT_EQ(lines.Lines(0).Params(), written);
    // No step is left over, so each expected window did open.
    EXPECT_EQ(Modal.Pending(), 0u);
}

TEST_F(EDMoveRouteTest, EveryCommandComesBackUnchanged) {
    TNoxMoveRoute route;
    // Goes through all codes, giving operands to the four that have them. The values sit at edges:
    // switch 5000 takes more than seven bits, the sound name is longer than 127 characters, and
    // volume 0 must not be mistaken for a missing value.
    for (int32_t code = 0; code < kMoveCommandCount; ++code) {
        auto c = std::make_unique<TNoxMoveRouteItem>();
        c->Code = code;
        if (code == mcSwitchOn) c->SwitchId = 1;
        if (code == mcSwitchOff) c->SwitchId = 5000;
        if (code == mcChangeGraphic) c->CharName = Cp("勇者"), c->CharIndex = 7;
        if (code == mcPlaySound) c->SoundName = std::string(130, 's'), c->Volume = 0, c->Tempo = 50, c->Balance = 100;
        route.Add(std::move(c));
    }
    TNoxEventScriptList lines;
    // Target 5 is an event on the map. An unknown id would be replaced by the hero on opening, and
    // the line would no longer compare equal.
    lines.Add(std::make_unique<TNoxEventScriptLine>(MakeRouteLine({5, 2}, route)));
    const std::vector<int32_t> before = lines.Lines(0).Params();
    EXPECT_TRUE(RunCommand(lines, [](TFormEDMoveRoute& editor) {
        EXPECT_EQ(editor.ListBox1->count(), kMoveCommandCount + 1);
        return Ok(editor);
    }));
    EXPECT_EQ(lines.Lines(0).Params(), before);

    // In page mode OK gives the same bytes.
    TFormEDMoveRoute editor;
    editor.PageMode = true;
    // The editor works on its own copy, which leaves the local route untouched as the reference
    // for the byte comparison.
    editor.Route.Assign(route);
    Modal.Then<TFormEDMoveRoute>([](TFormEDMoveRoute& e) { return Ok(e); });
    EXPECT_EQ(editor.ShowModal(), mrOk);
    std::vector<uint8_t> a, b;
    editor.Route.GetBytes(a);
    route.GetBytes(b);
    EXPECT_EQ(a, b);
}

TEST_F(EDMoveRouteTest, ButtonsInsertBeforeTheCursorRow) {
    auto editor = ShowPage(0);
    // The cursor moves past each inserted command, so successive clicks keep the order in which
    // they were made: 2, 0, 1, with the cursor ending on the closing row.
    for (int b : {kDown, kUp, kRight}) editor->InsertByButton(b);
    EXPECT_EQ(Codes(editor->Route), (std::vector<int32_t>{2, 0, 1}));
    EXPECT_EQ(editor->ListBox1->currentRow(), 3);

    // Row 1 holds code 0. 29 goes in there and the cursor moves to 2, then 8 goes in at 2 and the
    // cursor moves to 3, where code 0 now stands.
    editor->ListBox1->setCurrentRow(1);
    editor->InsertByButton(13); // "移动速度降低": 29
    editor->InsertByButton(8);  // "随机移动": 8
    EXPECT_EQ(Codes(editor->Route), (std::vector<int32_t>{2, 29, 8, 0, 1}));
    EXPECT_EQ(editor->ListBox1->currentRow(), 3);
    EXPECT_EQ(editor->ListBox1->item(2)->text().toStdString(), "◇往随机方向移动");
    EXPECT_EQ(editor->ListBox1->count(), 6);
}

TEST_F(EDMoveRouteTest, TwoHundredCommandsDisableTheButtonsButNotPaste) {
    // One below the limit, so the next insertion is still accepted and is the one that turns the
    // buttons off.
    auto editor = ShowPage(199);
    EXPECT_EQ(editor->ButtonList1->ButtonState(0), 0);
    editor->InsertByButton(kUp);
    ASSERT_EQ(editor->Route.Count(), 200);
    // State 0 is an enabled button and 2 a disabled one. The limit applies to the whole table,
    // including the commands that open a picker.
    for (int i = 0; i < 42; ++i) EXPECT_EQ(editor->ButtonList1->ButtonState(i), 2) << i;
    // Calling the method directly gets round the disabled buttons. It must then raise an assertion
    // instead of adding command 201.
    try {
        editor->InsertByButton(kUp);
        ADD_FAILURE() << "no assertion";
    } catch (const EAssertionFailed& e) {
        EXPECT_NE(std::string(e.what()).find("ED_MoveRoute"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("412"), std::string::npos);
    }
    EXPECT_EQ(editor->Route.Count(), 200);
    // The closing row has nothing to copy, so the cursor is put on a command first. Paste does not
    // check the limit, and the route grows to 201.
    editor->ListBox1->setCurrentRow(0);
    editor->Menu_DataCopyClick();
    editor->Menu_DataPasteClick();
    EXPECT_EQ(editor->Route.Count(), 201);
}

TEST_F(EDMoveRouteTest, SwitchPickerCancelOrIdZeroInsertsNothingButReportsTheChange) {
    TNoxEventScriptList lines;
    EXPECT_FALSE(RunCommand(
        lines,
        [](TFormEDMoveRoute& editor) {
            editor.InsertByButton(kSwitchOn);
            editor.InsertByButton(kSwitchOff);
            EXPECT_EQ(editor.Route.Count(), 0);
            // The first picker was cancelled but had changed the database. The flag has to survive
            // the second picker, which reports no change.
            EXPECT_TRUE(editor.DbChanged);
            return int(mrCancel);
        },
        [&] {
            Modal.Then<TFormSelSwitch>([](TFormSelSwitch& picker) {
                picker.DbChanged = true;
                return int(mrCancel);
            });
            Modal.Then<TFormSelSwitch>([](TFormSelSwitch& picker) {
                // Id 0 means no switch, so even a confirmed picker adds no command.
                picker.SelectedId = 0;
                return int(mrOk);
            });
        }));
    // The change passes from picker to editor to command dialog although the editor itself is
    // cancelled. Losing it would leave the caller unaware of edited switch names.
    EXPECT_TRUE(DbChanged);
    EXPECT_EQ(lines.Count(), 0);
    // Still the starting value: neither the cancelled picker nor the confirmed 0 is remembered.
    EXPECT_EQ(LastMoveRoute().SwitchId.Value, 1);
}

TEST_F(EDMoveRouteTest, SoundPickerRemembersTheConfirmedSound) {
    // The pickers list the project's "Bell" and "Hero".
    zevtest::TTempFolder project;
    std::filesystem::create_directories(project / "Sound");
    std::filesystem::create_directories(project / "CharSet");
    zevtest::WriteFile(project / "Sound" / "Bell.wav", art::ToneWave(440, 50));
    SavePngFile(art::CharSetPicture(1), (project / "CharSet" / "Hero.png").string());
    // Puts the project folder back from a destructor, so this also happens when the ASSERT below
    // leaves the test early. Being declared after the temporary folder, it runs before that folder
    // goes out of scope.
    struct TRestore {
        std::string Folder;
        ~TRestore() { SetProjectFolder(Folder); }
    } restore{ProjectFolder()};
    SetProjectFolder(project.Dir());
    auto editor = ShowPage(0);
    Modal.Then<TFormSelSound>([](TFormSelSound& picker) {
        EXPECT_EQ(picker.windowTitle().toStdString(), "效果声音演奏");
        EXPECT_EQ(picker.Sound.Name, "(OFF)");
        EXPECT_EQ(picker.Sound.Balance, 50);
        picker.Sound.Name = "Bell";
        picker.Sound.Volume = 70;
        return int(mrOk);
    });
    // Opens at the sound confirmed a moment ago. Its own change to "Drum" is cancelled, so it must
    // reach neither the route nor the remembered value.
    Modal.Then<TFormSelSound>([](TFormSelSound& picker) {
        EXPECT_EQ(picker.Sound.Name, "Bell");
        EXPECT_EQ(picker.Sound.Volume, 70);
        picker.Sound.Name = "Drum";
        return int(mrCancel);
    });
    editor->InsertByButton(kSound);
    editor->InsertByButton(kSound);
    // Stops the test here if the count is wrong, since the next lines read command 0.
    ASSERT_EQ(editor->Route.Count(), 1);
    EXPECT_EQ(editor->Route.Commands(0).SoundName, "Bell");
    EXPECT_EQ(editor->ListBox1->item(0)->text().toStdString(), "◇效果声音：Bell");
    EXPECT_EQ(LastMoveRoute().SoundName.Value, "Bell");

    // The picture picker opens at the editor's picture.
    editor->GraphicName = "Hero";
    editor->GraphicIndex = 6;
    Modal.Then<TFormSelChar>([](TFormSelChar& picker) {
        EXPECT_EQ(picker.FileName, "Hero");
        EXPECT_EQ(picker.CharIndex, 6);
        // Cancelling the picture picker leaves the route at the single sound command.
        return int(mrCancel);
    });
    editor->InsertByButton(kGraphic);
    EXPECT_EQ(editor->Route.Count(), 1);
    EXPECT_EQ(Modal.Pending(), 0u);
}

TEST_F(EDMoveRouteTest, TargetsOfTheCommand) {
    // A deleted event's target reopens as the hero; the map's events follow the
    // fixed targets, the edited one under its working name.
    TNoxEventScriptList lines = LineOf({77, 2, 1, 0});
    EXPECT_TRUE(RunCommand(lines, [](TFormEDMoveRoute& editor) {
        // Targets runs parallel to the combo box: row 6 is the seventh entry, event 5. The two
        // lists must be filled in the same order, or a chosen name would store another event's id.
        EXPECT_EQ(editor.Targets, (std::vector<int32_t>{10001, 10002, 10003, 10004, 10005, 3, 5}));
        std::vector<std::string> items;
        for (int i = 0; i < editor.ComboBox1->count(); ++i)
            items.push_back(editor.ComboBox1->itemText(i).toStdString());
        EXPECT_EQ(items,
                  (std::vector<std::string>{"主角", "小型船", "大型船", "飞型船", "这个事件", "新名字", "宝箱"}));
        EXPECT_EQ(editor.Target, 10001);
        EXPECT_EQ(editor.ComboBox1->currentIndex(), 0);
        editor.ComboBox1->setCurrentIndex(6);
        Q_EMIT editor.ComboBox1->activated(6);
        // Button 1 is frequency 2, the value the line already had, so the target is the one
        // parameter that changes.
        editor.RadioButtons[1]->click();
        return Ok(editor);
    }));
    EXPECT_EQ(lines.Lines(0).Params(), (std::vector<int32_t>{5, 2, 1, 0}));
    EXPECT_EQ(LastMoveRoute().Target.Value, 5);
    EXPECT_EQ(LastMoveRoute().Frequency.Value, 2);

    // A new command starts from them; Cancel remembers nothing.
    TNoxEventScriptList fresh;
    EXPECT_FALSE(RunCommand(fresh, [](TFormEDMoveRoute& editor) {
        EXPECT_EQ(editor.ComboBox1->currentIndex(), 6);
        EXPECT_TRUE(editor.RadioButtons[1]->isChecked());
        // Row 1 would be target 10002. As the run ends in Cancel, the remembered target stays 5.
        editor.ComboBox1->setCurrentIndex(1);
        Q_EMIT editor.ComboBox1->activated(1);
        return int(mrCancel);
    }));
    EXPECT_EQ(LastMoveRoute().Target.Value, 5);

    // Page mode: the combo is disabled and shows this event.
    auto page = ShowPage(0);
    EXPECT_FALSE(page->ComboBox1->isEnabled());
    EXPECT_EQ(page->ComboBox1->currentText().toStdString(), "这个事件");
    // ShowPage sets frequency 3, which is button 2.
    EXPECT_TRUE(page->RadioButtons[2]->isChecked());
    EXPECT_TRUE(page->CheckBox1->isChecked()); // a new page's route repeats
}

TEST_F(EDMoveRouteTest, DeleteAndDeleteAll) {
    auto editor = ShowPage(4);
    editor->ListBox1->setCurrentRow(1);
    // The click handler takes no argument and acts on the focused button: 0 deletes the current
    // command, 1 deletes them all.
    editor->ButtonList2->SetFocusIndex(0);
    editor->ButtonList2ButtonClick();
    EXPECT_EQ(Codes(editor->Route), (std::vector<int32_t>{0, 2, 3}));
    // The cursor keeps its row number and so stands on the command that moved up, code 2.
    EXPECT_EQ(editor->ListBox1->currentRow(), 1);
    editor->ListBox1->setCurrentRow(3); // the final row
    EXPECT_EQ(editor->ButtonList2->ButtonState(0), 2);
    // The menu handler can still be called on the closing row and must then leave the route alone.
    editor->Menu_DataDeleteClick();
    EXPECT_EQ(editor->Route.Count(), 3);
    editor->ButtonList2->SetFocusIndex(1);
    editor->ButtonList2ButtonClick();
    EXPECT_EQ(editor->Route.Count(), 0);
    EXPECT_EQ(editor->ListBox1->count(), 1);
    EXPECT_EQ(editor->ButtonList2->ButtonState(1), 2);
}

TEST_F(EDMoveRouteTest, ClipboardMenuCopiesCutsAndPastesOneCommand) {
    auto editor = ShowPage(0);
    auto sw = std::make_unique<TNoxMoveRouteItem>();
    sw->Code = mcSwitchOn;
    sw->SwitchId = 12;
    editor->Route.Add(std::move(sw));
    // The command was added behind the editor's back, so the list is rebuilt by hand.
    editor->FillList();
    editor->PopupMenu1Popup(); // on the final row, with an empty clipboard
    EXPECT_FALSE(editor->Menu_DataCopy->isEnabled());
    EXPECT_FALSE(editor->Menu_DataCut->isEnabled());
    EXPECT_FALSE(editor->Menu_DataDelete->isEnabled());
    EXPECT_FALSE(editor->Menu_DataPaste->isEnabled());

    editor->ListBox1->setCurrentRow(0);
    editor->PopupMenu1Popup();
    EXPECT_TRUE(editor->Menu_DataCopy->isEnabled());
    // The key on the list.
    QApplication::setActiveWindow(editor.get());
    editor->ListBox1->setFocus();
    QTest::keyClick(editor->ListBox1, Qt::Key_C, Qt::ControlModifier);
    // The first four bytes are the length of the data, low byte first: 2. Then come the command's
    // bytes, 20 hex (32, switch on) and 0C hex (switch 12).
    EXPECT_EQ(zevtest::ToHex(*Board.Board().Get(kMoveCommandClipboardFormat)), "02 00 00 00 20 0C");
    editor->PopupMenu1Popup();
    EXPECT_TRUE(editor->Menu_DataPaste->isEnabled());

    QTest::keyClick(editor->ListBox1, Qt::Key_X, Qt::ControlModifier); // Copy, then Delete
    EXPECT_EQ(editor->Route.Count(), 0);
    editor->InsertByButton(kUp);
    editor->InsertByButton(kDown);
    editor->ListBox1->setCurrentRow(1);
    QTest::keyClick(editor->ListBox1, Qt::Key_V, Qt::ControlModifier);
    // The block from the cut goes in at row 1, before code 2, with its operand intact. The cursor
    // moves on to row 2, as it does after a button.
    EXPECT_EQ(Codes(editor->Route), (std::vector<int32_t>{0, 32, 2}));
    EXPECT_EQ(editor->ListBox1->item(1)->text().toStdString(), "◇开关[0012] 为 ON");
    EXPECT_EQ(editor->ListBox1->currentRow(), 2);

    // Damaged blocks insert nothing.
    for (const char* hex : {"03 00 00 00 20 0C", "00 00 00 00", "02 00 00 00 22 05", "01 00 00 00 32"}) {
        SCOPED_TRACE(hex);
        Board.Board().Put(kMoveCommandClipboardFormat, zevtest::FromHex(hex));
        editor->Menu_DataPasteClick();
        EXPECT_EQ(editor->Route.Count(), 3);
        EXPECT_EQ(editor->ListBox1->count(), 4);
    }
    // Bad clipboard data is passed over silently, without a message box.
    EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(EDMoveRouteTest, DamagedLinesOpenWithTheCommandsBeforeTheDamage) {
    const struct {
        const char* Name;
        std::vector<int32_t> Params, Written;
    } cases[] = {
        {"ends inside a command", {10001, 8, 0, 0, 2, 35, 5}, {10001, 8, 0, 0, 2}},
        {"a parameter of 300", {10001, 8, 0, 0, 300, 3}, {10001, 8, 0, 0, 44, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TNoxEventScriptList lines = LineOf(c.Params);
        EXPECT_TRUE(RunCommand(lines, [](TFormEDMoveRoute& editor) { return Ok(editor); }));
        // OK writes back what could be read, so confirming a damaged line without any edit still
        // changes it.
        EXPECT_EQ(lines.Lines(0).Params(), c.Written);
    }
    EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(EDMoveRouteTest, HelpTopicFollowsTheMode) {
    auto page = ShowPage(0);
    page->ButtonHelpClick();
    TNoxEventScriptList lines;
    EXPECT_FALSE(RunCommand(lines, [](TFormEDMoveRoute& editor) {
        zevtest::Find<QPushButton>(editor, "ButtonHelp")->click();
        return int(mrCancel);
    }));
    // Page mode asks for topic 26, while the command asks for the topic equal to its own code.
    EXPECT_EQ(Help.Topics(), (std::vector<int>{26, 11330}));
}

} // namespace
