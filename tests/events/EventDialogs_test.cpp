// The event manager through the real dialog port: the event editor, the teleport
// dialog's place picker and the vehicle choice run as scripted modal runs, owned by
// the main window.
#include "events/EventDialogs.h"

#include "editor/MapSetPlace.h"
#include "editor/MapShipPos.h"
#include "editor/core/EventManager.h"
#include "events/EDEvent.h"
#include "events/commands/LastUsed.h"

#include "core/EventFixture.h"
#include "platform/qt/WindowPlace.h"
#include "platform_qt/support/QtTestSupport.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace zev;

namespace {

class EventDialogsTest : public ::testing::Test {
protected:
    zevtest::TEventWorld World;
    zevtest::TModalScript Modal;
    QWidget MainWindow;
    TEventDialogs Port;
    // The port is installed while the members are being initialised, so this must stay below Port.
    // The previous port is kept for the destructor to put back.
    IEventDialogPort* OldPort = SetEventDialogPort(&Port);
    TNoxEventManager Manager;
    int Changes = 0;

    EventDialogsTest() {
        ResetAllLastUsed();
        SetMainForm(&MainWindow);
        World.Map.SetWidth(20);
        World.Map.SetHeight(15);
        // Gives the two events distinct columns, so that cell {3, 0} finds event 3 while {8, 2},
        // {2, 9} and {4, 4} are free.
        for (int32_t id : {3, 5}) World.Map.Events.Find(id)->X = id;
        Manager.MapTree = &World.MapTree;
        Manager.Map = &World.Map;
        Manager.OnChange = [this] { ++Changes; };
    }
    ~EventDialogsTest() override {
        // The destructor body runs before the members are destroyed, so the global port and main
        // form are withdrawn while Port and MainWindow still exist.
        SetEventDialogPort(OldPort);
        SetMainForm(nullptr);
    }
};

// The world's events are 3 and 5, so the new one takes the free ID 1 and the name EV0001. The 6
// passed to EditAt arrives as the CharIndex of its first page.
TEST_F(EventDialogsTest, TheEditorRunsForANewEventAndOkStoresIt) {
    Modal.Then<TFormEDEvent>([&](TFormEDEvent& w) {
        EXPECT_EQ(w.parentWidget(), &MainWindow);
        EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral(" - ID:0001"))) << w.windowTitle().toStdString();
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        EXPECT_EQ(w.Event->Name, "EV0001");
        EXPECT_EQ(w.Event->Pages.Find(1)->CharIndex, 6);
        EXPECT_EQ(std::make_pair(w.Event->X, w.Event->Y), std::make_pair(8, 2));
        EXPECT_EQ(w.Context.Map, &World.Map);
        zevtest::Find<QPushButton>(w, "ButtonOk")->click();
        return w.result();
    });
    Manager.EditAt({8, 2}, 6);
    // Shows that the scripted step really ran; otherwise the expectations inside it would be
    // skipped without a failure.
    EXPECT_EQ(Modal.Pending(), 0u);
    const TNoxEventItem* ev = World.Map.Events.Find(1);
    ASSERT_NE(ev, nullptr);
    EXPECT_EQ(std::make_pair(ev->X, ev->Y), std::make_pair(8, 2));
    EXPECT_EQ(Changes, 1);
}

TEST_F(EventDialogsTest, AnExistingEventOpensWithApplyDisabledAndCancelKeepsTheMap) {
    Modal.Then<TFormEDEvent>([](TFormEDEvent& w) {
        EXPECT_FALSE(w.ButtonApply->isEnabled());
        // The editor works on its own copy of the event, so this name must vanish with Cancel and
        // the map's event must keep the old one.
        w.Event->Name = "changed";
        zevtest::Find<QPushButton>(w, "ButtonCancel")->click();
        return w.result();
    });
    const std::string before = World.Map.Events.Find(3)->Name;
    Manager.EditAt({3, 0}, 0);
    EXPECT_EQ(Modal.Pending(), 0u);
    EXPECT_EQ(World.Map.Events.Find(3)->Name, before);
    EXPECT_EQ(Changes, 0);
}

TEST_F(EventDialogsTest, TheTeleportEventTakesThePickedPlace) {
    World.MapTree.CurrentMap = 1;
    // A marker value: picking a place on another map must not disturb the scroll position stored
    // for the current one.
    World.MapTree.Find(1)->ScrollX = 96;
    Modal.Then<TFormMapSetPlace>([](TFormMapSetPlace& p) {
        // The picker starts on the clicked cell, which is also where the new event is placed; the
        // values set below become the destination.
        EXPECT_EQ(std::make_pair(p.CellX, p.CellY), std::make_pair(2, 9));
        p.MapId = 3;
        p.CellX = 5;
        p.CellY = 1;
        p.Facing = 4;
        return int(mrOk);
    });
    Manager.CreateTeleportEventAt({2, 9});
    const TNoxEventItem* ev = World.Map.Events.Find(1);
    ASSERT_NE(ev, nullptr);
    EXPECT_EQ(ev->Name, "EV0001");
    const TNoxEventScriptList& script = ev->Pages.Find(1)->Script;
    ASSERT_EQ(script.Count(), 4);
    EXPECT_EQ(script.Lines(1).Code, 10810);
    // The parameters are map, column, row and facing, in the order the step above set them.
    EXPECT_EQ(script.Lines(1).Params(), (std::vector<int32_t>{3, 5, 1, 4}));
    EXPECT_EQ(World.MapTree.Find(1)->ScrollX, 96);
    EXPECT_EQ(Changes, 1);
}

TEST_F(EventDialogsTest, TheVehicleChoiceSetsTheChosenStartOrNothing) {
    // The steps are used up in order: the first SetVehicleStartAt meets the cancel, the second the
    // choice of RadioButton2.
    Modal
        .Then<TFormMapShipPos>([](TFormMapShipPos& d) {
            zevtest::Find<QPushButton>(d, "ButtonCancel")->click();
            return d.result();
        })
        .Then<TFormMapShipPos>([&](TFormMapShipPos& d) {
            EXPECT_EQ(d.parentWidget(), &MainWindow);
            d.RadioButton2->setChecked(true); // "大型船"
            zevtest::Find<QPushButton>(d, "ButtonOk")->click();
            return d.result();
        });
    Manager.SetVehicleStartAt({4, 4});
    // Map ID 0 means that vehicle 2 has no start yet, so the cancelled run stored nothing.
    EXPECT_EQ(World.MapTree.StartPositions.GetMapId(2), 0);
    Manager.SetVehicleStartAt({4, 4});
    const TNoxMapStartPosition& s = World.MapTree.StartPositions;
    EXPECT_EQ((std::vector{s.GetMapId(2), s.GetX(2), s.GetY(2)}), (std::vector{1, 4, 4}));
    // Two runs but one change: the cancelled one must not report any.
    EXPECT_EQ(Changes, 1);
}

} // namespace
