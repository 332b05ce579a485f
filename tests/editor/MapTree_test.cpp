// The map tree window on a project on disk: loading, selection with the flush of
// the edited map, saving and reverting, copy and paste (also of damaged blocks),
// delete, a drop through the tree widget, the menus and their states.
#include "editor/MapTree.h"

#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "controls/SharedImages.h"
#include "controls/SmartTree.h"
#include "editor/DataModule1.h"
#include "editor/core/MapTreeRules.h"
#include "platform/Clipboard.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "support/PlatformDoubles.h"

#include "MapTreeProject.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <filesystem>

using namespace zev;

namespace {

// A window on a fresh project on disk for each test. Form is a child of Host and is not deleted
// here. Members are destroyed from last to first, so Host takes the form down while Disk, whose
// tree and map the form points at, still exists.
struct TTreeWindow {
    zevtest::TMapTreeProject Disk;
    TScopedMemoryClipboard Clip;
    TMessageBoxResponder Boxes;
    QWidget Host;
    TFormMapTree* Form = new TFormMapTree(&Host);
    // Counts the calls of OnSelect. The first comes from LoadTree in the constructor, so tests
    // compare with a value noted beforehand instead of counting from zero.
    int Selects = 0;

    // The form gets its tree, map, view size and handler before LoadTree, because loading already
    // selects the current map and reports it. The odd width 401 makes the rounding of its half
    // visible: the area test expects 200.
    TTreeWindow() {
        Host.resize(214, 300);
        Form->setGeometry(0, 0, 214, 300);
        Host.show();
        Form->MapTree = &Disk.Tree;
        Form->Map = &Disk.Map;
        Form->ViewWidth = 401;
        Form->ViewHeight = 300;
        Form->OnSelect = [this] { ++Selects; };
        Form->LoadTree();
        // Sub-maps have a rectangle in the view only while their parents are expanded. The drop
        // test needs one for node 3, which lies under map 1.
        Form->TreeView1->expandAll();
        QApplication::processEvents();
    }
    // Only for ids known to exist, as the result of Find is dereferenced unchecked. Tests that
    // expect an item to be gone call Find themselves and compare with nullptr.
    TNoxMapTreeItem& Item(int32_t id) { return *Disk.Tree.Find(id); }
    // Goes through the widget as a user's choice would. The selection has been handled when the
    // call returns, so tests check the loaded map right after it.
    void Select(int32_t id) { Form->TreeView1->setCurrentItem(Form->FindNode(id)); }
    int NodeCount() { return int(Form->Port().Nodes().size()); }
    QAction* Action(QMenu* menu, const char* name) { return menu->findChild<QAction*>(QString::fromUtf8(name)); }
    std::vector<std::string> TempFiles() { return ListRegularFiles(MapTempFolder()); }
};

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

} // namespace

// Ids 0 to 5 give the six nodes: the root, the maps 1, 2, 3 and 5, and the area 4. Hiding areas
// removes just node 4 and leaves five.
TEST(FormMapTree, LoadTreeNamesTheRootAndSelectsTheCurrentMap) {
    TTreeWindow w;
    EXPECT_EQ(w.Item(0).Name, "Sample");
    EXPECT_EQ(w.Form->TreeView1->topLevelItemCount(), 1);
    EXPECT_EQ(w.Form->TreeView1->topLevelItem(0)->text(0), QStringLiteral("Sample"));
    EXPECT_EQ(w.NodeCount(), 6);
    EXPECT_EQ(NodeItemId(w.Form->TreeView1->currentItem()), 1);
    EXPECT_EQ(w.Disk.Map.Id, 1);
    EXPECT_EQ(w.Disk.Map.Width, 40);
    // The sample maps differ in this tile: map 1 holds 5001 and map 2 holds 5002, so the tile
    // shows which map's data was read.
    EXPECT_EQ(w.Disk.Map.Lower.GetTile(0, 0), 5001);
    EXPECT_EQ(w.Selects, 1);
    EXPECT_EQ(w.Form->TreeView1->PopupMenu(), w.Form->PopupMenu2);

    // Without areas shown the area has no node.
    w.Form->ShowAreas = false;
    w.Form->RefillTree();
    EXPECT_EQ(w.NodeCount(), 5);
    EXPECT_EQ(w.Form->FindNode(4), nullptr);
}

TEST(FormMapTree, LoadTreeWithoutARootRaisesTheTreeMessage) {
    TTreeWindow w;
    w.Disk.Tree.Delete(0);
    // LoadTree reads the project again, so the tree without its root has to be on disk; deleting
    // the item in memory alone would not reach it.
    w.Disk.Tree.SaveToProject();
    try {
        w.Form->LoadTree();
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "地图树状目录资料损坏，无法读取这个工程。");
    }
    // A missing tree file must raise too; here the type of the exception is checked, not its text.
    std::filesystem::remove(ProjectFilePath("ZEV_RT.nmt"));
    EXPECT_THROW(w.Form->LoadTree(), Exception);
}

TEST(FormMapTree, SelectionFlushesTheEditedMapSaveCommitsAndLoadTreeReverts) {
    TTreeWindow w;
    w.Disk.Map.Lower.SetTile(3, 3, 5020);
    // The flag is set by hand beside the tile, since leaving a map writes a temporary copy for a
    // modified map only.
    w.Disk.Map.Modified = true;
    w.Select(2);
    EXPECT_TRUE(Exists(MapTempPath(1)));
    EXPECT_TRUE(w.Item(1).Modified);
    EXPECT_EQ(w.Disk.Tree.CurrentMap, 2);
    EXPECT_EQ(w.Disk.Map.Id, 2);
    EXPECT_EQ(w.Disk.Map.Lower.GetTile(0, 0), 5002);
    EXPECT_TRUE(w.Form->IsModified());

    // Back to map 1: read from its temporary copy.
    w.Select(1);
    EXPECT_EQ(w.Disk.Map.Lower.GetTile(3, 3), 5020);

    w.Form->SaveAll();
    EXPECT_FALSE(Exists(MapTempPath(1)));
    EXPECT_FALSE(w.Form->IsModified());
    // A separate map object reads the project file itself, so the check does not depend on what
    // the window holds in memory.
    TNoxMap saved;
    saved.LoadFromProject(1);
    EXPECT_EQ(saved.Lower.GetTile(3, 3), 5020);

    // A second edit that gets as far as the temporary copy but is never saved. LoadTree drops that
    // copy, so tile (4, 4) is 0 again, while 5020 at (3, 3) survives because SaveAll had committed
    // it.
    w.Disk.Map.Lower.SetTile(4, 4, 5030);
    w.Disk.Map.Modified = true;
    w.Select(3);
    EXPECT_TRUE(Exists(MapTempPath(1)));
    w.Form->LoadTree();
    EXPECT_TRUE(w.TempFiles().empty());
    EXPECT_FALSE(w.Form->IsModified());
    w.Select(1);
    EXPECT_EQ(w.Disk.Map.Lower.GetTile(4, 4), 0);
    EXPECT_EQ(w.Disk.Map.Lower.GetTile(3, 3), 5020);
}

TEST(FormMapTree, AnAreaLoadsItsParentMapCentredAndFlushesIntoIt) {
    TTreeWindow w;
    w.Select(4);
    EXPECT_EQ(w.Disk.Tree.CurrentMap, 4);
    EXPECT_EQ(w.Disk.Map.Id, 1);
    // Worked out: 16 * 8 = 128, less half of the view width 401 rounded down to 200, is -72, so
    // the scroll position is not held at zero. Vertically 16 * 12 = 192, less 150, is 42.
    EXPECT_EQ(w.Item(4).ScrollX, 16 * (2 + 6) - 200);
    EXPECT_EQ(w.Item(4).ScrollY, 16 * (3 + 9) - 150);
    // The popup menu follows the kind of the selected node: PopupMenu1 for the root, PopupMenu2
    // for a map and PopupMenu3 for an area.
    EXPECT_EQ(w.Form->TreeView1->PopupMenu(), w.Form->PopupMenu3);

    w.Disk.Map.Modified = true;
    w.Select(2);
    // While an area is selected, CurrentMap is 4 but the loaded map is 1. The flush has to go by
    // the loaded map's id, or the edits would land in a copy for id 4.
    EXPECT_TRUE(Exists(MapTempPath(1)));
    EXPECT_FALSE(Exists(MapTempPath(4)));
    EXPECT_TRUE(w.Item(1).Modified);

    w.Select(0);
    // The root has no map of its own, so selecting it leaves an empty map with id 0 and width 0.
    EXPECT_EQ(w.Disk.Map.Id, 0);
    EXPECT_EQ(w.Disk.Map.Width, 0);
    EXPECT_EQ(w.Form->TreeView1->PopupMenu(), w.Form->PopupMenu1);
}

TEST(FormMapTree, PastedMapCarriesTheUnsavedEditsUnderItsNewIdAndName) {
    TTreeWindow w;
    // A name of the same pattern as the one the copy receives, but with another number. The pasted
    // item must be named after its new id, MAP0006, and not keep this text.
    w.Item(1).Name = "MAP0007";
    w.Item(1).EncounterSteps = 33;
    w.Disk.Map.Lower.SetTile(5, 6, 5040); // unsaved
    w.Disk.Map.Modified = true;
    // At this point tile (5, 6) is in no file, so the copied block can only have it from the map
    // in memory.
    w.Form->CopyClick();
    ASSERT_TRUE(Clipboard().Has(kMapClipboardFormat));

    w.Select(2);
    const int before = w.Selects;
    w.Form->PasteClick();
    // Ids 0 to 5 are taken by the sample project, so the first free one is 6.
    const int32_t id = 6;
    ASSERT_NE(w.Disk.Tree.Find(id), nullptr);
    TNoxMapTreeItem& item = w.Item(id);
    EXPECT_EQ(item.Name, "MAP0006");
    EXPECT_EQ(item.NodeType, ntMap);
    EXPECT_EQ(item.ParentId, 2);
    EXPECT_EQ(item.Level, 2);
    EXPECT_EQ(item.EncounterSteps, 33);
    EXPECT_TRUE(item.Modified);
    EXPECT_TRUE(Exists(MapTempPath(id)));
    EXPECT_EQ(w.Disk.Tree.CurrentMap, id);
    EXPECT_EQ(w.Disk.Map.Id, id);
    EXPECT_EQ(w.Disk.Map.Width, 40);
    EXPECT_EQ(w.Disk.Map.Lower.GetTile(5, 6), 5040);
    // The item is marked modified because the project lacks the new map, but the loaded map is
    // not: its temporary copy already holds everything.
    EXPECT_FALSE(w.Disk.Map.Modified);
    QTreeWidgetItem* node = w.Form->TreeView1->currentItem();
    EXPECT_EQ(NodeItemId(node), id);
    EXPECT_EQ(node->text(0), QStringLiteral("MAP0006"));
    EXPECT_EQ(NodeItemId(node->parent()), 2);
    EXPECT_GT(w.Selects, before);

    TNoxMap copy;
    copy.LoadFromTemp(id);
    EXPECT_EQ(copy.Lower.GetTile(5, 6), 5040);
    // The edits of map 1 went to its own copy first.
    EXPECT_TRUE(Exists(MapTempPath(1)));
}

TEST(FormMapTree, DamagedOrForeignBlocksAddNothing) {
    TTreeWindow w;
    w.Form->CopyClick();
    const TBytes good = *Clipboard().Get(kMapClipboardFormat);
    TBytes tooLong = good;
    tooLong[0] = uint8_t(tooLong[0] + 1); // states one byte more than there is
    // A block starts with a four-byte count of the bytes after it, lowest byte first. Forty bytes
    // are kept and the count is rewritten to 36, so the count is right and the refusal has to come
    // from the incomplete map data.
    TBytes truncated(good.begin(), good.begin() + 40);
    const uint32_t count = uint32_t(truncated.size() - 4);
    for (int i = 0; i < 4; ++i) truncated[size_t(i)] = uint8_t(count >> (8 * i));
    // Another program's bytes under our number: a picture file's head.
    const TBytes foreign = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 0x0d, 'I', 'H', 'D', 'R'};

    // The root is made current before the numbers are noted, so that this selection is not taken
    // for an effect of the pastes.
    w.Select(0);
    const int nodes = w.NodeCount(), items = w.Disk.Tree.Count(), selects = w.Selects;
    // The picture's first four bytes, read as a count with the lowest byte first, give 0x474E5089,
    // far more than the 12 bytes that follow them.
    const std::pair<const char*, const TBytes*> blocks[] = {
        {"count too large", &tooLong}, {"truncated map", &truncated}, {"a picture's bytes", &foreign}};
    for (const auto& [what, block] : blocks) {
        SCOPED_TRACE(what);
        Clipboard().Put(kMapClipboardFormat, *block);
        w.Form->PasteClick();
        EXPECT_EQ(w.NodeCount(), nodes);
        EXPECT_EQ(w.Disk.Tree.Count(), items);
        // A refused paste must not use up an id: 6 stays the next free one after each block.
        EXPECT_EQ(w.Disk.Tree.NewId(), 6);
        EXPECT_EQ(w.Disk.Tree.CurrentMap, 0);
        EXPECT_TRUE(w.TempFiles().empty());
        EXPECT_EQ(w.Selects, selects);
    }
}

TEST(FormMapTree, PasteWithEveryIdTakenAddsNothing) {
    TTreeWindow w;
    w.Form->CopyClick();
    // Ids that exist are returned and the others added, so the tree ends with kMaxMapId items plus
    // the root. No nodes are made here, so the node count is noted afterwards.
    for (int32_t id = 1; id <= kMaxMapId; ++id) w.Disk.Tree.GetOrAdd(id);
    const int nodes = w.NodeCount();
    w.Form->PasteClick();
    EXPECT_EQ(w.NodeCount(), nodes);
    EXPECT_EQ(w.Disk.Tree.Count(), kMaxMapId + 1);
    EXPECT_TRUE(w.TempFiles().empty());
}

TEST(FormMapTree, DeleteAsksThenRemovesTheSubtreeAndSelectsTheParent) {
    TTreeWindow w;
    TNoxMapStartPosition& start = w.Disk.Tree.StartPositions;
    // One start position lies on the deleted map itself and one on its sub-map 3, because the
    // delete treats the two differently.
    start.SetMapId(0, 1);
    start.SetX(0, 5);
    start.SetMapId(1, 3); // on a sub-map of the deleted map
    start.SetX(1, 7);

    w.Boxes.Answer(IDNO);
    w.Form->DeleteClick();
    ASSERT_EQ(w.Boxes.Shown().size(), 1u);
    EXPECT_EQ(w.Boxes.Shown()[0].Text, "是否确定删除？");
    EXPECT_EQ(w.Boxes.Shown()[0].Flags, unsigned(MB_YESNO | MB_ICONQUESTION));
    EXPECT_NE(w.Disk.Tree.Find(1), nullptr);
    EXPECT_EQ(w.NodeCount(), 6);

    w.Boxes.Answer(IDYES);
    w.Form->DeleteClick();
    EXPECT_EQ(w.Disk.Tree.Find(1), nullptr);
    EXPECT_EQ(w.Disk.Tree.Find(3), nullptr);
    EXPECT_EQ(w.Disk.Tree.Find(4), nullptr);
    // Maps 1 and 3 and area 4 are gone, leaving the nodes 0, 2 and 5.
    EXPECT_EQ(w.NodeCount(), 3);
    EXPECT_EQ(w.Disk.Tree.CurrentMap, 0);
    EXPECT_EQ(NodeItemId(w.Form->TreeView1->currentItem()), 0);
    EXPECT_EQ(w.Disk.Map.Id, 0);
    std::vector<int32_t> deleted = w.Disk.Tree.Deleted;
    // Sorted because the test fixes which ids are recorded as deleted, not their order.
    std::sort(deleted.begin(), deleted.end());
    EXPECT_EQ(deleted, (std::vector<int32_t>{1, 3, 4}));
    EXPECT_EQ(start.GetMapId(0), 0);
    EXPECT_EQ(start.GetX(0), 0);
    EXPECT_EQ(start.GetMapId(1), 3); // kept, as the tree's delete leaves sub-maps' positions
    EXPECT_EQ(start.GetX(1), 7);

    // An area: its parent map is loaded.
    TTreeWindow v;
    v.Select(4);
    v.Boxes.Answer(IDYES);
    v.Form->DeleteClick();
    EXPECT_EQ(v.Disk.Tree.Find(4), nullptr);
    EXPECT_EQ(v.Disk.Tree.CurrentMap, 1);
    EXPECT_EQ(v.Disk.Map.Id, 1);
}

TEST(FormMapTree, ADropMovesTheNodeWithItsSubtreeAndMarksTheRoot) {
    TTreeWindow w;
    // Calls the drop handler directly, without a real drag. The mime data is empty, so the node to
    // move can only come from the tree, which is why it is selected before each drop.
    auto dropOn = [&](int32_t target) {
        QMimeData data;
        const QPoint at = w.Form->TreeView1->visualItemRect(w.Form->FindNode(target)).center();
        QDropEvent drop(at, Qt::MoveAction, &data, Qt::NoButton, Qt::NoModifier, QEvent::Drop);
        w.Form->TreeView1DropEvent(&drop);
        return drop.isAccepted();
    };
    // Refused: map 1 onto its own sub-map.
    w.Select(1);
    // Accepting this would hang map 1 below its own child. A refusal must leave both the parent id
    // and the root's modified flag untouched.
    EXPECT_FALSE(dropOn(3));
    EXPECT_EQ(w.Item(1).ParentId, 0);
    EXPECT_FALSE(w.Item(0).Modified);

    w.Select(2);
    const int selects = w.Selects;
    EXPECT_TRUE(dropOn(1));
    QTreeWidgetItem* node = w.Form->FindNode(2);
    EXPECT_EQ(NodeItemId(node->parent()), 1);
    EXPECT_EQ(node->parent()->indexOfChild(node), node->parent()->childCount() - 1);
    EXPECT_EQ(NodeItemId(node->child(0)), 5);
    EXPECT_EQ(w.Item(2).ParentId, 1);
    // The whole subtree moves down one level: map 2 from 1 to 2, and its child 5 from 2 to 3.
    EXPECT_EQ(w.Item(2).Level, 2);
    EXPECT_EQ(w.Item(5).Level, 3);
    // Parents come before their children: map 1 with 3 and 4, then the moved map 2 as its last
    // child, followed by 5.
    EXPECT_EQ(w.Disk.Tree.Order, (std::vector<int32_t>{0, 1, 3, 4, 2, 5}));
    EXPECT_TRUE(w.Item(0).Modified);
    EXPECT_EQ(w.Disk.Tree.CurrentMap, 2);
    EXPECT_EQ(NodeItemId(w.Form->TreeView1->currentItem()), 2);
    EXPECT_EQ(w.Selects, selects); // the map stays loaded: no selection change ran
}

TEST(FormMapTree, MenuStatesFollowTheClipboardAndTheBuilder) {
    TTreeWindow w;
    QAction* paste = w.Action(w.Form->PopupMenu2, "MapPaste");
    QAction* rootPaste = w.Action(w.Form->PopupMenu1, "RootPaste");
    QAction* regenerate = w.Action(w.Form->PopupMenu2, "MapRegenerate");
    EXPECT_FALSE(paste->isEnabled());
    EXPECT_FALSE(rootPaste->isEnabled());
    EXPECT_FALSE(regenerate->isEnabled());
    EXPECT_EQ(paste->shortcut(), QKeySequence(QStringLiteral("Ctrl+V")));
    EXPECT_EQ(w.Action(w.Form->PopupMenu2, "MapShift")->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));

    w.Form->CopyClick(); // paste is enabled at once
    EXPECT_TRUE(paste->isEnabled());
    w.Disk.Map.GeneratorUsed = 1;
    // GeneratorUsed was set directly on the map, so the menu items have to be told to look at it
    // again.
    w.Form->UpdateMenuStates();
    EXPECT_TRUE(rootPaste->isEnabled());
    EXPECT_TRUE(regenerate->isEnabled());

    // Regenerate: the builder runs on the edited map.
    w.Disk.Map.Modified = false;
    const int selects = w.Selects;
    regenerate->trigger();
    EXPECT_TRUE(w.Disk.Map.Modified);
    EXPECT_EQ(w.Selects, selects + 1);

    // The menu key opens the node's menu at the view's top-left corner.
    w.Form->TreeView1->setFocus();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Menu, Qt::NoModifier);
    QApplication::sendEvent(w.Form->TreeView1, &key);
    EXPECT_TRUE(w.Form->PopupMenu2->isVisible());
    EXPECT_EQ(w.Form->PopupMenu2->pos(), w.Form->TreeView1->mapToGlobal(QPoint(0, 0)));
    w.Form->PopupMenu2->close();

    // A right click on the root selects it and opens the root's menu.
    const QPoint root = w.Form->TreeView1->visualItemRect(w.Form->FindNode(0)).center();
    // The click goes to the viewport because visualItemRect gives its rectangle in viewport
    // coordinates.
    QTest::mouseClick(w.Form->TreeView1->viewport(), Qt::RightButton, {}, root);
    EXPECT_EQ(w.Disk.Tree.CurrentMap, 0);
    EXPECT_TRUE(w.Form->PopupMenu1->isVisible());
    w.Form->PopupMenu1->close();
}

TEST(FormMapTree, SelectorModeHasNoMenusNoDraggingAndLeavesTheOrder) {
    TTreeWindow w;
    // The mode is set before the tree is refilled, and the checks that follow look at the refilled
    // view.
    w.Form->SetSelectorMode(true);
    w.Form->RefillTree();
    EXPECT_EQ(w.Form->TreeView1->PopupMenu(), nullptr);
    EXPECT_FALSE(w.Form->TreeView1->dragEnabled());
    w.Form->TreeView1->expandAll();
    w.Select(2);
    EXPECT_EQ(w.Disk.Map.Id, 2);
    EXPECT_EQ(w.Form->TreeView1->PopupMenu(), nullptr);
    EXPECT_EQ(w.Item(1).Expanded, 0); // the expanded view is not read back
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Menu, Qt::NoModifier);
    QApplication::sendEvent(w.Form->TreeView1, &key);
    EXPECT_FALSE(w.Form->PopupMenu2->isVisible());
}

TEST(FormMapTree, SourceMapIsShownUnmodifiedInsteadOfTheFile) {
    TTreeWindow w;
    TNoxMap edited;
    edited.Assign(w.Disk.Map);
    // A copy of map 1 passed off as map 2. Tile 5077 exists only in this object, so finding it
    // after the selection proves that no file was read for map 2.
    edited.Id = 2;
    edited.Lower.SetTile(1, 1, 5077);
    edited.Modified = true;
    w.Form->SourceMap = &edited;
    w.Select(2);
    EXPECT_EQ(w.Disk.Map.Id, 2);
    EXPECT_EQ(w.Disk.Map.Lower.GetTile(1, 1), 5077);
    EXPECT_FALSE(w.Disk.Map.Modified);
    w.Select(3);
    // Because the shown map came in unmodified, leaving it writes no temporary copy, and the
    // caller's own map keeps its modified flag.
    EXPECT_FALSE(Exists(MapTempPath(2)));
    EXPECT_TRUE(edited.Modified);
}

TEST(FormMapTree, ClearTreeEmptiesTheViewAndUnloadsTheMap) {
    TTreeWindow w;
    const int selects = w.Selects;
    // Clears the view and the tree behind it, and reports the change once through OnSelect so that
    // listeners learn the map is gone.
    w.Form->ClearTree();
    EXPECT_EQ(w.NodeCount(), 0);
    EXPECT_EQ(w.Disk.Tree.Count(), 0);
    EXPECT_EQ(w.Disk.Map.Id, 0);
    EXPECT_EQ(w.Selects, selects + 1);
}

namespace {

// The program makes the shared pictures after the main window and its tree: the
// tree's menus take their pictures when they open.
TEST(FormMapTree, MenusMadeBeforeTheSharedPicturesShowThemWhenTheyOpen) {
    TTreeWindow w;
    QAction* properties = w.Action(w.Form->PopupMenu2, "MapProperties");
    ASSERT_NE(properties, nullptr);
    // The test means something only while no shared pictures exist, so it stops here if they were
    // already made.
    ASSERT_EQ(SharedImageList(), nullptr);
    EXPECT_TRUE(properties->icon().isNull());
    TDataModule1 module;
    // Emits the signal a menu sends just before opening, so the pictures are fetched without a
    // popup on the screen.
    Q_EMIT w.Form->PopupMenu2->aboutToShow();
    EXPECT_FALSE(properties->icon().isNull());
}

} // namespace
