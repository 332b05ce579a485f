// Fuzzes the map tree reader (the bytes after the file's signature): any bytes either
// load or raise EReadError. What loads has an order naming only items that exist,
// writes and reads back to the same bytes, and survives the tree-view round trip, a
// deletion and an addition without touching freed items.
#include "FuzzSeeds.h"
#include "ZEV_RT/ND_MapTree.h"

#include <cstdlib>
#include <memory>

namespace {

using namespace zev;

void Check(bool ok) {
    if (!ok) std::abort();
}

// A flat tree view: nodes in a vector, depth first as they were added.
class TFlatView : public ITreeViewPort {
public:
    struct TItem {
        TItem* Parent;
        int32_t Id;
        bool Expanded;
        std::vector<TItem*> Children;
    };
    std::vector<std::unique_ptr<TItem>> Items;
    std::vector<TItem*> Top;

    void Clear() override {
        Items.clear();
        Top.clear();
    }
    TNode AddNode(TNode parent, const std::string&, int32_t itemId, int) override {
        Items.push_back(std::make_unique<TItem>(TItem{static_cast<TItem*>(parent), itemId, false, {}}));
        (parent ? static_cast<TItem*>(parent)->Children : Top).push_back(Items.back().get());
        return Items.back().get();
    }
    std::vector<TNode> Nodes() const override {
        std::vector<TNode> out;
        for (TItem* t : Top) Walk(t, out);
        return out;
    }
    TNode ParentOf(TNode node) const override { return static_cast<TItem*>(node)->Parent; }
    int DepthOf(TNode node) const override {
        int d = 0;
        for (TItem* p = static_cast<TItem*>(node)->Parent; p; p = p->Parent) ++d;
        return d;
    }
    int32_t ItemIdOf(TNode node) const override { return static_cast<TItem*>(node)->Id; }
    bool IsExpanded(TNode node) const override { return static_cast<TItem*>(node)->Expanded; }
    void SetExpanded(TNode node, bool e) override { static_cast<TItem*>(node)->Expanded = e; }
    void Select(TNode) override {}

private:
    static void Walk(TItem* item, std::vector<TNode>& out) {
        out.push_back(item);
        for (TItem* c : item->Children) Walk(c, out);
    }
};

void CheckOrder(const TNoxMapTree& tree) {
    for (int32_t id : tree.Order) Check(tree.Find(id) != nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TNoxMapTree tree;
    TMemoryStream in(data, size);
    try {
        tree.LoadTreeFromStream(in);
    } catch (const EReadError&) {
        return 0;
    }
    CheckOrder(tree);
    TMemoryStream out;
    tree.SaveTreeToStream(out);
    TNoxMapTree again;
    out.Seek(0);
    again.LoadTreeFromStream(out);
    TMemoryStream out2;
    again.SaveTreeToStream(out2);
    Check(out.Bytes() == out2.Bytes());

    TFlatView view;
    tree.FillTreeView(view, true);
    tree.ReadTreeView(view);
    CheckOrder(tree);
    if (!tree.Order.empty()) {
        const int32_t victim = tree.Order[tree.Order.size() / 2];
        tree.DeleteMap(victim);
        Check(tree.Find(victim) == nullptr);
        CheckOrder(tree);
    }
    const int32_t id = tree.NewId();
    if (id > 0) {
        tree.AddMap(tree.CurrentMap, id);
        CheckOrder(tree);
    }
    tree.FillTreeView(view, false);
    tree.SelectCurrent(view);
    return 0;
}

// A new tree, and a tree of five maps two levels deep.
TFuzzSeeds ZevFuzzSeeds() {
    TFuzzSeeds seeds;
    TNoxMapTree tree;
    TMemoryStream first;
    tree.SaveTreeToStream(first);
    seeds.push_back(first.Bytes());
    const int32_t root = tree.Order.empty() ? 0 : tree.Order.front();
    int32_t parent = root;
    for (int i = 0; i < 5; ++i) {
        const int32_t id = tree.NewId();
        tree.AddMap(i % 2 ? parent : root, id);
        parent = id;
    }
    TMemoryStream second;
    tree.SaveTreeToStream(second);
    seeds.push_back(second.Bytes());
    return seeds;
}
