// The page settings of the event editor: start conditions, graphic, movement with
// its route, trigger, layer, animation and speed, and the animated preview.
#include "EventEditorFixture.h"

#include "events/commands/EDMoveRoute.h"
#include "events/core/PageSettingRules.h"
#include "events/pickers/SelChar.h"
#include "events/pickers/SelSwitch.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/GR_ChipSet.h"
#include "ZEV_RT/RuntimeData.h"
#include "art/ArtLibrary.h"
#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/ScrollFrame.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <functional>

using namespace zev;
using zevtest::Cp;
using zevtest::Find;

namespace {

// The event editor in a project whose CharSet folder holds the art library's
// travellers as "Hero" and whose map shows the art chip set.
class EDEventPageTest : public zevtest::TEventEditorFixture {
protected:
    // The order matters: the folders must exist before the pictures are saved, and the project
    // folder must be switched before the chip set graphic is loaded by its name "Art". The old
    // folder is remembered first, because the setting outlives the fixture and the destructor has
    // to put it back.
    EDEventPageTest() {
        std::filesystem::create_directories(Project / "CharSet");
        std::filesystem::create_directories(Project / "ChipSet");
        SavePngFile(art::CharSetPicture(0), (Project / "CharSet" / "Hero.png").string());
        SavePngFile(art::ChipSetPicture(), (Project / "ChipSet" / "Art.png").string());
        OldFolder = ProjectFolder();
        SetProjectFolder(Project.Dir());
        DBChipSet().GetOrAdd(1).ChipSetName = "Art";
        World.Map.ChipSet = 1;
        World.Map.LoadChipGraphic();
    }
    // The body of a destructor runs before the members are destroyed, so the program stops
    // pointing at the temporary folder before that folder goes away.
    ~EDEventPageTest() override { SetProjectFolder(OldFolder); }

    // Event 3 with one page, changed by Set before the page is shown again.
    TNoxEventPageItem& OpenPage(const std::function<void(TNoxEventPageItem&)>& set) {
        // The callback writes straight into the record and bypasses the controls, so the window
        // has to be refreshed before its fields show the values. A change made this way is no user
        // edit and leaves Apply disabled, which several tests check right after opening. Tests
        // that open again take the returned reference anew.
        Open({});
        set(Page());
        Window->RefreshPage();
        return Page();
    }
    // Event 3 showing character Index of "Hero" (or tile Index with an empty name).
    TNoxEventPageItem& OpenWith(const std::string& name, int index) {
        // Capturing the parameters by reference is fine because the callback runs inside this call
        // and is not kept.
        return OpenPage([&](TNoxEventPageItem& page) {
            page.CharName = name;
            page.CharIndex = index;
        });
    }
    TNoxEventPageItem& Page() { return *Window->CurrentPage(); }
    // The user chooses an entry of a combo.
    static void Choose(QComboBox* combo, int index) {
        // Setting the index in code does not make Qt emit activated, which it reserves for a
        // choice by the user. Emitting it by hand lets the handlers run as they would after a real
        // choice.
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
    // Paints the preview now.
    void PaintPreview() { Window->ScrollFrameB->viewport()->grab(); }
    // Reads the 16-bit board of the last paint, so PaintPreview has to come first after a change
    // to the page; otherwise the pixel still belongs to the old picture.
    uint16_t BoardPixel(int x, int y) const { return Window->PreviewBoard.ScanLine(y)[x]; }

    zevtest::TTempFolder Project;
    std::string OldFolder;
};

TEST_F(EDEventPageTest, TimersShowMinutesAndSecondsAndChangeOnePart) {
    // Pointers to members let one loop run the same steps on both timers, each with its own flag,
    // seconds field and pair of edits.
    const struct {
        const char* Name;
        uint8_t Flag;
        int32_t TNoxEventCondition::*Field;
        TDialEdit* TFormEDEvent::*Minutes;
        TDialEdit* TFormEDEvent::*Seconds;
    } timers[] = {
        {"timer 1", TNoxEventCondition::ecTimer1, &TNoxEventCondition::Timer1, &TFormEDEvent::DialEditAF1,
         &TFormEDEvent::DialEditAF2},
        {"timer 2", TNoxEventCondition::ecTimer2, &TNoxEventCondition::Timer2, &TFormEDEvent::DialEditAG1,
         &TFormEDEvent::DialEditAG2},
    };
    for (const auto& t : timers) {
        SCOPED_TRACE(t.Name);
        OpenPage([&](TNoxEventPageItem& page) {
            page.Condition.Flags = t.Flag;
            // The record holds one number of seconds, which the window splits: 90 is 1 minute and
            // 30 seconds.
            page.Condition.*t.Field = 90;
        });
        TDialEdit* minutes = (*Window).*t.Minutes;
        TDialEdit* seconds = (*Window).*t.Seconds;
        EXPECT_EQ(minutes->text().toStdString(), "1");
        EXPECT_EQ(seconds->text().toStdString(), "30");
        EXPECT_FALSE(Window->ButtonApply->isEnabled());
        // Each edit replaces its own part and keeps the other. Minutes 2 with the 30 seconds left
        // give 2 * 60 + 30 = 150; then seconds 5 with the 2 minutes left give 125.
        minutes->SetValue(2);
        EXPECT_EQ(Page().Condition.*t.Field, 150);
        seconds->SetValue(5);
        EXPECT_EQ(Page().Condition.*t.Field, 125);
        EXPECT_TRUE(Window->ButtonApply->isEnabled());
    }
}

TEST_F(EDEventPageTest, ConditionBoxesEnableTheirGroupsAndKeepTheRecord) {
    OpenPage([](TNoxEventPageItem& page) {
        page.Condition.Flags = TNoxEventCondition::ecSwitchA;
        page.Condition.SwitchA = 12;
    });
    auto* label = Find<QLabel>(*Window, "LabelAA");
    EXPECT_EQ(Window->DashBoxAA->Text().toStdString(), "0012:门");
    EXPECT_TRUE(Window->DashBoxAA->isEnabled());
    EXPECT_FALSE(Window->DashBoxAB->isEnabled());
    EXPECT_TRUE(Window->DashBoxAB->Text().isEmpty());

    // Unticking clears the flag and blanks the box, but the switch id 12 stays in the record. That
    // is why ticking again brings back "0012:门" instead of an empty choice.
    Window->CheckBoxA[0]->click(); // unticked
    EXPECT_FALSE(Window->DashBoxAA->isEnabled());
    EXPECT_FALSE(label->isEnabled());
    EXPECT_TRUE(Window->DashBoxAA->Text().isEmpty());
    EXPECT_EQ(Page().Condition.SwitchA, 12);
    EXPECT_EQ(Page().Condition.Flags, 0);
    EXPECT_TRUE(Window->ButtonApply->isEnabled());

    Window->CheckBoxA[0]->click(); // ticked again
    EXPECT_EQ(Window->DashBoxAA->Text().toStdString(), "0012:门");
    EXPECT_TRUE(label->isEnabled());

    // The position of a box is its bit in Flags. Box 0 is unticked here, so ticking box 5 leaves 1
    // << 5 = 0x20, and ticking box 0 again adds bit 0 for 0x21. A group whose flag is off, like
    // the item combo, shows index -1.
    Window->CheckBoxA[0]->click();
    Window->CheckBoxA[5]->click();
    EXPECT_EQ(Page().Condition.Flags, 0x20);
    Window->CheckBoxA[0]->click();
    EXPECT_EQ(Page().Condition.Flags, 0x21);
    EXPECT_TRUE(Window->DialEditAF1->isEnabled());
    EXPECT_FALSE(Window->ComboBoxAD->isEnabled());
    EXPECT_EQ(Window->ComboBoxAD->currentIndex(), -1);
}

TEST_F(EDEventPageTest, ItemAndActorCombosShowIdMinusOne) {
    OpenPage([](TNoxEventPageItem& page) {
        page.Condition.Flags = TNoxEventCondition::ecItem | TNoxEventCondition::ecActor;
        // An id past the end of the list is shown as the first entry, yet the record keeps 9 and
        // Apply stays disabled. Opening a page must not alter it; the id changes when the user
        // chooses, here index 2 for id 3.
        page.Condition.ItemId = 9; // beyond the five items
        page.Condition.ActorId = 2;
    });
    EXPECT_EQ(Window->ComboBoxAD->count(), 5);
    EXPECT_EQ(Window->ComboBoxAD->itemText(0).toStdString(), "短剑");
    EXPECT_EQ(Window->ComboBoxAD->currentIndex(), 0);
    EXPECT_EQ(Window->ComboBoxAE->currentIndex(), 1);
    EXPECT_EQ(Page().Condition.ItemId, 9);
    EXPECT_FALSE(Window->ButtonApply->isEnabled());
    Choose(Window->ComboBoxAD, 2);
    EXPECT_EQ(Page().Condition.ItemId, 3);
    Choose(Window->ComboBoxAE, 0);
    EXPECT_EQ(Page().Condition.ActorId, 1);
}

TEST_F(EDEventPageTest, VariableConditionAndItsPicker) {
    OpenPage([](TNoxEventPageItem& page) {
        page.Condition.Flags = TNoxEventCondition::ecVariable | TNoxEventCondition::ecSwitchB;
        page.Condition.VariableId = 2;
        page.Condition.VariableValue = -7;
        // The comparison is stored as the combo index itself, so 4 shows entry 4, unlike the item
        // and actor ids, which are one higher than their index.
        page.Condition.VariableCompare = 4;
    });
    EXPECT_EQ(Window->DashBoxAC->Text().toStdString(), "0002:score");
    EXPECT_EQ(Window->DialEditAC->text().toStdString(), "-7");
    EXPECT_EQ(Window->ComboBoxAC->currentIndex(), 4);
    Window->DialEditAC->SetValue(999999);
    EXPECT_EQ(Page().Condition.VariableValue, 999999);
    Choose(Window->ComboBoxAC, 0);
    EXPECT_EQ(Page().Condition.VariableCompare, 0);

    // The switch picker: OK stores the id; a change of names reaches the window also on Cancel.
    zevtest::TModalScript modal;
    // The steps are used up in order, one for each dialog that opens. The first returns OK, so id
    // 12 is stored. The second picks 3 but cancels: the id stays 12, while its DbChanged flag
    // still reaches the window, because the names in the database have changed whatever button
    // closed the picker.
    modal
        .Then<TFormSelSwitch>([](TFormSelSwitch& picker) {
            EXPECT_EQ(picker.SelectedId, 1);
            picker.SelectedId = 12;
            return int(mrOk);
        })
        .Then<TFormSelSwitch>([](TFormSelSwitch& picker) {
            EXPECT_EQ(picker.SelectedId, 12);
            picker.SelectedId = 3;
            picker.DbChanged = true;
            return int(mrCancel);
        });
    Window->DashBoxAB->Button()->click();
    EXPECT_EQ(Page().Condition.SwitchB, 12);
    EXPECT_EQ(Window->DashBoxAB->Text().toStdString(), "0012:门");
    EXPECT_FALSE(Window->DbChanged);
    Window->DashBoxAB->Button()->click();
    EXPECT_EQ(Page().Condition.SwitchB, 12);
    EXPECT_TRUE(Window->DbChanged);
    // Proves that both pickers really opened. Without this check a button that does nothing would
    // also skip the expectations inside the steps unnoticed.
    EXPECT_EQ(modal.Pending(), 0u);
}

TEST_F(EDEventPageTest, GraphicSwitchThroughThePicker) {
    // Going from a character to a tile resets layer and animation to 0. Going from a tile to a
    // character lifts layer 0 to 1 but keeps layer 2, and resets the animation. Staying with
    // characters keeps both values, as the last row shows with 1 and 4.
    const struct {
        const char* Name;
        bool FromCharSet, ToCharSet;
        uint8_t Layer, Animation, WantLayer, WantAnimation;
    } cases[] = {
        {"character set to tile", true, false, 0, 4, 0, 0},
        {"character set to tile, layer 1", true, false, 1, 2, 0, 0},
        {"tile to character set", false, true, 0, 0, 1, 0},
        {"tile to character set, layer 2", false, true, 2, 3, 2, 0},
        {"character set to character set", true, true, 1, 4, 1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TNoxEventPageItem& page = OpenPage([&](TNoxEventPageItem& p) {
            p.CharName = c.FromCharSet ? "Hero" : "";
            // CharIndex has two meanings: with a name it is the character in the set, without one
            // it is the tile. The picker keeps these apart in CharIndex and TileOffset, so the
            // check below looks at the field that fits the case.
            p.CharIndex = c.FromCharSet ? 5 : 100;
            p.Layer = c.Layer;
            p.AnimationType = c.Animation;
            p.CharDirection = 3;
            p.CharPattern = 0;
        });
        // A start value other than 0 is needed to see that accepting a graphic restarts the
        // preview animation.
        Window->FrameCounter = 11;
        zevtest::TModalScript modal;
        modal.Then<TFormSelEvChar>([&](TFormSelEvChar& picker) {
            EXPECT_EQ(picker.ChipSetGraphic, &World.Map.ChipSetGraphic);
            EXPECT_EQ(picker.FileName, c.FromCharSet ? "Hero" : "");
            EXPECT_EQ(c.FromCharSet ? picker.CharIndex : picker.TileOffset, c.FromCharSet ? 5 : 100);
            EXPECT_EQ(picker.Direction, 3);
            EXPECT_EQ(picker.Pattern, 0);
            picker.FileName = c.ToCharSet ? "Hero" : "";
            // Both numbers are filled in with different values, so the page tells which one was
            // taken: 6 for a character set, 40 for a tile.
            picker.CharIndex = 6;
            picker.TileOffset = 40;
            picker.Direction = 1;
            picker.Pattern = 2;
            return int(mrOk);
        });
        Window->ButtonB->click();
        EXPECT_EQ(page.CharName, c.ToCharSet ? "Hero" : "");
        EXPECT_EQ(page.CharIndex, c.ToCharSet ? 6 : 40);
        EXPECT_EQ(page.CharDirection, 1);
        EXPECT_EQ(page.CharPattern, 2);
        EXPECT_EQ(page.Layer, c.WantLayer);
        EXPECT_EQ(page.AnimationType, c.WantAnimation);
        EXPECT_EQ(Window->FrameCounter, 0u);
        EXPECT_EQ(Window->ComboBoxF->isEnabled(), c.ToCharSet);
        EXPECT_TRUE(Window->ButtonApply->isEnabled());
    }

    // Cancel changes nothing; a double click on the preview opens the picker too.
    TNoxEventPageItem& page = OpenWith("Hero", 2);
    zevtest::TModalScript modal;
    // The step changes the file name before cancelling, so a window that copied the picker's
    // fields regardless of the result would lose "Hero" and fail below.
    modal.Then<TFormSelEvChar>([](TFormSelEvChar& picker) {
        picker.FileName = "";
        return int(mrCancel);
    });
    QTest::mouseDClick(Window->ScrollFrameB->viewport(), Qt::LeftButton);
    EXPECT_EQ(modal.Pending(), 0u);
    EXPECT_EQ(page.CharName, "Hero");
    EXPECT_FALSE(Window->ButtonApply->isEnabled());
}

TEST_F(EDEventPageTest, PreviewDrawsTheCellEnlarged) {
    TNoxEventPageItem& page = OpenWith("Hero", 5);
    page.CharPattern = 1;
    page.CharDirection = 2;
    // The expected cell, straight from the character set.
    TCindralSheet set;
    set.AutoSize = true;
    set.LoadFromFile((Project / "CharSet" / "Hero.png").string(), true);
    for (const uint32_t counter : {0u, 1u}) {
        SCOPED_TRACE(counter);
        page.AnimationType = 1; // stepping: 24 then 0
        Window->FrameCounter = counter;
        PaintPreview();
        // The arguments are the animation type, pattern, direction and counter of the page. The
        // cell is relative to its character, so the corner of character 5 is added: 72 pixels
        // across and 128 down.
        const TPreviewCell cell = PreviewSourceCell(1, 1, 2, counter);
        const int left = 72 + cell.X, top = 128 + cell.Y; // character 5: column 1, row 1
        int drawn = 0;
        // The 24 by 32 cell is drawn at double size, 48 by 64, hence the halved source
        // coordinates. On the 56 pixel wide board this leaves (56 - 48) / 2 = 4 pixels on each
        // side, so drawing starts at x 4.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 48; ++x) {
                const uint8_t index = set.ScanLine(top + y / 2)[left + x / 2];
                const uint16_t want = set.ColorTable[index != 0 ? index : 0];
                ASSERT_EQ(BoardPixel(4 + x, y), want) << x << "," << y;
                drawn += index != 0;
            }
        // An empty source cell would match an empty preview pixel by pixel, so a minimum of
        // visible pixels is asked for. The two corner checks after it cover the margins, which
        // take colour 0.
        EXPECT_GT(drawn, 100);
        EXPECT_EQ(BoardPixel(0, 0), set.ColorTable[0]);
        EXPECT_EQ(BoardPixel(55, 63), set.ColorTable[0]);
    }
    // A translucent character blends at opacity 160.
    page.AnimationType = 0;
    PaintPreview();
    const TPreviewCell cell = PreviewSourceCell(0, 1, 2, 0);
    // Blending shows just where the character has a visible pixel, so the first one is searched
    // row by row, moving down after 48 columns. The search relies on the cell holding at least one
    // index other than 0.
    int x = 0, y = 0;
    while (set.ScanLine(128 + cell.Y + y / 2)[72 + cell.X + x / 2] == 0) {
        if (++x == 48) x = 0, ++y;
    }
    // The opaque colour has to be read before the click, since the next paint overwrites the
    // board.
    const uint16_t opaque = BoardPixel(4 + x, y);
    Window->CheckBoxB->click();
    EXPECT_EQ(page.Translucent, 1);
    PaintPreview();
    EXPECT_EQ(Window->PreviewSheet.Opacity, 160);
    EXPECT_NE(BoardPixel(4 + x, y), opaque);
}

TEST_F(EDEventPageTest, TilePreviewPutsTheMapRendererBack) {
    TNoxEventPageItem& page = OpenWith("", 7);
    TNoxChipSetGraphic& map = World.Map.ChipSetGraphic;
    for (const bool translucent : {false, true}) {
        SCOPED_TRACE(translucent);
        page.Translucent = translucent;
        // The preview borrows the map's own renderer. Giving it a known state before painting
        // makes the two checks at the end of the loop meaningful: opacity 255 and no transparency
        // must be back, or the map would be drawn wrongly afterwards.
        map.SetTransparent(false);
        PaintPreview();
        // The same tile drawn by a renderer of its own at the fade level.
        TNoxChipSetGraphic own;
        own.SetChipSet(&DBChipSet()[0]);
        own.SetTransparent(true);
        own.SetFadeLevel(translucent ? 3 : 0);
        TCindralBoard want;
        want.SetSize(56, 64);
        // The board is filled with colour 0 first, so that the places the tile does not cover
        // match the background of the preview.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 56; ++x) want.ScanLine(y)[x] = own.Sheet().ColorTable[0];
        // The 32 pixel tile sits in the middle of the board: (56 - 32) / 2 = 12 and (64 - 32) / 2
        // = 16. Tile 7 of the page is passed to the renderer as 10000 + 7.
        own.DrawTile(want, 12, 16, 32, false, 10007, 0);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 56; ++x) ASSERT_EQ(BoardPixel(x, y), want.ScanLine(y)[x]) << x << "," << y;
        EXPECT_EQ(map.Sheet().Opacity, 255);
        EXPECT_FALSE(map.Sheet().Transparent);
    }
}

TEST_F(EDEventPageTest, DamagedPagesPaintWithoutFault) {
    // Index, direction, pattern and animation are all outside their ranges, once for a character
    // and once for a tile. Painting and refreshing must both cope with such values and show no
    // message box.
    for (const std::string& name : {std::string("Hero"), std::string()}) {
        TNoxEventPageItem& page = OpenWith(name, name.empty() ? -20000 : 99);
        page.CharDirection = 7;
        page.CharPattern = 5;
        page.AnimationType = 9;
        PaintPreview();
        Window->RefreshPage();
        PaintPreview();
    }
    EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(EDEventPageTest, AnimationAndSpeedSetTheTimer) {
    TNoxEventPageItem& page = OpenWith("Hero", 0);
    EXPECT_EQ(Window->Timer1->interval(), 166); // speed 3
    EXPECT_TRUE(Window->Timer1->isActive());
    page.CharDirection = 3; // facing left
    // Choosing animation 5 moves the counter from 10 to 3, the number of the direction the
    // character faces, instead of restarting it at 0. The interval depends on type and speed
    // together: speed 3 gives 166 for type 0 but 200 for type 5, and speed 1 then doubles this to
    // 400.
    Window->FrameCounter = 10;
    Choose(Window->ComboBoxF, 5);
    EXPECT_EQ(page.AnimationType, 5);
    EXPECT_EQ(Window->FrameCounter, 3u);
    EXPECT_EQ(Window->Timer1->interval(), 200);
    Choose(Window->ComboBoxG, 0);
    EXPECT_EQ(page.MoveSpeed, 1);
    EXPECT_EQ(Window->Timer1->interval(), 400);
    Window->FrameCounter = 4;
    // The handler is called directly, so one tick is tested without waiting for the clock.
    Window->Timer1Timer();
    EXPECT_EQ(Window->FrameCounter, 5u);

    // A speed outside 1..6 keeps the interval as created.
    MapEvent().Pages.Reset(1);
    MapEvent().Pages[0].MoveSpeed = 0;
    // A new window is needed, since the timer of the old one already carries 400 and would hide
    // the untouched starting value of 50. The map and the event are handed over before show, so
    // the page is there when the window appears.
    Window = std::make_unique<TFormEDEvent>();
    Window->Context.Map = &World.Map;
    Window->Event->Assign(MapEvent());
    Window->show();
    EXPECT_EQ(Window->Timer1->interval(), 50);
}

TEST_F(EDEventPageTest, MovementTriggerAndLayerControls) {
    TNoxEventPageItem& page = OpenWith("Hero", 0);
    EXPECT_FALSE(Window->ComboBoxC2->isEnabled()); // type 0
    EXPECT_FALSE(Window->ButtonC->isEnabled());
    // The frequency combo is disabled for type 0 but still shows its value, one below the stored
    // number: frequency 3 is index 2, and index 7 chosen further down stores 8.
    EXPECT_EQ(Window->ComboBoxC2->currentIndex(), 2); // frequency 3 is kept and shown
    // The movement type equals the combo index. Types 1 to 6 enable the frequency, while the route
    // button belongs to type 6 alone.
    for (int type = 1; type <= 6; ++type) {
        SCOPED_TRACE(type);
        Choose(Window->ComboBoxC1, type);
        EXPECT_EQ(page.MoveType, type);
        EXPECT_TRUE(Window->ComboBoxC2->isEnabled());
        EXPECT_EQ(Window->ButtonC->isEnabled(), type == 6);
    }
    Choose(Window->ComboBoxC2, 7);
    EXPECT_EQ(page.MoveFrequency, 8);
    Choose(Window->ComboBoxD, 4);
    EXPECT_EQ(page.Trigger, 4);
    Choose(Window->ComboBoxE, 2);
    EXPECT_EQ(page.Layer, 2);
    Window->CheckBoxE->click();
    EXPECT_EQ(page.NoOverlap, 1);

    OpenWith("", 3);
    EXPECT_FALSE(Window->ComboBoxF->isEnabled());
}

TEST_F(EDEventPageTest, RouteButtonEditsACopyOfTheRoute) {
    TNoxEventPageItem& page = OpenPage([](TNoxEventPageItem& p) {
        p.CharName = "Hero";
        p.CharIndex = 4;
        p.MoveType = 6;
        p.MoveFrequency = 3;
        const uint8_t steps[] = {0, 1};
        p.MoveRoute.SetBytes(steps, 2);
    });
    zevtest::TModalScript modal;
    modal
        .Then<TFormEDMoveRoute>([](TFormEDMoveRoute& editor) {
            EXPECT_TRUE(editor.PageMode);
            EXPECT_EQ(editor.GraphicName, "Hero");
            EXPECT_EQ(editor.GraphicIndex, 4);
            EXPECT_EQ(editor.Frequency, 3);
            EXPECT_EQ(editor.Route.Count(), 2);
            // The first run changes route and frequency and then cancels, so the page must keep
            // its two steps and frequency 3. The second run finds two steps again, which shows
            // that the first deletion touched a copy.
            editor.Route.Delete(0);
            editor.Frequency = 6;
            return int(mrCancel);
        })
        .Then<TFormEDMoveRoute>([](TFormEDMoveRoute& editor) {
            EXPECT_EQ(editor.Route.Count(), 2);
            editor.Route.Delete(0);
            editor.Frequency = 6;
            return int(mrOk);
        });
    Window->ButtonC->click();
    EXPECT_EQ(page.MoveRoute.Count(), 2);
    EXPECT_EQ(page.MoveFrequency, 3);
    EXPECT_FALSE(Window->ButtonApply->isEnabled());
    Window->ButtonC->click();
    // An assertion that stops the test, because the next line reads command 0 and needs it to
    // exist. The step left over is the second one, with code 1.
    ASSERT_EQ(page.MoveRoute.Count(), 1);
    EXPECT_EQ(page.MoveRoute.Commands(0).Code, 1);
    EXPECT_EQ(page.MoveFrequency, 6);
    EXPECT_EQ(Window->ComboBoxC2->currentIndex(), 5);
    EXPECT_TRUE(Window->ButtonApply->isEnabled());
}

TEST_F(EDEventPageTest, RouteEditorDatabaseChangeReachesTheWindowOnCancel) {
    OpenPage([](TNoxEventPageItem& p) {
        // The name is left empty, so 4 is a tile number. The route editor must receive 0 instead
        // of taking it for a character of a set.
        p.CharIndex = 4;
        p.MoveType = 6;
    });
    zevtest::TModalScript modal;
    modal.Then<TFormEDMoveRoute>([](TFormEDMoveRoute& editor) {
        EXPECT_EQ(editor.GraphicIndex, 0); // a tile
        editor.DbChanged = true;
        return int(mrCancel);
    });
    Window->ButtonC->click();
    EXPECT_TRUE(Window->DbChanged);
    EXPECT_TRUE(Window->ButtonApply->isEnabled());
}

TEST_F(EDEventPageTest, NothingChangesWhileUpdating) {
    TNoxEventPageItem& page = OpenWith("Hero", 0);
    // The saved bytes of this copy are compared at the end, which also catches changes in fields
    // that have no expectation of their own, such as the timer or the trigger.
    TNoxEventItem before;
    before.Assign(*Window->Event);
    {
        // The guard works by scope: handlers are silenced until the inner block closes. The
        // controls do move meanwhile, so RefreshPage is called after the block, and this must not
        // enable Apply either.
        TUpdating updating(*Window);
        Window->CheckBoxA[2]->click();
        Window->DialEditAF1->SetValue(4);
        Window->CheckBoxB->click();
        Window->CheckBoxE->click();
        for (QComboBox* combo : {Window->ComboBoxC1, Window->ComboBoxC2, Window->ComboBoxD, Window->ComboBoxE,
                                 Window->ComboBoxF, Window->ComboBoxG})
            Choose(combo, 1);
    }
    EXPECT_EQ(page.Condition.Flags, 0);
    EXPECT_EQ(page.Translucent, 0);
    EXPECT_EQ(page.MoveType, 0);
    EXPECT_EQ(page.MoveSpeed, 3);
    EXPECT_EQ(Window->Event->SaveToBytes(), before.SaveToBytes());
    EXPECT_FALSE(Window->ButtonApply->isEnabled());
    Window->RefreshPage();
    EXPECT_FALSE(Window->ButtonApply->isEnabled());
}

} // namespace
