#include "ZEV_RT/ND_MapTree.h"

#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/StreamUtils.h"
#include "platform/Clipboard.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace zev {

namespace {

constexpr const char* kTreeSignature = "NoxMapTree";
constexpr const char* kTreeFileName = "ZEV_RT.nmt";
constexpr const char* kBadSignature = "指定了无效的署名。";

using FE = TFields<TNoxEncountItem>;
constexpr TFieldDef kEncountFields[] = {
    FE::Int<&TNoxEncountItem::Troop>(1, 0, 1), // cleared to troop 1
};

using FT = TFields<TNoxMapTreeItem>;
constexpr TFieldDef kTreeItemFields[] = {
    FT::Str<&TNoxMapTreeItem::Name>(1),          FT::Int<&TNoxMapTreeItem::ParentId>(2),
    FT::Int<&TNoxMapTreeItem::Level>(3),         FT::Fixed<&TNoxMapTreeItem::NodeType>(4),
    FT::Int<&TNoxMapTreeItem::ScrollX>(5),       FT::Int<&TNoxMapTreeItem::ScrollY>(6),
    FT::Byte<&TNoxMapTreeItem::Expanded>(7),     FT::Fixed<&TNoxMapTreeItem::MusicType>(11),
    FT::Record<&TNoxMapTreeItem::Music>(12),     FT::Fixed<&TNoxMapTreeItem::BackdropType>(21),
    FT::Str<&TNoxMapTreeItem::BackdropName>(22), FT::Fixed<&TNoxMapTreeItem::Teleport>(31),
    FT::Fixed<&TNoxMapTreeItem::Escape>(32),     FT::Fixed<&TNoxMapTreeItem::Save>(33),
    FT::List<&TNoxMapTreeItem::Encounters>(41),  FT::Int<&TNoxMapTreeItem::EncounterSteps>(44, 25),
    FT::Fixed<&TNoxMapTreeItem::AreaRect>(51),
};

using FS = TFields<TNoxMapStartPosition>;
using SP = TNoxMapStartPosition;
constexpr TFieldDef kStartFields[] = {
    FS::Int<&SP::PartyMapId>(1),    FS::Int<&SP::PartyX>(2),    FS::Int<&SP::PartyY>(3),
    FS::Int<&SP::BoatMapId>(11),    FS::Int<&SP::BoatX>(12),    FS::Int<&SP::BoatY>(13),
    FS::Int<&SP::ShipMapId>(21),    FS::Int<&SP::ShipX>(22),    FS::Int<&SP::ShipY>(23),
    FS::Int<&SP::AirshipMapId>(31), FS::Int<&SP::AirshipX>(32), FS::Int<&SP::AirshipY>(33),
};
// Map id, x and y of each kind.
constexpr int32_t SP::*kStartMembers[SP::KindCount][3] = {
    {&SP::PartyMapId, &SP::PartyX, &SP::PartyY},
    {&SP::BoatMapId, &SP::BoatX, &SP::BoatY},
    {&SP::ShipMapId, &SP::ShipX, &SP::ShipY},
    {&SP::AirshipMapId, &SP::AirshipX, &SP::AirshipY},
};

} // namespace

TFieldTable TNoxEncountItem::Fields() const { return kEncountFields; }

// ---------------------------------------------------------------- tree items

TFieldTable TNoxMapTreeItem::Fields() const { return kTreeItemFields; }

void TNoxMapTreeItem::Clear() {
    std::string name = std::move(Name);
    const int32_t parentId = ParentId, level = Level, scrollX = ScrollX, scrollY = ScrollY;
    const uint8_t nodeType = NodeType, expanded = Expanded;
    const auto areaRect = AreaRect;
    TCatalogItem::Clear();
    Name = std::move(name);
    ParentId = parentId;
    Level = level;
    NodeType = nodeType;
    ScrollX = scrollX;
    ScrollY = scrollY;
    Expanded = expanded;
    AreaRect = areaRect;
}

// ---------------------------------------------------------------- start positions

TFieldTable TNoxMapStartPosition::Fields() const { return kStartFields; }

int32_t TNoxMapStartPosition::Get(int kind, int part) const {
    if (kind < 0 || kind >= KindCount) return 0;
    return this->*kStartMembers[kind][part];
}

void TNoxMapStartPosition::Set(int kind, int part, int32_t value) {
    if (kind < 0 || kind >= KindCount) return;
    this->*kStartMembers[kind][part] = value;
}

// ---------------------------------------------------------------- the tree

TNoxMapTreeItem* TNoxMapTree::ItemById(int32_t id) const {
    auto it = std::lower_bound(FItems.begin(), FItems.end(), id,
                               [](const std::unique_ptr<TCatalogItem>& a, int32_t key) { return a->Id < key; });
    if (it == FItems.end() || (*it)->Id != id) return nullptr;
    return static_cast<TNoxMapTreeItem*>(it->get());
}

bool TNoxMapTree::IsModified() const {
    if (!Deleted.empty()) return true;
    return std::any_of(begin(), end(), [](auto& item) { return static_cast<TNoxMapTreeItem&>(*item).Modified; });
}

int TNoxMapTree::OrderIndexOf(int32_t id) const {
    auto it = std::find(Order.begin(), Order.end(), id);
    return it == Order.end() ? -1 : static_cast<int>(it - Order.begin());
}

int32_t TNoxMapTree::NewId() const {
    for (int32_t id = 1; id <= kMaxMapId; ++id)
        if (!ItemById(id)) return id;
    return 0;
}

void TNoxMapTree::Clear() {
    TCatalog::Clear();
    Order.clear();
    DropTail();
}

bool TNoxMapTree::TailValid() const {
    return FTailCount == Count() && FTailSize == Order.size() && FTailData == Order.data();
}

void TNoxMapTree::PushTail(size_t index) {
    const int32_t id = Order[index];
    if (id < 0 || id > kMaxMapId || FTailSeen[static_cast<size_t>(id)]) FTailUnique = false;
    else FTailSeen[static_cast<size_t>(id)] = true;
    // An entry without an item never ends a subtree (AddMap's scan passes over it).
    if (const TNoxMapTreeItem* item = ItemById(id)) {
        while (!FTail.empty() && FTail.back().Level >= item->Level) FTail.pop_back();
        FTail.push_back({index, id, item->Level});
    }
    FTailSize = Order.size();
    FTailData = Order.data();
    FTailCount = Count();
}

void TNoxMapTree::RebuildTail() {
    FTail.clear();
    FTailSeen.assign(kMaxMapId + 1, false);
    FTailUnique = true;
    for (size_t i = 0; i < Order.size(); ++i) PushTail(i);
    FTailSize = Order.size();
    FTailData = Order.data();
    FTailCount = Count();
}

TNoxMapTreeItem& TNoxMapTree::AddMap(int32_t parentId, int32_t id) {
    if (!TailValid()) RebuildTail();
    const bool created = ItemById(id) == nullptr;
    TNoxMapTreeItem& item = GetOrAdd(id);
    // An entry of Order that had no item gets one: it may end a subtree from now on.
    if (created && (id < 0 || id > kMaxMapId || FTailSeen[static_cast<size_t>(id)])) RebuildTail();
    FTailCount = Count();
    // A new node has every field 0 but its (cleared) music and encounters.
    if (created) item.EncounterSteps = 0;
    std::erase(Deleted, id);
    item.ParentId = parentId;
    const TNoxMapTreeItem* parent = ItemById(parentId);
    if (parent) item.Level = parent->Level + 1;

    // The new node goes after the parent's whole subtree: before the first later entry
    // that is no deeper than the parent. Looking only for a later entry exactly at the
    // parent's depth would run past an entry shallower than the parent (the end of the
    // parent's branch) and put the new node inside a later node's subtree: deleting that
    // node, which deletes the run of deeper entries after it, would delete the new node
    // with it.
    // Building a tree appends nearly every node: at the end of Order when the parent is
    // not in it, or when every later entry is deeper than the parent, that is when the
    // parent is among FTail's entries (their number is at most the tree's depth).
    size_t pos = Order.size();
    bool scan = parent != nullptr;
    if (scan && FTailUnique) {
        const bool named = parentId >= 0 && parentId <= kMaxMapId && FTailSeen[static_cast<size_t>(parentId)];
        scan = named && std::none_of(FTail.begin(), FTail.end(), [&](const TTailEntry& e) { return e.Id == parentId; });
    }
    if (scan) {
        const int parentIndex = OrderIndexOf(parentId);
        if (parentIndex >= 0) {
            for (size_t i = static_cast<size_t>(parentIndex) + 1; i < Order.size(); ++i) {
                const TNoxMapTreeItem* entry = ItemById(Order[i]);
                if (entry && entry->Level <= parent->Level) {
                    pos = i;
                    break;
                }
            }
        }
    }
    const bool appended = pos == Order.size();
    Order.insert(Order.begin() + static_cast<std::ptrdiff_t>(pos), id);
    if (appended) PushTail(pos);
    else DropTail();
    return item;
}

void TNoxMapTree::DeleteMap(int32_t id) {
    const int index = OrderIndexOf(id);
    if (index < 0) return;
    const TNoxMapTreeItem* top = ItemById(id);
    const int32_t level = top ? top->Level : 0;
    // The subtree is the run of deeper entries right after the node.
    size_t end = static_cast<size_t>(index) + 1;
    while (end < Order.size()) {
        const TNoxMapTreeItem* entry = ItemById(Order[end]);
        if (!entry || entry->Level <= level) break;
        ++end;
    }
    for (size_t i = static_cast<size_t>(index); i < end; ++i) {
        const int32_t removed = Order[i];
        if (std::find(Deleted.begin(), Deleted.end(), removed) == Deleted.end()) Deleted.push_back(removed);
        TCatalog::Delete(removed);
    }
    Order.erase(Order.begin() + index, Order.begin() + static_cast<std::ptrdiff_t>(end));
    DropTail();
    for (int kind = 0; kind < TNoxMapStartPosition::KindCount; ++kind)
        if (StartPositions.GetMapId(kind) == id) {
            StartPositions.SetMapId(kind, 0);
            StartPositions.SetX(kind, 0);
            StartPositions.SetY(kind, 0);
        }
}

void TNoxMapTree::FillTreeView(ITreeViewPort& view, bool showAreas) const {
    view.Clear();
    std::unordered_map<int32_t, ITreeViewPort::TNode> nodes;
    auto add = [&](const TNoxMapTreeItem& item, bool topLevel) {
        if (nodes.count(item.Id) || (!showAreas && item.NodeType == ntArea)) return;
        ITreeViewPort::TNode parent = nullptr;
        if (!topLevel) {
            auto it = nodes.find(item.ParentId);
            if (it == nodes.end()) return;
            parent = it->second;
        }
        nodes[item.Id] = view.AddNode(parent, item.Name, item.Id, item.NodeType);
    };
    view.BeginAdding();
    for (int32_t id : Order)
        if (const TNoxMapTreeItem* item = ItemById(id)) add(*item, item->Level == 0);
    // Items the order does not name follow the ordered ones.
    for (auto& p : FItems) add(static_cast<const TNoxMapTreeItem&>(*p), p->Id == 0);
    view.EndAdding();
    for (ITreeViewPort::TNode node : view.Nodes()) {
        const TNoxMapTreeItem* item = ItemById(view.ItemIdOf(node));
        if (item && item->Expanded) view.SetExpanded(node, true);
    }
}

void TNoxMapTree::ReadTreeView(const ITreeViewPort& view) {
    DropTail();
    Order.clear();
    for (ITreeViewPort::TNode node : view.Nodes()) {
        TNoxMapTreeItem* item = ItemById(view.ItemIdOf(node));
        if (!item) continue;
        if (ITreeViewPort::TNode parent = view.ParentOf(node)) item->ParentId = view.ItemIdOf(parent);
        item->Level = view.DepthOf(node);
        item->Expanded = view.IsExpanded(node) ? 1 : 0;
        Order.push_back(item->Id);
    }
}

void TNoxMapTree::SelectCurrent(ITreeViewPort& view) const {
    for (ITreeViewPort::TNode node : view.Nodes())
        if (view.ItemIdOf(node) == CurrentMap) {
            view.Select(node);
            return;
        }
}

void TNoxMapTree::SaveTreeToStream(TMemoryStream& stream) const {
    TCatalog::SaveToStream(stream);
    std::vector<int32_t> order;
    for (int32_t id : Order)
        if (ItemById(id)) order.push_back(id);
    WriteVarInt(stream, static_cast<int32_t>(order.size()));
    for (int32_t id : order) WriteVarInt(stream, id);
    WriteVarInt(stream, CurrentMap);
    StartPositions.SaveToStream(stream);
}

void TNoxMapTree::LoadTreeFromStream(TMemoryStream& stream) {
    DropTail();
    Order.clear();
    TCatalog::LoadFromStream(stream);
    const size_t count = ReadVarCount(stream);
    // The order names each item once at most.
    if (count > static_cast<size_t>(MaxCount())) throw EReadError();
    for (size_t i = 0; i < count; ++i) {
        const int32_t id = ReadVarInt(stream);
        if (ItemById(id)) Order.push_back(id);
    }
    CurrentMap = ReadVarInt(stream);
    StartPositions.LoadFromStream(stream);
}

void TNoxMapTree::LoadFromProject() {
    Deleted.clear();
    // Reloading the tree discards the maps' unsaved edits. The folder is listed once:
    // a tree holds thousands of items and only the edited maps have a copy.
    const std::string tempFolder = MapTempFolder();
    const std::vector<std::string> listed = ListRegularFiles(tempFolder);
    const std::unordered_set<std::string> copies(listed.begin(), listed.end());
    for (auto& p : FItems) {
        auto& item = static_cast<TNoxMapTreeItem&>(*p);
        const std::string name = MapFileName(item.Id);
        if (copies.count(name)) {
            std::error_code ec;
            std::filesystem::remove(tempFolder + name, ec);
        }
        item.Modified = false;
    }
    TMemoryStream stream(ReadWholeFile(ProjectFilePath(kTreeFileName)));
    if (ReadVarString(stream) != kTreeSignature) throw EReadError(kBadSignature);
    LoadTreeFromStream(stream);
}

void TNoxMapTree::SaveToProject() {
    if (Count() == 0) return;
    std::vector<int32_t> failed;
    std::string failures;
    std::unique_ptr<TNoxMap> map;
    for (auto& p : FItems) {
        auto& item = static_cast<TNoxMapTreeItem&>(*p);
        if (!item.Modified) continue;
        if (item.NodeType == ntMap) {
            if (!map) map = std::make_unique<TNoxMap>();
            // Only the map's data is copied: the record reader alone (no pictures), its
            // errors raised. A copy that is gone or damaged must never replace the
            // project's map.
            try {
                map->TNoxBaseMapUnit::LoadFromFile(MapTempPath(item.Id), TMapReadErrors::Raise);
            } catch (const Exception& e) {
                failed.push_back(item.Id);
                failures += "\n" + MapTempPath(item.Id) + ": " + e.what();
                continue;
            }
            map->CheckChipSet();
            map->SaveToProject(item.Id);
            map->DeleteFromTemp(item.Id);
        }
        item.Modified = false;
    }
    for (int32_t id : Deleted) DeleteMapFile(MapProjectPath(id));
    Deleted.clear();

    TMemoryStream stream;
    WriteVarString(stream, kTreeSignature);
    SaveTreeToStream(stream);
    WriteFileAtomic(ProjectFilePath(kTreeFileName), stream.Bytes());

    if (!failed.empty())
        throw EMapCommitError(failed, "The following maps were not saved, their temporary copies could not be read:" +
                                          failures);
}

// ---------------------------------------------------------------- clipboard block of a map

void CopyMapToClipboard(const std::string& name, const TNoxMap& map, const TNoxMapTreeItem& item) {
    TMemoryStream body;
    WriteVarString(body, name);
    map.SaveToStream(body);
    item.SaveToStream(body);
    TMemoryStream block;
    block.WriteInt32(static_cast<int32_t>(body.Size()));
    block.CopyFrom(body);
    Clipboard().Put(kMapClipboardFormat, block.Bytes());
}

bool PasteMapFromClipboard(std::string& name, TNoxMap& map, TNoxMapTreeItem& item) {
    std::optional<TBytes> block = Clipboard().Get(kMapClipboardFormat);
    // Any program can put data under our format number: trust nothing it states.
    if (!block || block->size() < 4) return false;
    TMemoryStream head(block->data(), 4);
    const int32_t size = head.ReadInt32();
    if (size < 0 || static_cast<size_t>(size) > block->size() - 4) return false;
    TMemoryStream body(block->data() + 4, static_cast<size_t>(size));
    // Read everything into scratch records first, so that a damaged block changes nothing.
    std::string pastedName;
    size_t mapStart = 0, itemStart = 0;
    try {
        ReadVarString(body, pastedName);
        mapStart = body.Position();
        TNoxMap scratchMap;
        scratchMap.LoadFromStream(body);
        itemStart = body.Position();
        TNoxMapTreeItem scratchItem;
        scratchItem.LoadFromStream(body);
    } catch (const Exception&) {
        return false;
    }
    name = std::move(pastedName);
    body.Seek(mapStart);
    map.LoadFromStream(body);
    body.Seek(itemStart);
    item.LoadFromStream(body);
    return true;
}

} // namespace zev
