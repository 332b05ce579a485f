#include "RecordBytes.h"

#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "ZEV_RT/RuntimeData.h"
#include "platform/Application.h"
#include "platform/Clipboard.h"
#include "support/PlatformDoubles.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

using namespace zev;
using namespace zevtest;

namespace {

// A tree view without a window: nodes with text, item id, image and expanded state.
class TMemoryTreeView : public ITreeViewPort {
public:
    struct TItem {
        TItem* Parent = nullptr;
        std::vector<std::unique_ptr<TItem>> Children;
        std::string Text;
        int32_t Id = 0;
        int Image = 0;
        bool Expanded = false;
    };
    TItem Root;
    TNode Selected = nullptr;

    void Clear() override {
        Root.Children.clear();
        Selected = nullptr;
    }
    TNode AddNode(TNode parent, const std::string& text, int32_t itemId, int imageIndex) override {
        TItem* p = parent ? static_cast<TItem*>(parent) : &Root;
        auto node = std::make_unique<TItem>();
        node->Parent = p;
        node->Text = text;
        node->Id = itemId;
        node->Image = imageIndex;
        p->Children.push_back(std::move(node));
        return p->Children.back().get();
    }
    std::vector<TNode> Nodes() const override {
        std::vector<TNode> nodes;
        Walk(Root, nodes);
        return nodes;
    }
    TNode ParentOf(TNode node) const override {
        TItem* p = static_cast<TItem*>(node)->Parent;
        return p == &Root ? nullptr : p;
    }
    int DepthOf(TNode node) const override {
        int depth = 0;
        for (TNode p = ParentOf(node); p; p = ParentOf(p)) ++depth;
        return depth;
    }
    int32_t ItemIdOf(TNode node) const override { return static_cast<TItem*>(node)->Id; }
    bool IsExpanded(TNode node) const override { return static_cast<TItem*>(node)->Expanded; }
    void SetExpanded(TNode node, bool expanded) override { static_cast<TItem*>(node)->Expanded = expanded; }
    void Select(TNode node) override { Selected = node; }

    // "id(child child ...)" of every node, depth first, e.g. "0(1(3) 2)".
    std::string Shape() const { return ShapeOf(Root); }

private:
    static void Walk(const TItem& item, std::vector<TNode>& nodes) {
        for (auto& child : item.Children) {
            nodes.push_back(child.get());
            Walk(*child, nodes);
        }
    }
    static std::string ShapeOf(const TItem& item) {
        std::string s;
        for (auto& child : item.Children) {
            if (!s.empty()) s += " ";
            s += std::to_string(child->Id);
            if (!child->Children.empty()) s += "(" + ShapeOf(*child) + ")";
        }
        return s;
    }
};

TNoxMapTreeItem& Node(TNoxMapTree& tree, int32_t parent, int32_t id, uint8_t type, const char* name = "") {
    TNoxMapTreeItem& item = tree.AddMap(parent, id);
    item.NodeType = type;
    item.Name = name;
    return item;
}

// Root 0; maps 1 and 2 under it; map 3 under 1; area 4 of map 3; map 5 under 3.
void BuildTree(TNoxMapTree& tree) {
    tree.GetOrAdd(0).Name = "Game"; // the root comes with the project
    tree.Order.push_back(0);
    Node(tree, 0, 1, ntMap, "Town");
    Node(tree, 0, 2, ntMap, "Field");
    Node(tree, 1, 3, ntMap, "Inn");
    Node(tree, 3, 4, ntArea, "Corner").AreaRect.Set(2, 5);
    Node(tree, 3, 5, ntMap, "Cellar");
}

const TRecordBytesCase kTreeRows[] = {
    {"ClearedEncounter", [] { return std::make_unique<TNoxEncountItem>(); }, "01 01 01 00"},
    {"EncounterTroopZeroIsWritten",
     [] {
         auto e = std::make_unique<TNoxEncountItem>();
         e->Troop = 0;
         return e;
     },
     "01 01 00 00"},
    // Chunks 4, 11, 12 (the music record), 21, 31, 32, 33, 41 and 51 are always written.
    {"ClearedTreeItem", [] { return std::make_unique<TNoxMapTreeItem>(); },
     "04 01 00 0B 01 00 0C 08 01 05 28 4F 46 46 29 00 15 01 00 1F 01 00 20 01 00 21 01 00 29 01 00 "
     "33 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
    {"AreaItem",
     [] {
         auto i = std::make_unique<TNoxMapTreeItem>();
         i->Name = "A";
         i->ParentId = 3;
         i->Level = 2;
         i->NodeType = ntArea;
         i->ScrollX = 64;
         i->Expanded = 1;
         i->Encounters.Append().Troop = 7;
         i->EncounterSteps = 0;
         i->AreaRect.Set(0, 1);
         i->AreaRect.Set(3, 300);
         return i;
     },
     "01 01 41 02 01 03 03 01 02 04 01 02 05 01 40 07 01 01 0B 01 00 0C 08 01 05 28 4F 46 46 29 00 15 01 00 "
     "1F 01 00 20 01 00 21 01 00 29 06 01 01 01 01 07 00 2C 01 00 "
     "33 10 01 00 00 00 00 00 00 00 00 00 00 00 2C 01 00 00 00"},
    {"PartyStartOnly",
     [] {
         auto s = std::make_unique<TNoxMapStartPosition>();
         s->SetMapId(0, 5);
         s->SetX(0, 130);
         return s;
     },
     "01 01 05 02 02 81 02 00"},
    {"AirshipStart",
     [] {
         auto s = std::make_unique<TNoxMapStartPosition>();
         s->SetMapId(3, 2);
         s->SetY(3, 1);
         return s;
     },
     "1F 01 02 21 01 01 00"},
};

class MapTreeFiles : public testing::Test {
protected:
    void SetUp() override {
        FOldProject = ProjectFolder();
        SetProjectFolder(Project.Dir());
        std::filesystem::create_directories(TempFolder());
    }
    void TearDown() override {
        SetProjectFolder(FOldProject);
        std::filesystem::remove_all(TempFolder());
    }
    static std::string TempFolder() { return GetTempDir() + "ZEV_TEMP"; }
    std::filesystem::path ProjectMap(int id) const { return Project / MapFileName(id); }
    static std::filesystem::path TempMap(int id) { return MapTempPath(id); }

    // A map of the given width written as the temporary copy of the id, its item marked.
    static void EditMap(TNoxMapTree& tree, int32_t id, int32_t width) {
        TNoxMap map;
        map.SetWidth(width);
        map.SaveToTemp(id);
        tree.GetById(id)->Modified = true;
    }

    TTempFolder Project;

private:
    std::string FOldProject;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(MapTree, RecordBytes, testing::ValuesIn(kTreeRows), RecordBytesName);

TEST(MapTree, AddMapPlacesNodesAfterTheParentsSubtree) {
    TNoxMapTree tree;
    BuildTree(tree);
    EXPECT_EQ(tree.Order, (std::vector<int32_t>{0, 1, 3, 4, 5, 2}));
    EXPECT_EQ(tree.GetById(5)->Level, 3);
    EXPECT_EQ(tree.GetById(2)->Level, 1);
    EXPECT_EQ(tree.GetById(5)->EncounterSteps, 0); // a new node starts at 0
    // A child of a node that is the last child of its own parent goes before the
    // next branch, not into it: root, 1, 3, 4, 5, [6], 2.
    Node(tree, 5, 6, ntMap);
    EXPECT_EQ(tree.Order, (std::vector<int32_t>{0, 1, 3, 4, 5, 6, 2}));
    // Under a parent that is the last entry: appended. Unknown parent: appended.
    Node(tree, 2, 7, ntMap);
    Node(tree, 99, 8, ntMap);
    EXPECT_EQ(tree.Order, (std::vector<int32_t>{0, 1, 3, 4, 5, 6, 2, 7, 8}));
    EXPECT_EQ(tree.OrderIndexOf(7), 7);
    EXPECT_EQ(tree.OrderIndexOf(42), -1);
    // Then DeleteMap(2) removes only map 2's run.
    tree.DeleteMap(2);
    EXPECT_EQ(tree.Order, (std::vector<int32_t>{0, 1, 3, 4, 5, 6, 8}));
    EXPECT_EQ(tree.Deleted, (std::vector<int32_t>{2, 7}));
}

// The order AddMap builds is the depth-first walk of the tree with each node's children
// in the order they were added, however the additions interleave: here 9,000 nodes,
// most under a recent node, some under the root and some into branches far up Order,
// then a branch deleted, the order read back from the file's bytes, and more added.
TEST(MapTree, AddMapKeepsTheDepthFirstOrderOfALargeTree) {
    TNoxMapTree first;
    TNoxMapTree* tree = &first;
    tree->GetOrAdd(0).Name = "Game";
    tree->Order.push_back(0);
    std::map<int32_t, std::vector<int32_t>> children;
    std::vector<int32_t> ids{0};
    uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 8) % 1000; };
    auto add = [&](int32_t parent, int32_t id) {
        tree->AddMap(parent, id).NodeType = ntMap;
        children[parent].push_back(id);
        ids.push_back(id);
    };
    auto expected = [&] {
        std::vector<int32_t> order;
        std::vector<int32_t> stack{0};
        while (!stack.empty()) {
            const int32_t id = stack.back();
            stack.pop_back();
            order.push_back(id);
            const std::vector<int32_t>& kids = children[id];
            stack.insert(stack.end(), kids.rbegin(), kids.rend());
        }
        return order;
    };
    auto grow = [&](int32_t first, int32_t last) {
        for (int32_t id = first; id <= last; ++id) {
            const uint32_t r = next();
            const int32_t parent = r < 50    ? 0                         // under the root
                                   : r < 100 ? ids[r * ids.size() / 100] // into an earlier branch
                                   : r < 600 ? ids.back()                // under the node just added
                                             : ids[ids.size() - 1 - r % std::min<size_t>(ids.size(), 8)];
            add(parent, id);
        }
    };
    grow(1, 6000);
    ASSERT_EQ(tree->Order, expected());
    EXPECT_EQ(tree->GetById(1)->Level, 1);

    // A branch deleted: its run leaves Order and the walk.
    const int32_t victim = children[0][1];
    std::vector<int32_t> removed{victim};
    for (size_t i = 0; i < removed.size(); ++i)
        for (int32_t kid : children[removed[i]]) removed.push_back(kid);
    tree->DeleteMap(victim);
    std::erase(children[0], victim);
    std::erase_if(ids, [&](int32_t id) { return std::find(removed.begin(), removed.end(), id) != removed.end(); });
    grow(6001, 7500);
    ASSERT_EQ(tree->Order, expected());

    // Read back from the bytes (the same order and depths), then more nodes.
    TMemoryStream stream;
    tree->SaveTreeToStream(stream);
    TNoxMapTree loaded;
    stream.Seek(0);
    loaded.LoadTreeFromStream(stream);
    ASSERT_EQ(loaded.Order, tree->Order);
    tree = &loaded;
    grow(7501, 9000);
    EXPECT_EQ(tree->Order, expected());
    EXPECT_EQ(tree->Count(), static_cast<int>(ids.size()));
}

TEST(MapTree, DeleteMapRemovesTheSubtreeAndItsOwnStartPositions) {
    TNoxMapTree tree;
    BuildTree(tree);
    tree.StartPositions.SetMapId(0, 5); // party on the sub-map
    tree.StartPositions.SetX(0, 4);
    tree.StartPositions.SetMapId(2, 3); // large ship on the deleted map
    tree.StartPositions.SetX(2, 8);
    tree.StartPositions.SetY(2, 9);
    tree.StartPositions.SetMapId(3, 2);
    EXPECT_FALSE(tree.IsModified());

    tree.DeleteMap(42); // no entry: nothing
    EXPECT_FALSE(tree.IsModified());
    tree.DeleteMap(3);
    EXPECT_EQ(tree.Deleted, (std::vector<int32_t>{3, 4, 5}));
    EXPECT_EQ(tree.Count(), 3);
    EXPECT_EQ(tree.Order, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(tree.StartPositions.GetMapId(0), 5);
    EXPECT_EQ(tree.StartPositions.GetX(0), 4);
    EXPECT_EQ(tree.StartPositions.GetMapId(2), 0);
    EXPECT_EQ(tree.StartPositions.GetX(2), 0);
    EXPECT_EQ(tree.StartPositions.GetY(2), 0);
    EXPECT_EQ(tree.StartPositions.GetMapId(3), 2);
    EXPECT_TRUE(tree.IsModified());

    // Map 1 with its two sub-maps and an area: four ids, four items.
    TNoxMapTree other;
    BuildTree(other);
    other.DeleteMap(1);
    EXPECT_EQ(other.Deleted, (std::vector<int32_t>{1, 3, 4, 5}));
    EXPECT_EQ(other.Count(), 2);

    // A re-used id leaves Deleted.
    Node(other, 0, 4, ntMap);
    EXPECT_EQ(other.Deleted, (std::vector<int32_t>{1, 3, 5}));
    EXPECT_EQ(other.NewId(), 1);
}

TEST(MapTree, LookupsAndNewIds) {
    TNoxMapTree tree;
    EXPECT_FALSE(tree.HasMaps());
    EXPECT_EQ(tree.NewId(), 1);
    BuildTree(tree);
    EXPECT_TRUE(tree.HasMaps());
    EXPECT_EQ(tree.NewId(), 6);
    tree.CurrentMap = 3;
    EXPECT_EQ(tree.CurrentItem()->Name, "Inn");
    tree.CurrentMap = 77;
    {
        TScopedEditorMode editor;
        EXPECT_EQ(tree.CurrentItem(), nullptr);
        EXPECT_EQ(tree.GetItem(6), nullptr);
    }
    try {
        tree.GetById(77);
        ADD_FAILURE();
    } catch (const ECatalogLookupError& e) {
        EXPECT_STREQ(e.what(), "指定了无效的地图。");
    }
    for (int id = 6; id <= 9999; ++id) tree.GetOrAdd(id);
    EXPECT_EQ(tree.NewId(), 0);
    tree.Delete(4321);
    EXPECT_EQ(tree.NewId(), 4321);

    // Start positions ignore kinds outside 0..3.
    tree.StartPositions.SetMapId(4, 9);
    tree.StartPositions.SetX(-1, 9);
    EXPECT_EQ(tree.StartPositions.GetMapId(4), 0);
    EXPECT_EQ(tree.StartPositions.SaveToBytes(), Bytes{0});
}

TEST(MapTree, FillTreeViewFollowsOrderThenAddsTheRest) {
    TNoxMapTree tree;
    BuildTree(tree);
    tree.GetById(3)->Expanded = 1;
    Node(tree, 2, 6, ntArea); // an area of map 2
    // Items the order does not name: area 6 and map 5 (whose child 7 then follows it).
    Node(tree, 5, 7, ntMap);
    std::erase(tree.Order, 6);
    std::erase(tree.Order, 5);
    std::erase(tree.Order, 7);
    struct {
        bool ShowAreas;
        const char* Shape;
    } const cases[] = {
        {true, "0(1(3(4 5(7))) 2(6))"},
        {false, "0(1(3(5(7))) 2)"},
    };
    for (const auto& c : cases) {
        TMemoryTreeView view;
        tree.FillTreeView(view, c.ShowAreas);
        EXPECT_EQ(view.Shape(), c.Shape);
        for (ITreeViewPort::TNode node : view.Nodes()) {
            const auto* item = static_cast<TMemoryTreeView::TItem*>(node);
            EXPECT_EQ(item->Expanded, item->Id == 3) << item->Id;
            EXPECT_EQ(item->Image, tree.GetById(item->Id)->NodeType);
            EXPECT_EQ(item->Text, tree.GetById(item->Id)->Name);
        }
    }
    // Reading the view back gives the shown order, depths, parents and expanded states.
    TMemoryTreeView view;
    tree.FillTreeView(view, true);
    auto nodes = view.Nodes();
    view.SetExpanded(nodes[1], true);
    // Move map 2 (with its area) under map 3 in the view.
    auto* two = static_cast<TMemoryTreeView::TItem*>(nodes[6]);
    ASSERT_EQ(two->Id, 2);
    auto* three = static_cast<TMemoryTreeView::TItem*>(nodes[2]);
    auto moved = std::move(view.Root.Children[0]->Children[1]);
    view.Root.Children[0]->Children.pop_back();
    moved->Parent = three;
    three->Children.push_back(std::move(moved));
    tree.ReadTreeView(view);
    EXPECT_EQ(tree.Order, (std::vector<int32_t>{0, 1, 3, 4, 5, 7, 2, 6}));
    EXPECT_EQ(tree.GetById(2)->ParentId, 3);
    EXPECT_EQ(tree.GetById(2)->Level, 3);
    EXPECT_EQ(tree.GetById(6)->Level, 4);
    EXPECT_EQ(tree.GetById(1)->Expanded, 1);
    EXPECT_EQ(tree.GetById(3)->Expanded, 1);
    EXPECT_EQ(tree.GetById(5)->Expanded, 0);

    tree.CurrentMap = 5;
    tree.SelectCurrent(view);
    ASSERT_NE(view.Selected, nullptr);
    EXPECT_EQ(view.ItemIdOf(view.Selected), 5);
}

TEST_F(MapTreeFiles, TreeFileRoundTripsAndSkipsOrderIdsWithoutItem) {
    TNoxMapTree tree;
    BuildTree(tree);
    tree.GetById(1)->Encounters.Append().Troop = 3;
    tree.GetById(2)->MusicType = 2;
    tree.GetById(2)->Music.Name = "Field";
    tree.GetById(4)->ScrollY = 96;
    tree.CurrentMap = 3;
    tree.StartPositions.SetMapId(0, 1);
    tree.SaveToProject();
    const Bytes file = ReadFile(Project / "ZEV_RT.nmt");
    EXPECT_EQ(ToHex(Bytes(file.begin(), file.begin() + 11)), "0A 4E 6F 78 4D 61 70 54 72 65 65");
    // The tail: 6 order ids, current map 3, the start positions (party on map 1).
    EXPECT_EQ(ToHex(Bytes(file.end() - 12, file.end())), "06 00 01 03 04 05 02 03 01 01 01 00");

    TNoxMapTree read;
    read.LoadFromProject();
    EXPECT_EQ(read.Order, tree.Order);
    EXPECT_EQ(read.CurrentMap, 3);
    EXPECT_EQ(read.GetById(2)->Music.Name, "Field");
    EXPECT_EQ(read.GetById(4)->ScrollY, 96);
    EXPECT_EQ(read.GetById(4)->AreaRect.Get(2), 5);
    TMemoryStream again;
    WriteVarString(again, "NoxMapTree");
    read.SaveTreeToStream(again);
    EXPECT_EQ(ToHex(again.Bytes()), ToHex(file));

    // An order list naming id 9 (no item) and leaving out map 2.
    TMemoryStream s;
    WriteVarString(s, "NoxMapTree");
    tree.TCatalog::SaveToStream(s);
    for (int v : {5, 0, 1, 9, 3, 4, 0, 0}) WriteVarInt(s, v);
    WriteFile(Project / "ZEV_RT.nmt", s.Bytes());
    read.LoadFromProject();
    EXPECT_EQ(read.Order, (std::vector<int32_t>{0, 1, 3, 4}));
    TMemoryTreeView view;
    read.FillTreeView(view, true);
    EXPECT_EQ(view.Shape(), "0(1(3(4 5)) 2)");
}

TEST_F(MapTreeFiles, DamagedOrMissingTreeFile) {
    TNoxMapTree tree;
    BuildTree(tree);
    EditMap(tree, 2, 30);
    TScopedEditorMode editor; // errors reach the caller in the editor too
    EXPECT_THROW(tree.LoadFromProject(), EFOpenError);
    // The temporary copies of the tree in memory are gone all the same.
    EXPECT_FALSE(std::filesystem::exists(TempMap(2)));
    EXPECT_FALSE(tree.GetById(2)->Modified);

    WriteFile(Project / "ZEV_RT.nmt", FromHex("0A 4E 6F 78 4D 61 70 55 6E 69 74 00 00 00 00"));
    try {
        tree.LoadFromProject();
        ADD_FAILURE();
    } catch (const EReadError& e) {
        EXPECT_STREQ(e.what(), "指定了无效的署名。");
    }
    // A list that ends early: the list is emptied and the error passed on.
    tree.SaveToProject();
    Bytes good = ReadFile(Project / "ZEV_RT.nmt");
    WriteFile(Project / "ZEV_RT.nmt", Bytes(good.begin(), good.begin() + 40));
    EXPECT_THROW(tree.LoadFromProject(), EReadError);
    EXPECT_EQ(tree.Count(), 0);
    // Ends after the item list: the order count is missing.
    TNoxMapTree full;
    BuildTree(full);
    TMemoryStream s;
    WriteVarString(s, "NoxMapTree");
    full.TCatalog::SaveToStream(s);
    WriteVarInt(s, 1000);
    WriteFile(Project / "ZEV_RT.nmt", s.Bytes());
    EXPECT_THROW(tree.LoadFromProject(), EReadError);
    // Found whatever the letter case of its name.
    std::filesystem::remove(Project / "ZEV_RT.nmt");
    WriteFile(Project / "zev_rt.NMT", good);
    tree.LoadFromProject();
    EXPECT_EQ(tree.Count(), 6);
}

TEST_F(MapTreeFiles, SaveCommitsTemporaryCopiesAndRemovesDeletedMaps) {
    TNoxMapTree tree;
    BuildTree(tree);
    TNoxMap map;
    for (int id : {1, 2, 3, 5}) map.SaveToProject(id); // SaveCount 1..4
    EditMap(tree, 1, 21);
    EditMap(tree, 5, 25);
    {
        // Committing copies data only: a character set that cannot be loaded outside
        // the editor does not stop it.
        TNoxMap withEvent;
        withEvent.SetWidth(23);
        withEvent.Events.Append().Pages[0].CharName = "NoSuchPicture";
        withEvent.SaveToTemp(3);
        tree.GetById(3)->Modified = true;
    }
    tree.GetById(4)->Modified = true; // an area: only its mark is cleared
    tree.DeleteMap(2);
    tree.SaveToProject();

    TNoxMap read;
    read.LoadFromProject(1);
    EXPECT_EQ(read.Width, 21);
    EXPECT_EQ(read.SaveCount, 2); // saved as the temporary copy, then committed
    read.LoadFromProject(5);
    EXPECT_EQ(read.Width, 25);
    EXPECT_EQ(read.SaveCount, 2);
    TScopedEditorMode editor; // the missing picture is no error here
    read.LoadFromProject(3);
    EXPECT_EQ(read.Width, 23);
    EXPECT_EQ(read.Events.Count(), 1);
    EXPECT_FALSE(std::filesystem::exists(ProjectMap(2)));
    EXPECT_FALSE(std::filesystem::exists(TempMap(1)));
    EXPECT_FALSE(std::filesystem::exists(TempMap(5)));
    EXPECT_TRUE(tree.Deleted.empty());
    EXPECT_FALSE(tree.IsModified());

    // A tree without items writes nothing, also with maps queued for deletion.
    TNoxMapTree empty;
    empty.Deleted = {3};
    std::filesystem::remove(Project / "ZEV_RT.nmt");
    empty.SaveToProject();
    EXPECT_TRUE(std::filesystem::exists(ProjectMap(3)));
    EXPECT_FALSE(std::filesystem::exists(Project / "ZEV_RT.nmt"));
    EXPECT_EQ(empty.Deleted, (std::vector<int32_t>{3}));
}

TEST_F(MapTreeFiles, CommitNeverWritesAMissingOrDamagedTemporaryCopy) {
    TNoxMapTree tree;
    BuildTree(tree);
    TNoxMap map;
    for (int id : {1, 2, 3}) map.SaveToProject(id);
    const Bytes one = ReadFile(ProjectMap(1)), two = ReadFile(ProjectMap(2));
    EditMap(tree, 1, 30);
    EditMap(tree, 2, 30);
    EditMap(tree, 3, 22);
    std::filesystem::remove(TempMap(1)); // gone
    const Bytes temp2 = ReadFile(TempMap(2));
    WriteFile(TempMap(2), Bytes(temp2.begin(), temp2.end() - 300)); // cut short
    tree.DeleteMap(5);

    TScopedEditorMode editor; // where a plain map read would swallow the damage
    try {
        tree.SaveToProject();
        ADD_FAILURE() << "no error reported";
    } catch (const EMapCommitError& e) {
        EXPECT_EQ(e.FailedIds, (std::vector<int32_t>{1, 2}));
        EXPECT_NE(std::string(e.what()).find("Map0002.nmu"), std::string::npos);
    }
    EXPECT_EQ(ReadFile(ProjectMap(1)), one);
    EXPECT_EQ(ReadFile(ProjectMap(2)), two);
    EXPECT_TRUE(std::filesystem::exists(TempMap(2)));
    EXPECT_TRUE(tree.GetById(1)->Modified);
    EXPECT_TRUE(tree.GetById(2)->Modified);
    // The rest of the save went through.
    EXPECT_FALSE(tree.GetById(3)->Modified);
    TNoxMap read;
    read.LoadFromProject(3);
    EXPECT_EQ(read.Width, 22);
    EXPECT_TRUE(tree.Deleted.empty());
    TNoxMapTree reread;
    reread.LoadFromProject();
    EXPECT_EQ(reread.Count(), 5);
    EXPECT_TRUE(tree.IsModified());
}

TEST(MapTreeClipboard, MapBlockCarriesNameMapAndItem) {
    TScopedMemoryClipboard clip;
    TNoxMap map;
    map.SetWidth(33);
    map.Lower.SetTile(32, 0, 5005);
    map.Events.Append().Name = "EV0001";
    TNoxMapTreeItem item;
    item.Name = "MAP0007";
    item.EncounterSteps = 40;
    item.Encounters.Append().Troop = 2;
    CopyMapToClipboard("MAP0007", map, item);

    const Bytes block = *clip.Board().Get(kMapClipboardFormat);
    TMemoryStream expected;
    expected.WriteInt32(static_cast<int32_t>(block.size() - 4));
    WriteVarString(expected, "MAP0007");
    map.SaveToStream(expected);
    item.SaveToStream(expected);
    EXPECT_EQ(block, expected.Bytes());

    std::string name;
    TNoxMap pasted;
    TNoxMapTreeItem pastedItem;
    ASSERT_TRUE(PasteMapFromClipboard(name, pasted, pastedItem));
    EXPECT_EQ(name, "MAP0007");
    EXPECT_EQ(pasted.Width, 33);
    EXPECT_EQ(pasted.Lower.GetTile(32, 0), 5005);
    EXPECT_EQ(pasted.Events.Count(), 1);
    EXPECT_EQ(pastedItem.EncounterSteps, 40);
    EXPECT_EQ(pastedItem.Encounters[0].Troop, 2);

    // Damaged blocks change nothing.
    const Bytes damaged[] = {
        FromHex("05 00 00"),                    // shorter than its count
        FromHex("10 00 00 00 01 41"),           // count beyond the block
        FromHex("FF FF FF FF 00"),              // negative count
        Bytes(block.begin(), block.end() - 20), // count beyond, cut records
    };
    Bytes cut(block.begin(), block.end() - 20);
    const int32_t cutSize = static_cast<int32_t>(cut.size() - 4);
    std::memcpy(cut.data(), &cutSize, 4);
    for (const Bytes* b :
         std::initializer_list<const Bytes*>{&damaged[0], &damaged[1], &damaged[2], &damaged[3], &cut}) {
        clip.Board().Put(kMapClipboardFormat, *b);
        std::string n = "keep";
        TNoxMap m;
        m.SetWidth(40);
        TNoxMapTreeItem i;
        i.EncounterSteps = 3;
        EXPECT_FALSE(PasteMapFromClipboard(n, m, i)) << ToHex(*b);
        EXPECT_EQ(n, "keep");
        EXPECT_EQ(m.Width, 40);
        EXPECT_EQ(i.EncounterSteps, 3);
    }
    clip.Board().Clear();
    EXPECT_FALSE(PasteMapFromClipboard(name, pasted, pastedItem));
}

TEST(MapTreeClipboard, EncounterEntriesTravelAsRecordBlocks) {
    TScopedMemoryClipboard clip;
    TNoxEncount list;
    list.Append().Troop = 4;
    list.Append().Troop = 9;
    list[1].CopyToClipboard(kEncountClipboardFormat);
    EXPECT_EQ(ToHex(*clip.Board().Get(kEncountClipboardFormat)), "04 00 00 00 01 00 00 00 01 01 09 00");
    TNoxEncountItem entry;
    ASSERT_TRUE(entry.PasteFromClipboard(kEncountClipboardFormat));
    EXPECT_EQ(entry.Troop, 9);
    list.CopyToClipboard(kEncountClipboardFormat, 0, 2);
    TNoxEncount target;
    EXPECT_EQ(target.PasteFromClipboard(kEncountClipboardFormat, 0), 2);
    EXPECT_EQ(target[0].Troop, 4);
    // An entry without the troop chunk has troop 1.
    clip.Board().Put(kEncountClipboardFormat, FromHex("01 00 00 00 01 00 00 00 00"));
    ASSERT_TRUE(entry.PasteFromClipboard(kEncountClipboardFormat));
    EXPECT_EQ(entry.Troop, 1);
}
