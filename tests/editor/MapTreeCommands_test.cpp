// The map tree's commands that open dialogs, through the scripted dialogs: new map,
// map properties (with the clean-up after shrinking and KeepScroll around the
// announcement), new area, area properties and shift.
#include "editor/EDArea.h"
#include "editor/EDMap.h"
#include "editor/MapShift.h"
#include "editor/MapTree.h"

#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "controls/DialEdits.h"
#include "controls/SmartTree.h"
#include "platform/qt/QtText.h"
#include "platform_qt/support/QtTestSupport.h"

#include "MapTreeProject.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <filesystem>

using namespace zev;

namespace {

// Form holds plain pointers into Disk and is owned by Host as its Qt parent. Members are destroyed
// in reverse order, so Host deletes the form while the tree and the map it points to still exist.
// Keep Disk declared above Host.
struct TCommands {
    zevtest::TMapTreeProject Disk;
    zevtest::TModalScript Script;
    QWidget Host;
    TFormMapTree* Form = new TFormMapTree(&Host);
    int Selects = 0;
    // One entry per OnSelect call: the value KeepScroll had at that moment. It has to be recorded
    // inside the callback, since by the time a command returns the flag may have been put back.
    std::vector<bool> KeepScrollSeen;

    TCommands() {
        Host.resize(214, 300);
        Form->setGeometry(0, 0, 214, 300);
        Host.show();
        Form->MapTree = &Disk.Tree;
        Form->Map = &Disk.Map;
        // Connected before LoadTree, so a selection announced while loading counts too. Tests
        // therefore compare with a count taken just before the command, or clear the record first.
        Form->OnSelect = [this] {
            ++Selects;
            KeepScrollSeen.push_back(Form->KeepScroll);
        };
        Form->LoadTree();
        QApplication::processEvents();
    }
    // Dereferences the result of Find, so the id must exist. Tests that create an item assert that
    // Find gives something before they call this.
    TNoxMapTreeItem& Item(int32_t id) { return *Disk.Tree.Find(id); }
    void Select(int32_t id) { Form->TreeView1->setCurrentItem(Form->FindNode(id)); }
    int NodeCount() { return int(Form->Port().Nodes().size()); }
};

} // namespace

TEST(MapTreeCommands, NewMapTakesTheDialogsValuesWithTheResetsAndIsSelected) {
    TCommands c;
    // An unsaved edit on map 1, the open map. Creating another map replaces it in memory, so the
    // edit has to be written out first, which the check on MapTempPath(1) confirms.
    c.Disk.Map.Lower.SetTile(2, 2, 5050);
    c.Disk.Map.Modified = true;
    c.Script.Then<TFormEDMap>([](TFormEDMap& f) {
        EXPECT_TRUE(f.IsNew);
        // The project uses ids 0 to 5, so the next free one is 6, and the default name is that id
        // padded to four digits.
        EXPECT_EQ(f.MapId, 6);
        // Map 1 is current, so the new map goes under it and not under the root.
        EXPECT_FALSE(f.TopLevel);
        EXPECT_EQ(f.MapName, "MAP0006");
        EXPECT_EQ(f.ChipSet, 1);
        f.OverEdit1->setText(QStringLiteral("Lake"));
        f.MapWidth = 30;
        f.MusicType = 1; // set by events: the music goes back to its defaults
        f.Music.Name = "Town";
        f.BackdropType = 2;
        f.BackdropName = "Cave";
        f.GeneratorUsed = true;
        f.SlotRow[0] = 4; // ceiling 5006
        f.SlotRow[3] = 3; // floor A 5000
        return int(mrOk);
    });
    const int selects = c.Selects;
    c.Form->NewMapClick();
    ASSERT_NE(c.Disk.Tree.Find(6), nullptr);
    TNoxMapTreeItem& item = c.Item(6);
    EXPECT_EQ(item.Name, "Lake");
    EXPECT_EQ(item.NodeType, ntMap);
    EXPECT_EQ(item.ParentId, 1);
    EXPECT_EQ(item.Music.Name, TNoxMusic().Name);
    EXPECT_EQ(item.BackdropName, "Cave");
    EXPECT_EQ(c.Disk.Tree.CurrentMap, 6);
    QTreeWidgetItem* node = c.Form->TreeView1->currentItem();
    EXPECT_EQ(NodeItemId(node), 6);
    EXPECT_EQ(NodeItemId(node->parent()), 1);
    EXPECT_EQ(node->text(0), QStringLiteral("Lake"));
    // Disk.Map is the same object as before, now holding the new map. The Modified flag checked
    // below therefore belongs to map 6, not to the edit made on map 1.
    EXPECT_EQ(c.Disk.Map.Id, 6);
    EXPECT_EQ(c.Disk.Map.Width, 30);
    EXPECT_TRUE(c.Disk.Map.GeneratorUsed);
    EXPECT_TRUE(c.Disk.Map.Modified);
    // One lower tile of 5000 or more is enough; the layout itself is not compared.
    bool generated = false; // the builder laid its ceiling and floor
    for (int y = 0; y < c.Disk.Map.Height; ++y)
        for (int x = 0; x < c.Disk.Map.Width; ++x) generated = generated || c.Disk.Map.Lower.GetTile(x, y) >= 5000;
    EXPECT_TRUE(generated);
    EXPECT_GT(c.Selects, selects);
    // Map 1's edits went to its temporary copy first.
    EXPECT_TRUE(std::filesystem::exists(MapTempPath(1)));

    // Under the root the dialog is told so; Cancel adds nothing.
    c.Select(0);
    c.Script.Then<TFormEDMap>([](TFormEDMap& f) {
        EXPECT_TRUE(f.TopLevel);
        EXPECT_EQ(f.MapId, 7);
        return int(mrCancel);
    });
    const int items = c.Disk.Tree.Count(), nodes = c.NodeCount();
    c.Form->NewMapClick();
    EXPECT_EQ(c.Disk.Tree.Count(), items);
    EXPECT_EQ(c.NodeCount(), nodes);
    EXPECT_EQ(c.Disk.Tree.CurrentMap, 0);
}

TEST(MapTreeCommands, ShrinkingAMapDropsTheEventsAndStartPositionsOutsideAndKeepsTheScroll) {
    TCommands c;
    TNoxEvent& events = c.Disk.Map.Events;
    auto place = [&](int32_t id, int x, int y) {
        events.GetOrAdd(id).X = x;
        events.GetOrAdd(id).Y = y;
    };
    // The map shrinks from 40 x 30 to 20 x 15. Event 1 at (5, 5) still fits, event 2 has x 25
    // beyond the width, and event 3 has y 20 beyond the height, so each direction is tested
    // separately.
    place(1, 5, 5);
    place(2, 25, 3);
    place(3, 3, 20);
    TNoxMapStartPosition& start = c.Disk.Tree.StartPositions;
    // Position 0 lies on map 1 at x 30, outside the new width. Position 1 at (4, 4) stays inside.
    // Position 2 has x 33 but is on map 2, so shrinking map 1 must not touch it.
    start.SetMapId(0, 1);
    start.SetX(0, 30);
    start.SetY(0, 2);
    start.SetMapId(1, 1);
    start.SetX(1, 4);
    start.SetY(1, 4);
    start.SetMapId(2, 2);
    start.SetX(2, 33);

    c.Script.Then<TFormEDMap>([](TFormEDMap& f) {
        EXPECT_FALSE(f.IsNew);
        EXPECT_EQ(f.MapId, 1);
        EXPECT_TRUE(f.TopLevel);
        EXPECT_EQ(f.MapName, "Town");
        EXPECT_EQ(f.MapWidth, 40);
        f.MapName = "Old town";
        f.MapWidth = 20;
        f.MapHeight = 15;
        return int(mrOk);
    });
    c.KeepScrollSeen.clear();
    c.Form->MapPropertiesClick();
    EXPECT_EQ(c.Disk.Map.Width, 20);
    EXPECT_EQ(c.Disk.Map.Height, 15);
    EXPECT_NE(events.Find(1), nullptr);
    EXPECT_EQ(events.Find(2), nullptr);
    EXPECT_EQ(events.Find(3), nullptr);
    // A position left outside is reset to map 0 and x 0, not moved to the nearest edge.
    EXPECT_EQ(start.GetMapId(0), 0);
    EXPECT_EQ(start.GetX(0), 0);
    EXPECT_EQ(start.GetMapId(1), 1);
    EXPECT_EQ(start.GetX(1), 4);
    EXPECT_EQ(start.GetX(2), 33); // another map
    EXPECT_EQ(c.Item(1).Name, "Old town");
    EXPECT_EQ(c.Form->FindNode(1)->text(0), QStringLiteral("Old town"));
    EXPECT_TRUE(c.Disk.Map.Modified);
    // Comparing the whole vector checks two things: the command announced the map exactly once,
    // and KeepScroll was set during that call. The next line checks that it was cleared
    // afterwards.
    EXPECT_EQ(c.KeepScrollSeen, std::vector<bool>{true});
    EXPECT_FALSE(c.Form->KeepScroll);

    // Cancel changes nothing.
    c.Script.Then<TFormEDMap>([](TFormEDMap& f) {
        f.MapWidth = 50;
        return int(mrCancel);
    });
    c.Form->MapPropertiesClick();
    EXPECT_EQ(c.Disk.Map.Width, 20);
}

TEST(MapTreeCommands, NewAreaAndAreaProperties) {
    TCommands c;
    c.Script.Then<TFormEDArea>([](TFormEDArea& f) {
        EXPECT_TRUE(f.IsNew);
        EXPECT_EQ(f.AreaId, 6);
        EXPECT_EQ(f.AreaName, "AREA0006");
        // A new area starts out covering the whole parent map, here 40 x 30.
        EXPECT_EQ(f.AreaRect, (TRect{0, 0, 40, 30}));
        f.AreaRect = {1, 2, 5, 7};
        f.Encounters.GetOrAdd(1).Troop = 4;
        return int(mrOk);
    });
    c.Form->NewAreaClick();
    ASSERT_NE(c.Disk.Tree.Find(6), nullptr);
    TNoxMapTreeItem& area = c.Item(6);
    EXPECT_EQ(area.NodeType, ntArea);
    EXPECT_EQ(area.ParentId, 1);
    EXPECT_EQ(area.Name, "AREA0006");
    EXPECT_EQ(area.AreaRect.Get(2), 5);
    EXPECT_EQ(area.Encounters.Count(), 1);
    EXPECT_TRUE(area.Modified);
    EXPECT_EQ(c.Disk.Tree.CurrentMap, 6);
    EXPECT_EQ(NodeItemId(c.Form->TreeView1->currentItem()), 6);
    // The area becomes the current tree item, but the open map is still its parent, map 1.
    EXPECT_EQ(c.Disk.Map.Id, 1);

    c.Script.Then<TFormEDArea>([](TFormEDArea& f) {
        EXPECT_FALSE(f.IsNew);
        EXPECT_EQ(f.AreaRect, (TRect{1, 2, 5, 7}));
        EXPECT_EQ(f.Encounters.Count(), 1);
        f.AreaName = "Swamp";
        f.AreaRect = {0, 0, 3, 3};
        return int(mrOk);
    });
    // Creating the area already set the flag. Without clearing it, the check after
    // AreaPropertiesClick would pass even if that command never set it.
    area.Modified = false;
    c.Form->AreaPropertiesClick();
    EXPECT_EQ(area.Name, "Swamp");
    EXPECT_EQ(area.AreaRect.Get(3), 3);
    EXPECT_TRUE(area.Modified);
    EXPECT_EQ(c.Form->FindNode(6)->text(0), QStringLiteral("Swamp"));
}

TEST(MapTreeCommands, ShiftMovesTheMapAndItsStartPositionsAndWritesTheCopy) {
    TCommands c;
    TNoxMapStartPosition& start = c.Disk.Tree.StartPositions;
    start.SetMapId(0, 1);
    // The shift wraps around: 38 + 5 = 43, and 43 - 40 = 3 on a map 40 wide. The marker tile of
    // map 1 moves from (0, 0) to (5, 0) without wrapping.
    start.SetX(0, 38);
    start.SetY(0, 2);
    c.Script.Then<TFormMapShift>([](TFormMapShift& f) {
        EXPECT_EQ(f.MapWidth, 40);
        EXPECT_EQ(f.MapHeight, 30);
        // The direction comes before the distance because the distance limit depends on it.
        f.RadioButtons[int(TShiftDirection::Right)]->click();
        f.DialEdit1->SetValue(5);
        zevtest::Find<QPushButton>(f, "ButtonOk")->click();
        return f.result();
    });
    c.Form->ShiftClick();
    EXPECT_EQ(c.Disk.Map.Lower.GetTile(5, 0), 5001);
    EXPECT_EQ(start.GetX(0), 3);
    EXPECT_EQ(start.GetY(0), 2);
    EXPECT_TRUE(std::filesystem::exists(MapTempPath(1)));
    EXPECT_TRUE(c.Item(1).Modified);
    // Read into a fresh map, so the check sees what was written to the file and not the map in
    // memory.
    TNoxMap copy;
    copy.LoadFromTemp(1);
    EXPECT_EQ(copy.Lower.GetTile(5, 0), 5001);
}

TEST(MapTreeCommands, WithEveryIdTakenNewMapAndNewAreaDoNothing) {
    TCommands c;
    // Ids 1 to 5 exist already and GetOrAdd returns them, so only the gaps are filled. With the
    // root, id 0, that gives the kMaxMapId + 1 items expected below.
    for (int32_t id = 1; id <= kMaxMapId; ++id) c.Disk.Tree.GetOrAdd(id);
    const int nodes = c.NodeCount(), selects = c.Selects;
    c.Form->NewMapClick(); // no dialog runs: the script has no step for one
    c.Form->NewAreaClick();
    EXPECT_EQ(c.Script.Ran().size(), 0u);
    EXPECT_EQ(c.Disk.Tree.Count(), kMaxMapId + 1);
    EXPECT_EQ(c.NodeCount(), nodes);
    EXPECT_EQ(c.Selects, selects);
}
