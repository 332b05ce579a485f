// The battle screen page, opened on its tab: the command slots, the actor's drag on
// the preview, the row switch, the defeat controls' enabling and a project without
// system pictures.
#include "database/DataBaseFixture.h"

#include "database/system/EDBattle.h"

#include "controls/SmartListBox.h"
#include "database/actors/SelBattleCMD.h"
#include "editor/SelPicture.h"
#include "events/commands/EvCmdBase.h"
#include "events/commands/EvCmdRegistry.h"
#include "platform/Cp936.h"
#include "platform_qt/support/UserInput.h"

#include "ZEV_RT/CindralBitmap.h"
#include "ZEV_RT/ND_Animation2.h"
#include "ZEV_RT/ND_Battle.h"
#include "ZEV_RT/ND_CommonEvent.h"
#include "ZEV_RT/ND_Event.h"
#include "ZEV_RT/ND_MapTree.h"
#include "ZEV_RT/ND_MonGroup.h"
#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/ND_System.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace zevtest {
namespace {

using zev::TFormDataBase;
using zev::TFormEDBattle;

// OnPage writes this into the remembered tab before it opens the database window.
constexpr int kBattleTab = 10;

// Each test starts with two actors at (220, 120) and four named commands. It adjusts the tables,
// calls Save and hands OnPage a step that runs while the page is open. The page edits the global
// tables directly, so the steps check the result there.
class BattlePage : public TDataBaseFixture {
protected:
    BattlePage() {
        zev::DBPlayer().Reset(2);
        for (int id = 1; id <= 2; ++id) {
            zev::TNoxPlayerItem& actor = *zev::DBPlayer().GetById(id);
            actor.BattleX = 220;
            actor.BattleY = 120;
        }
        NameCommands();
        Save();
    }
    // Rebuilds the table as well as naming it, so it also undoes the renaming done by an earlier
    // case in the battle command dialog test.
    static void NameCommands() {
        zev::DBBattle().ResetCommands(4);
        const char* names[] = {"Fight", "Magic", "Guard", "Item"};
        for (int id = 1; id <= 4; ++id) zev::DBBattle().Commands.GetById(id)->Name = names[id - 1];
    }
    void OnPage(const std::function<void(TFormDataBase&, TFormEDBattle&)>& step) {
        zev::DataBaseMemory().Tab = kBattleTab;
        RunPage<TFormEDBattle>(step);
    }
    static zev::TNoxPlayerItem& Actor(int id) { return *zev::DBPlayer().GetById(id); }
    // The values are command ids counted from 1. In these tests 0 is an open slot with no command
    // chosen, and -1 is a slot after that one, which the page keeps disabled and empty.
    static void SetSlots(int id, std::array<int32_t, 6> slots) {
        for (int s = 0; s < 6; ++s) Actor(id).BattleCommands.SetCommand(s, slots[size_t(s)]);
    }
    using TLines = std::vector<std::string>;
    static TLines Lines(const QComboBox& box) {
        TLines lines;
        for (int i = 0; i < box.count(); ++i) lines.push_back(box.itemText(i).toStdString());
        return lines;
    }
};

TEST_F(BattlePage, CommandSlotsKeepTheLeadingCommandsAndOfferEachOnce) {
    // Shrunk to two commands: slot 1 of actor 2 names a command that is gone.
    zev::DBBattle().ResetCommands(2);
    for (int id = 1; id <= 2; ++id) zev::DBBattle().Commands.GetById(id)->Name = id == 1 ? "Fight" : "Magic";
    // Slot 0 keeps command 2. Slot 1 names the missing command 3, so it becomes the open slot, and
    // whatever follows is cleared to -1, even slot 3, whose command 1 still exists.
    SetSlots(2, {2, 3, 4, 1, 0, -1});
    Save();
    OnPage([](TFormDataBase&, TFormEDBattle& page) {
        // List row 1 is actor 2, because rows count from 0 and ids from 1.
        Select(page, 1);
        const std::array<int32_t, 6> expected{2, 0, -1, -1, -1, -1};
        for (int s = 0; s < 6; ++s) {
            SCOPED_TRACE(s);
            EXPECT_EQ(Actor(2).BattleCommands.GetCommand(s), expected[size_t(s)]);
            EXPECT_EQ(page.ComboBoxSlot[size_t(s)]->isEnabled(), s <= 1);
        }
        // A slot's list holds its own command and those no other slot uses. Slot 0 holds "Magic"
        // and still lists it, while slot 1 must leave it out.
        EXPECT_EQ(Lines(*page.ComboBoxSlot[0]), (TLines{"(无)", "Fight", "Magic"}));
        EXPECT_EQ(Lines(*page.ComboBoxSlot[1]), (TLines{"(无)", "Fight"}));
        // Choosing "Fight" in slot 1 opens slot 2 with nothing left to choose but "(无)".
        page.ComboBoxSlot[1]->setCurrentIndex(1);
        // Setting the index in code does not send the activated signal that a user's choice would,
        // so the handler is called directly with the slot's number.
        page.ComboBox1Change(1);
        EXPECT_EQ(Actor(2).BattleCommands.GetCommand(1), 1);
        EXPECT_TRUE(page.ComboBoxSlot[2]->isEnabled());
        EXPECT_EQ(Lines(*page.ComboBoxSlot[2]), TLines{"(无)"});
    });
}

TEST_F(BattlePage, FourCommandsSlotsAndCandidates) {
    SetSlots(1, {1, 3, 0, -1, -1, -1});
    Save();
    OnPage([](TFormDataBase&, TFormEDBattle& page) {
        for (int s = 0; s < 6; ++s) EXPECT_EQ(page.ComboBoxSlot[size_t(s)]->isEnabled(), s <= 2) << s;
        // "Guard" is command 3 and belongs to slot 1, so slot 0 leaves it out. Index 1 is then
        // "Fight", its own command, after the "(无)" line.
        EXPECT_EQ(Lines(*page.ComboBoxSlot[0]), (TLines{"(无)", "Fight", "Magic", "Item"}));
        EXPECT_EQ(page.ComboBoxSlot[0]->currentIndex(), 1);
        // The open slot rests on "(无)", while the slot behind it has no lines at all, not even
        // that one.
        EXPECT_EQ(page.ComboBoxSlot[2]->currentIndex(), 0);
        EXPECT_EQ(page.ComboBoxSlot[3]->count(), 0);
    });
}

TEST_F(BattlePage, DraggingTheActor) {
    struct TCase {
        const char* Name;
        bool Automatic;
        QPoint Press, Move;
        bool Shift;
        bool RightPress;
        QPoint Expected;
    };
    // A plain drag lands on multiples of 4 at or below the pointer: 229 gives 228 and 113 gives
    // 112. With Shift the pointer's position is taken as it is. The limits are 24 to 296 across
    // and 24 to 192 down. The press at (160, 60) misses because the actor's 48-pixel cell around
    // (220, 120) starts at (196, 96).
    const TCase cases[] = {
        {"plain steps of 4", false, {220, 120}, {229, 113}, false, false, {228, 112}},
        {"shift steps of 1", false, {220, 120}, {229, 113}, true, false, {229, 113}},
        {"kept inside the right and top bounds", false, {220, 120}, {400, -80}, false, false, {296, 24}},
        {"kept inside the left and bottom bounds", false, {220, 120}, {-90, 400}, false, false, {24, 192}},
        {"a right press puts it back", false, {220, 120}, {260, 150}, false, true, {220, 120}},
        {"a press outside the actor grabs nothing", false, {160, 60}, {200, 100}, false, false, {220, 120}},
        {"automatic placement grabs nothing", true, {220, 120}, {260, 150}, false, false, {220, 120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A drag writes straight into the actor table, so each case has to put the start position
        // back.
        Actor(1).BattleX = 220;
        Actor(1).BattleY = 120;
        zev::DBBattle().AutoPlacement = c.Automatic ? 1 : 0;
        Save();
        OnPage([&c](TFormDataBase& w, TFormEDBattle& page) {
            // The handlers are called in the order a real drag would raise them. The right press
            // comes while the left button still holds the actor, so it acts on a drag in progress.
            page.MainAreaMouseDown(Qt::LeftButton, c.Press);
            page.DummyPaintBox1MouseMove(c.Move, c.Shift);
            if (c.RightPress) page.DummyPaintBox1MouseDown(Qt::RightButton);
            page.DummyPaintBox1MouseUp();
            EXPECT_EQ(QPoint(Actor(1).BattleX, Actor(1).BattleY), c.Expected);
            // The right press restores the position, yet Apply is expected to be enabled, so
            // comparing positions alone would not describe that case.
            const bool moved = c.Expected != QPoint(220, 120) || c.RightPress;
            EXPECT_EQ(w.ButtonApply->isEnabled(), moved);
        });
    }
}

TEST_F(BattlePage, TheBackRowMovesOnlyTheShownActor) {
    // Near enough to the right limit of 296 that the step to the back row cannot be made in full.
    Actor(1).BattleX = 290;
    Save();
    OnPage([](TFormDataBase&, TFormEDBattle& page) {
        page.RadioButton8->click();
        EXPECT_EQ(zev::DBBattle().PartyRow, 1);
        // The actor stops at the limit instead of passing it. Returning to the front row then
        // takes 24 off 296 and gives 272, not the original 290, so switching there and back does
        // not restore a position that was cut short.
        EXPECT_EQ(Actor(1).BattleX, 296);
        // Actor 2 is not the one shown, so it keeps its position although the row setting itself
        // is shared by the party.
        EXPECT_EQ(Actor(2).BattleX, 220);
        page.RadioButton7->click();
        EXPECT_EQ(Actor(1).BattleX, 272);
    });
}

TEST_F(BattlePage, DefeatControlsFollowTheChoice) {
    zev::DBSystem().SystemName = "not-there"; // the window preview cannot be made
    Save();
    OnPage([](TFormDataBase&, TFormEDBattle& page) {
        // Read in order: the defeat event box, the teleport group, its check box and the button
        // that sets the place. The button is the only one that also needs the check box ticked.
        auto enabled = [&page] {
            return std::array<bool, 4>{page.ComboBox7->isEnabled(), page.GroupBoxTeleport->isEnabled(),
                                       page.CheckBox1->isEnabled(), page.Button2->isEnabled()};
        };
        EXPECT_TRUE(page.RadioButton1->isChecked());
        EXPECT_EQ(enabled(), (std::array<bool, 4>{false, false, false, false}));
        page.RadioButton2->click();
        EXPECT_EQ(zev::DBBattle().DefeatAction, 1);
        EXPECT_EQ(enabled(), (std::array<bool, 4>{true, true, true, false}));
        page.CheckBox1->click();
        EXPECT_EQ(zev::DBBattle().DefeatTeleport, 1);
        EXPECT_EQ(enabled(), (std::array<bool, 4>{true, true, true, true}));
        // The check box was ticked a moment ago, but the first choice overrides it and disables
        // all four.
        page.RadioButton1->click();
        EXPECT_EQ(enabled(), (std::array<bool, 4>{false, false, false, false}));
        // Without the system picture the page opened all the same, with no window.
        EXPECT_FALSE(page.Scene.Window.Ready());
        EXPECT_TRUE(page.StaticText2->text().isEmpty());
    });
}

// The window's size applies to layouts A and B, its translucency to B alone; a
// disabled control still shows its value.
TEST_F(BattlePage, TheLayoutEnablesTheWindowSettings) {
    zev::DBBattle().WindowSize = 1;
    zev::DBBattle().Translucent = 1;
    zev::DBBattle().WindowLayout = 1;
    Save();
    OnPage([](TFormDataBase& w, TFormEDBattle& page) {
        struct TCase {
            int Layout;
            bool Windowed, Translucency;
        };
        // The stored layout is 1, so each click here really changes the layout: 1, 2, 0, 1, 2. The
        // size group is thereby seen going off, on and off again, and layout 2 is checked both
        // after opening on layout 1 and after clicking it.
        const TCase cases[] = {{2, false, false}, {0, true, false}, {1, true, true}, {2, false, false}};
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.Layout);
            UserClickMark(*page.RadioButtonA[size_t(c.Layout)]);
            EXPECT_EQ(zev::DBBattle().WindowLayout, c.Layout);
            EXPECT_EQ(page.GroupBoxWindow->isEnabled(), c.Windowed);
            EXPECT_EQ(page.RadioButton6->isEnabled(), c.Windowed);
            EXPECT_EQ(page.CheckBox2->isEnabled(), c.Translucency);
            // Both marks come from the values stored before opening and must survive every layout,
            // including those that disable them.
            EXPECT_TRUE(page.RadioButton6->isChecked());
            EXPECT_TRUE(page.CheckBox2->isChecked());
        }
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

// Any value but 0 shows as the second button of a pair, and a defeat event the table
// lacks as the first event; opening the page writes none of them.
TEST_F(BattlePage, OddValuesShowWithoutBeingWritten) {
    zev::DBCommonEvent().Reset(2);
    // With two common events the valid ids are 1 and 2, so 0 and 3 lie just outside either end.
    for (const int32_t event : {0, 3}) {
        SCOPED_TRACE(event);
        zev::TNoxBattle& battle = zev::DBBattle();
        // All five values are set again on each pass, because the previous pass ended by choosing
        // an event and the first defeat action.
        battle.WindowSize = 2;
        battle.AutoPlacement = 3;
        battle.PartyRow = -1;
        battle.DefeatAction = 7;
        battle.DefeatEvent = event;
        Save();
        OnPage([event](TFormDataBase& w, TFormEDBattle& page) {
            EXPECT_TRUE(page.RadioButton6->isChecked());
            EXPECT_TRUE(page.RadioButton10->isChecked());
            EXPECT_TRUE(page.RadioButton8->isChecked());
            EXPECT_TRUE(page.RadioButton2->isChecked());
            EXPECT_TRUE(page.ComboBox7->isEnabled());
            EXPECT_EQ(page.ComboBox7->currentIndex(), 0);
            const zev::TNoxBattle& b = zev::DBBattle();
            // The controls now show the nearest valid choice, but the table must still hold the
            // odd numbers. Otherwise merely looking at the page would alter the project.
            EXPECT_EQ(
                (std::array<int32_t, 5>{b.WindowSize, b.AutoPlacement, b.PartyRow, b.DefeatAction, b.DefeatEvent}),
                (std::array<int32_t, 5>{2, 3, -1, 7, event}));
            EXPECT_FALSE(w.ButtonApply->isEnabled());
            // The second event chosen is stored as its id.
            ASSERT_TRUE(UserChooseLine(*page.ComboBox7, 1));
            EXPECT_EQ(zev::DBBattle().DefeatEvent, 2);
            UserClickMark(*page.RadioButton1);
            EXPECT_EQ(zev::DBBattle().DefeatAction, 0);
            EXPECT_FALSE(page.ComboBox7->isEnabled());
            // Disabling the box does not reset its choice.
            EXPECT_EQ(page.ComboBox7->currentIndex(), 1);
        });
    }
}

TEST_F(BattlePage, ChangingTheBackdropStoresItsNameAndDropsThePreviewTerrain) {
    // Every pixel has the same colour, so one sample from the preview is enough to tell whether
    // the backdrop was redrawn.
    zev::TBitmap picture(320, 240, zev::TPixelFormat::pf8bit);
    picture.Palette.resize(256);
    picture.Palette[3] = {200, 180, 40, 0};
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) picture.ScanLine(y)[x] = 3;
    SaveBitmap(picture, Project / "Backdrop" / "Sky.png");
    // Starts away from 0 so that the reset made by the backdrop change can be seen.
    zev::DBSystem().TestBackdropTerrain = 2;
    Save();
    OnPage([](TFormDataBase& w, TFormEDBattle& page) {
        const uint16_t before = page.Board.ScanLine(5)[5];
        // The dialog's answer has to be queued before the click, since the click does not return
        // until the modal dialog closes. An empty queue afterwards proves that the dialog was
        // really opened.
        TModalScript modal;
        modal.Then<zev::TFormSelBackdrop>([](zev::TFormSelBackdrop& picker) {
            picker.PictureName = "Sky";
            return int(zev::mrOk);
        });
        page.ButtonChangeBackdrop->click();
        EXPECT_EQ(modal.Pending(), 0u);
        EXPECT_EQ(zev::DBSystem().TestBackdrop, "Sky");
        EXPECT_EQ(zev::DBSystem().TestBackdropTerrain, 0);
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        EXPECT_NE(page.Board.ScanLine(5)[5], before);
    });
}

// The teleport dialog's stand-in: notes the line it was given and answers a new place.
class TTeleportStandIn : public zev::TFormEvCmdBase {
public:
    // The list belongs to the test and is held by reference, so it must outlive the dialog. The
    // test declares it before the factory for that reason.
    TTeleportStandIn(QWidget* owner, std::vector<int32_t>& seen) : TFormEvCmdBase(owner, 10810), FSeen(seen) {}
    // Copies the parameters before overwriting them, then appends the context's event id and the
    // id of its event, or -1 if there is no event. Returning true plays the part of OK, which
    // makes the page take over the changed line.
    bool Execute() override {
        FSeen = Script->Lines(0).Params();
        FSeen.push_back(Context.EventId);
        FSeen.push_back(Context.Event ? Context.Event->Id : -1);
        zev::TNoxEventScriptLine& line = Script->Lines(0);
        const int32_t place[4] = {5, 10, 12, 2};
        for (int i = 0; i < 4; ++i) line.SetParam(i, place[i]);
        return true;
    }

private:
    std::vector<int32_t>& FSeen;
};

TEST_F(BattlePage, TheTeleportPlaceThroughTheCommandDialog) {
    zev::TNoxBattle& battle = zev::DBBattle();
    battle.DefeatAction = 1;
    battle.DefeatTeleport = 1;
    battle.DefeatMapId = 3;
    battle.DefeatX = 4;
    battle.DefeatY = 6;
    battle.DefeatFacing = 1;
    Save();
    std::vector<int32_t> seen;
    // Replaces the dialog for this command code as long as the object lives, so it has to stay in
    // scope around the whole OnPage call.
    zev::TScopedEvCmdFactory factory(
        10810, [&seen](QWidget* owner) { return std::make_unique<TTeleportStandIn>(owner, seen); });
    OnPage([&seen](TFormDataBase& w, TFormEDBattle& page) {
        zev::TNoxMapTree tree;
        tree.AddMap(0, 5).Name = "Town";
        // The page only borrows the tree, which is local to this step. The pointer is cleared at
        // the end of the step so that nothing the page does while closing can reach a destroyed
        // tree.
        page.MapTree = &tree;
        page.Button2->click();
        // The stored map, x, y and facing come first. The two zeros are the context: event id 0,
        // and an event object that is present with id 0, since a missing one would have left -1.
        EXPECT_EQ(seen, (std::vector<int32_t>{3, 4, 6, 1, 0, 0}));
        const zev::TNoxBattle& b = zev::DBBattle();
        EXPECT_EQ((std::array<int32_t, 4>{b.DefeatMapId, b.DefeatX, b.DefeatY, b.DefeatFacing}),
                  (std::array<int32_t, 4>{5, 10, 12, 2}));
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        // The map id is padded to four digits and the coordinates to three. The facing is stored
        // but not shown.
        EXPECT_EQ(page.StaticText2->text(), QStringLiteral("0005:Town (010,012)"));
        // Map 0, and a map the tree does not hold, show no place.
        for (int32_t map : {0, 7}) {
            zev::DBBattle().DefeatMapId = map;
            // The map id was written behind the page's back, so the repaint handler is called to
            // refresh the text.
            page.FormPaint();
            EXPECT_TRUE(page.StaticText2->text().isEmpty()) << map;
        }
        page.MapTree = nullptr;
    });
}

TEST_F(BattlePage, TheBattleCommandDialogFromTheSetButton) {
    // The second slot holds command 2, "Magic", which is the command on row 1 of the dialog.
    // Renaming that row therefore shows up in this slot's box.
    SetSlots(1, {1, 2, 0, -1, -1, -1});
    Save();
    struct TCase {
        const char* Name;
        bool Ok;
        int Row;           // the row the dialog is left on
        const char* Slot1; // the second slot box afterwards
        bool Applied;
        int RememberedRow; // the dialog's remembered row afterwards
    };
    const TCase cases[] = {
        {"OK replaces the commands and remembers the row", true, 1, "Strike", true, 1},
        {"Cancel changes nothing and remembers nothing", false, 1, "Magic", false, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The OK case leaves row 1 remembered and "Strike" in the table. Both are put back so that
        // the Cancel case starts from row 0 and the usual names.
        zev::DataBaseMemory().BattleCommand = {};
        NameCommands();
        Save();
        OnPage([&c](TFormDataBase& w, TFormEDBattle& page) {
            zev::TMemoryStream before;
            // Comparing the saved bytes covers every stored part of the commands, not just the
            // name that the test types.
            zev::DBBattle().Commands.SaveToStream(before);
            TModalScript modal;
            modal.Then<zev::TFormSelBattleCMD>([&c, &w](zev::TFormSelBattleCMD& d) {
                // The offset runs from the main window's client area to the dialog's outer frame,
                // so it includes no title bar of the main window.
                EXPECT_EQ(d.frameGeometry().topLeft() - w.geometry().topLeft(), QPoint(412, 48));
                Select(d, c.Row);
                auto* name = Find<QLineEdit>(d, "OverEdit1");
                // With the old name selected, typing replaces it instead of adding to it.
                name->selectAll();
                QTest::keyClicks(name, QStringLiteral("Strike"));
                return c.Ok ? ClickOk(d) : ClickCancel(d);
            });
            page.Button1->click();
            EXPECT_EQ(modal.Pending(), 0u);
            EXPECT_EQ(page.ComboBoxSlot[1]->currentText().toStdString(), c.Slot1);
            EXPECT_EQ(w.ButtonApply->isEnabled(), c.Applied);
            zev::TMemoryStream after;
            zev::DBBattle().Commands.SaveToStream(after);
            // The bytes must differ after OK and be identical after Cancel, so one comparison
            // serves both cases.
            EXPECT_EQ(after.Bytes() == before.Bytes(), !c.Ok);
            EXPECT_EQ(zev::DBBattle().Commands.Count(), 4);
            EXPECT_EQ(zev::DataBaseMemory().BattleCommand.ItemIndex, c.RememberedRow);
            // The next run starts on the remembered row.
            modal.Then<zev::TFormSelBattleCMD>([&c](zev::TFormSelBattleCMD& d) {
                // This run ends with Cancel, so it only reads the remembered row and leaves the
                // commands as they were.
                EXPECT_EQ(d.DataList->currentRow(), c.RememberedRow);
                return ClickCancel(d);
            });
            page.Button1->click();
            EXPECT_EQ(modal.Pending(), 0u);
        });
    }
}

TEST_F(BattlePage, TheActorAndTroopShownLastAreShownAgain) {
    zev::DBMonGroup().Reset(3);
    Save();
    OnPage([](TFormDataBase&, TFormEDBattle& page) {
        EXPECT_EQ(page.DataList->currentRow(), 0);
        EXPECT_EQ(page.ComboBoxM->currentIndex(), 0);
        Select(page, 1);
        Choose(page.ComboBoxM, 2);
    });
    Flush();
    OnPage([](TFormDataBase& w, TFormEDBattle& page) {
        EXPECT_EQ(page.DataList->currentRow(), 1);
        // Compares addresses: the page works on the table's own entry, not on a copy.
        EXPECT_EQ(page.Actor(), &Actor(2));
        EXPECT_EQ(page.ComboBoxM->currentIndex(), 2);
        EXPECT_FALSE(w.ButtonApply->isEnabled()); // choosing what to preview is no edit
    });
    // Fewer troops than the remembered index: the first is previewed.
    Flush();
    // Two troops leave only the indexes 0 and 1, so the remembered 2 no longer fits. The actor's
    // row is remembered separately and must not fall back with it.
    zev::DBMonGroup().Reset(2);
    Save();
    OnPage([](TFormDataBase&, TFormEDBattle& page) {
        EXPECT_EQ(page.ComboBoxM->currentIndex(), 0);
        EXPECT_EQ(page.DataList->currentRow(), 1);
    });
}

// The actor's battler cell is a plain red square; nothing else is on the preview
// (no backdrop, no troop, no system picture for a window).
TEST_F(BattlePage, TheActorIsDrawnAtItsPlaceAndFramedWhileGrabbed) {
    // Every pixel uses colour 1, so the square is red whichever cell of the picture is drawn. The
    // other palette entries are dark blue and would stand out if they were used by mistake.
    zev::TBitmap picture(144, 384, zev::TPixelFormat::pf8bit);
    picture.Palette.assign(256, {0, 0, 90, 0});
    picture.Palette[1] = {255, 0, 0, 0};
    for (int y = 0; y < 384; ++y)
        for (int x = 0; x < 144; ++x) picture.ScanLine(y)[x] = 1;
    SaveBitmap(picture, Project / "BattleCharSet" / "Hero.png");
    zev::DBAnimation2().Reset(1);
    zev::DBAnimation2().Items(0)->Poses.Items(0)->PictureName = "Hero";
    Actor(1).BattlerAnimation = 1;
    Actor(1).BattleX = 100;
    Actor(1).BattleY = 120;
    zev::DBMonGroup().Reset(0);
    Save();
    OnPage([](TFormDataBase&, TFormEDBattle& page) {
        const uint16_t red = zev::Rgb565(31, 0, 0), white = zev::Rgb565(31, 63, 31);
        auto at = [&page](int x, int y) { return page.Board.ScanLine(y)[x]; };
        // Manual placement: the cell's left is x - 24 and its top y - 24.
        struct TPixel {
            int X, Y;
            bool Actor; // inside the cell
            bool Frame; // on the frame while grabbed
        };
        // At (100, 120) the cell covers 76 to 123 across and 96 to 143 down. The frame is one
        // pixel wide and lies just outside it, at 75 and 124 across and 95 and 144 down, corners
        // included. The last three points lie one pixel further out and stay black, which proves
        // that the frame is no thicker.
        const TPixel pixels[] = {
            {76, 96, true, false},   {123, 143, true, false}, {100, 120, true, false},  {75, 96, false, true},
            {124, 143, false, true}, {100, 95, false, true},  {100, 144, false, true},  {75, 95, false, true},
            {124, 144, false, true}, {74, 120, false, false}, {125, 120, false, false}, {100, 94, false, false},
        };
        auto check = [&](bool grabbed) {
            for (const TPixel& p : pixels) {
                SCOPED_TRACE(testing::Message() << p.X << "," << p.Y << (grabbed ? " grabbed" : ""));
                // A point inside the cell is red whether or not the actor is grabbed, so the frame
                // must not cover the picture. A frame point is white only during a grab, and the
                // rest is the black of an empty preview.
                const uint16_t expected = p.Actor ? red : p.Frame && grabbed ? white : uint16_t(0);
                EXPECT_EQ(at(p.X, p.Y), expected);
            }
        };
        check(false);
        page.MainAreaMouseDown(Qt::LeftButton, {80, 100});
        EXPECT_TRUE(page.ActorGrabbed());
        check(true);
        // Releasing the button ends the drag but not the selection. Only the press outside the
        // cell takes the frame away.
        page.DummyPaintBox1MouseUp(); // released, still framed
        check(true);
        page.MainAreaMouseDown(Qt::LeftButton, {10, 10}); // a press beside it drops the grab
        EXPECT_FALSE(page.ActorGrabbed());
        check(false);
        // Automatic placement draws the actor away from its own battle position.
        page.RadioButton10->click();
        // (100, 120) was the middle of the red cell, so a different colour there means the actor
        // is now drawn elsewhere.
        EXPECT_NE(at(100, 120), red);
    });
}

} // namespace
} // namespace zevtest
