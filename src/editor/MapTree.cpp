/*
 * Runs the project's map tree as a Qt tree view and keeps one loaded map in step with the selected
 * node. TTreeWidgetPort lets MapTree fill and read the view through plain node handles, and the
 * node's id in Qt::UserRole links the two sides. A selection change goes to TreeView1Change, which
 * flushes the outgoing map's edits, loads the new map, attaches the matching menu and calls
 * OnSelect. The menu commands share that Map and MapTree->CurrentMap, so edits must be flushed
 * before CurrentMap moves to another id. Disabling the tree or setting FMoving mutes the selection
 * handler.
 */
#include "editor/MapTree.h"

#include "ZEV_RT/EditorUtils.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "controls/Placement.h"
#include "controls/SharedImages.h"
#include "controls/SmartTree.h"
#include "editor/DataModule1.h"
#include "editor/EDArea.h"
#include "editor/EDMap.h"
#include "editor/MapShift.h"
#include "editor/core/MapPropsRules.h"
#include "editor/core/MapTreeRules.h"
#include "platform/Application.h"
#include "platform/BusyCursor.h"
#include "platform/Clipboard.h"
#include "platform/MessageBox.h"
#include "platform/qt/QtText.h"

#include <QAction>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QTreeWidgetItem>

namespace zev {

namespace {

constexpr const char* kBrokenTree = "地图树状目录资料损坏，无法读取这个工程。";
constexpr const char* kDeleteQuestion = "是否确定删除？";

// A node with its text, id and icon set before it joins a parent or the tree, so that
// none of the settings reaches a view.
QTreeWidgetItem* MakeNode(const std::string& text, int32_t id, const QIcon& icon, bool root) {
    auto* node = new QTreeWidgetItem;
    node->setText(0, FromCp936(text));
    node->setData(0, Qt::UserRole, id);
    node->setIcon(0, icon);
    // The root loses just its drag flag, so it can still take drops.
    if (root) node->setFlags(node->flags() & ~Qt::ItemIsDragEnabled);
    return node;
}

// A node is listed before its children, which gives the top to bottom order of the fully opened
// tree.
void CollectNodes(QTreeWidgetItem* node, std::vector<ITreeViewPort::TNode>& out) {
    out.push_back(node);
    for (int i = 0; i < node->childCount(); ++i) CollectNodes(node->child(i), out);
}

// The expanded state of a node and its subtree, to be put back after a move.
void KeepExpanded(QTreeWidgetItem* node, std::vector<std::pair<QTreeWidgetItem*, bool>>& out) {
    out.emplace_back(node, node->isExpanded());
    for (int i = 0; i < node->childCount(); ++i) KeepExpanded(node->child(i), out);
}

// One entry of a context menu: caption, picture of the shared image list, shortcut
// and command, and the field of the form the action is stored into when the form
// needs it; a row without a caption is a separator.
struct TMenuRow {
    const char* Name;
    const char* Caption;
    int Image;
    const char* Shortcut;
    void (TFormMapTree::*Command)();
    QAction* TFormMapTree::*Stored = nullptr;
};

} // namespace

// ------------------------------------------------------------------ the port

int32_t NodeItemId(const QTreeWidgetItem* node) { return node ? node->data(0, Qt::UserRole).toInt() : -1; }

void TTreeWidgetPort::Clear() { FTree.clear(); }

// Icons are converted from the image list on first use and cached by index. A changed image count
// throws the whole cache away, and an index outside the list gives an empty icon. The reference
// may point into the cache, so it should not be kept across later calls.
const QIcon& TTreeWidgetPort::Icon(int index) {
    static const QIcon none;
    if (index < 0 || index >= FImages.Count()) return none;
    if (FIcons.size() != size_t(FImages.Count())) FIcons.assign(size_t(FImages.Count()), QIcon());
    QIcon& icon = FIcons[size_t(index)];
    if (icon.isNull()) icon = QIcon(QPixmap::fromImage(FImages.Image(index)));
    return icon;
}

// The image index doubles as the node type, which is how the root is recognised. Between
// BeginAdding and EndAdding a node without a parent waits in FPending; a child joins its parent at
// once, even when that parent is not in the tree yet.
ITreeViewPort::TNode TTreeWidgetPort::AddNode(TNode parent, const std::string& text, int32_t itemId, int imageIndex) {
    QTreeWidgetItem* node = MakeNode(text, itemId, Icon(imageIndex), imageIndex == ntRoot);
    if (parent) static_cast<QTreeWidgetItem*>(parent)->addChild(node);
    else if (FAdding) FPending.append(node);
    else FTree.addTopLevelItem(node);
    return node;
}

void TTreeWidgetPort::BeginAdding() { FAdding = true; }

void TTreeWidgetPort::EndAdding() {
    FAdding = false;
    FTree.addTopLevelItems(FPending);
    // The tree owns the nodes now; left in the list, they would be added again by the next batch.
    FPending.clear();
}

std::vector<ITreeViewPort::TNode> TTreeWidgetPort::Nodes() const {
    std::vector<TNode> nodes;
    for (int i = 0; i < FTree.topLevelItemCount(); ++i) CollectNodes(FTree.topLevelItem(i), nodes);
    return nodes;
}

ITreeViewPort::TNode TTreeWidgetPort::ParentOf(TNode node) const {
    return static_cast<QTreeWidgetItem*>(node)->parent();
}

// Counts the ancestors: a top-level node has depth 0, its child 1.
int TTreeWidgetPort::DepthOf(TNode node) const {
    int depth = 0;
    for (auto* n = static_cast<QTreeWidgetItem*>(node)->parent(); n; n = n->parent()) ++depth;
    return depth;
}

int32_t TTreeWidgetPort::ItemIdOf(TNode node) const { return NodeItemId(static_cast<QTreeWidgetItem*>(node)); }

bool TTreeWidgetPort::IsExpanded(TNode node) const { return static_cast<QTreeWidgetItem*>(node)->isExpanded(); }

void TTreeWidgetPort::SetExpanded(TNode node, bool expanded) {
    static_cast<QTreeWidgetItem*>(node)->setExpanded(expanded);
}

// Making a node current raises currentItemChanged, so a selection made by code can run
// TreeView1Change just like one made by the user.
void TTreeWidgetPort::Select(TNode node) {
    auto* item = static_cast<QTreeWidgetItem*>(node);
    FTree.setCurrentItem(item);
    FTree.scrollToItem(item);
}

// ------------------------------------------------------------------ the form

TFormMapTree::TFormMapTree(QWidget* owner)
    : TFormNoxBase(owner), FPort(*(TreeView1 = new TSmartTreeView(this)), ImageList1) {
    // A child of the window that embeds it.
    setWindowFlags(Qt::Widget);
    setObjectName(QStringLiteral("FormMapTree"));
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->SetRightClickSelect(true);
    TreeView1->setDragDropMode(QAbstractItemView::InternalMove);
    TreeView1->setDragEnabled(true);
    TreeView1->viewport()->setAcceptDrops(true);
    TreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Both need the filter: key presses arrive at the tree itself, drag and drop events at its
    // viewport.
    TreeView1->installEventFilter(this);
    TreeView1->viewport()->installEventFilter(this);
    // Added in the order root, map, area, because nodes pass their type as the image index.
    for (int type : {ntRoot, ntMap, ntArea}) ImageList1.AddMasked(TreeNodeImage(type), Qt::white);

    using F = TFormMapTree;
    auto makeMenu = [this](const char* name, std::initializer_list<TMenuRow> rows) {
        auto* menu = new QMenu(this);
        menu->setObjectName(Utf8(name));
        for (const TMenuRow& row : rows) {
            if (!row.Caption) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(Utf8(row.Caption));
            action->setObjectName(Utf8(row.Name));
            action->setProperty(kImageIndexProperty, row.Image);
            TakeSharedPicture(*action);
            if (row.Shortcut) {
                action->setShortcut(QKeySequence(Utf8(row.Shortcut)));
                // With this context the shortcut fires while a widget that holds the action has
                // the focus. AttachMenu adds the actions to the tree for that reason.
                action->setShortcutContext(Qt::WidgetShortcut);
            }
            if (row.Command)
                connect(action, &QAction::triggered, this,
                        [this, command = row.Command] { Dispatch([&] { (this->*command)(); }); });
            if (row.Stored) this->*row.Stored = action;
        }
        // The shared pictures and the clipboard may have changed since the menu was built, so both
        // are looked at again on each opening.
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            for (QAction* action : menu->actions()) TakeSharedPicture(*action);
            UpdateMenuStates();
        });
        return menu;
    };
    // clang-format off
    PopupMenu1 = makeMenu("PopupMenu1", {
        {"RootNewMap", "建立新地图(&N)", 41, nullptr, &F::NewMapClick},
        {"RootSeparator", nullptr, 0, nullptr, nullptr},
        {"RootPaste", "粘贴(&P)", 44, "Ctrl+V", &F::PasteClick, &F::FPasteRoot},
    });
    PopupMenu2 = makeMenu("PopupMenu2", {
        {"MapProperties", "地图属性(&R)", 40, nullptr, &F::MapPropertiesClick},
        {"MapSeparator1", nullptr, 0, nullptr, nullptr},
        {"MapNewMap", "建立新地图(&N)", 41, nullptr, &F::NewMapClick},
        {"MapNewArea", "新立新区域(&A)", 42, nullptr, &F::NewAreaClick},
        {"MapRegenerate", "再绘画地图(&D)", 65, nullptr, &F::RegenerateClick, &F::FRegenerate},
        {"MapSeparator2", nullptr, 0, nullptr, nullptr},
        {"MapCopy", "复制(&C)", 43, "Ctrl+C", &F::CopyClick},
        {"MapPaste", "粘贴(&P)", 44, "Ctrl+V", &F::PasteClick, &F::FPasteMap},
        {"MapDelete", "删除(&D)", 45, "Del", &F::DeleteClick},
        {"MapSeparator3", nullptr, 0, nullptr, nullptr},
        {"MapShift", "位移地图(&S)", 46, "Ctrl+H", &F::ShiftClick},
    });
    PopupMenu3 = makeMenu("PopupMenu3", {
        {"AreaProperties", "区域属性(&R)", 48, nullptr, &F::AreaPropertiesClick},
        {"AreaSeparator", nullptr, 0, nullptr, nullptr},
        {"AreaDelete", "删除(&D)", 49, "Del", &F::DeleteClick},
    });
    // clang-format on

    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this] {
        if (!Updating) Dispatch([this] { TreeView1Change(); });
    });
    connect(TreeView1, &TSmartTreeView::OnMouseUp, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton) Dispatch([this] { TreeView1Click(); });
    });
    connect(TreeView1, &TSmartTreeView::OnPopupSelect, this, [this] { UpdateMenuStates(); });
}

TFormMapTree::~TFormMapTree() {
    // The nodes go first, without a selection change reaching the maps.
    FMoving = true;
    TreeView1->clear();
}

QWidget* TFormMapTree::Owner() const { return OwnerWindow ? OwnerWindow : window(); }

// Looks at the tree's own state up to this form, so a disabled window around the form does not
// count. RefillTree and ClearTree disable the tree to keep TreeView1Change from acting.
bool TFormMapTree::ViewEnabled() const { return TreeView1->isEnabledTo(this); }

void TFormMapTree::resizeEvent(QResizeEvent* event) {
    TFormNoxBase::resizeEvent(event);
    TreeView1->setGeometry(rect());
}

// Null without a tree, without a current node, or when the tree data does not know the node's id;
// the commands test for it first.
TNoxMapTreeItem* TFormMapTree::SelectedItem() const {
    if (!MapTree) return nullptr;
    QTreeWidgetItem* node = TreeView1->currentItem();
    return node ? MapTree->Find(NodeItemId(node)) : nullptr;
}

QTreeWidgetItem* TFormMapTree::FindNode(int32_t id) const {
    for (ITreeViewPort::TNode node : FPort.Nodes())
        if (FPort.ItemIdOf(node) == id) return static_cast<QTreeWidgetItem*>(node);
    return nullptr;
}

void TFormMapTree::RepaintOwner() {
    // repaint draws at once instead of queuing, so the area the closed dialog covered is redrawn
    // before the longer work that follows.
    if (QWidget* owner = Owner(); owner && owner->isVisible()) owner->repaint();
}

QTreeWidgetItem* TFormMapTree::AddSelectedChild(QTreeWidgetItem* parent, const std::string& name, int32_t id,
                                                int image) {
    QTreeWidgetItem* node = AddChildNode(parent, name, id, image);
    FPort.Select(node);
    return node;
}

QTreeWidgetItem* TFormMapTree::AddChildNode(QTreeWidgetItem* parent, const std::string& name, int32_t id, int image) {
    return static_cast<QTreeWidgetItem*>(FPort.AddNode(parent, name, id, image));
}

// Writes unsaved edits of the loaded map to its temporary copy and marks the item that owns them.
// The owner is found through CurrentMap, so the call has to come before CurrentMap changes. An
// area has no map of its own: with area 7 under map 3 selected, the edits go to the copy of map 3
// and item 3 is marked.
void TFormMapTree::FlushCurrentMap() {
    if (!Map || !MapTree || !Map->Modified) return;
    TNoxMapTreeItem* item = MapTree->Find(MapTree->CurrentMap);
    if (!item) return;
    if (item->NodeType == ntMap) {
        Map->SaveToTemp(item->Id);
        item->Modified = true;
    } else if (item->NodeType == ntArea) {
        Map->SaveToTemp(item->ParentId);
        if (TNoxMapTreeItem* parent = MapTree->Find(item->ParentId)) parent->Modified = true;
    }
}

void TFormMapTree::LoadTree() {
    // Edits still held from the previous project must not be flushed into the new one when
    // RefillTree selects a node.
    Map->Modified = false;
    bool failed = false;
    try {
        MapTree->LoadFromProject();
    } catch (const Exception&) {
        failed = true;
    }
    TNoxMapTreeItem* root = MapTree->Find(0);
    // A failed read and a tree without item 0 end in the same message, before the view is
    // refilled.
    if (failed || !root) throw Exception(kBrokenTree);
    root->Name = ReadGameTitle(".");
    RefillTree();
}

// The disabled tree makes TreeView1Change return early while nodes come and go. The current node
// is then cleared, so that SelectCurrent is a real change, and it runs after enabling so that the
// map belonging to the node gets loaded.
void TFormMapTree::RefillTree() {
    TreeView1->setEnabled(false);
    MapTree->FillTreeView(FPort, ShowAreas);
    TreeView1->setCurrentItem(nullptr);
    TreeView1->setEnabled(true);
    MapTree->SelectCurrent(FPort);
}

void TFormMapTree::SaveAll() {
    // The loaded map's edits must be in its temporary copy, and its item marked, before the
    // project is written.
    FlushCurrentMap();
    MapTree->SaveToProject();
}

// Empties the data, the view and the loaded map together. The view is disabled while it is
// cleared, so TreeView1Change does not act and OnSelect has to be called here.
void TFormMapTree::ClearTree() {
    if (MapTree) MapTree->Clear();
    TreeView1->setEnabled(false);
    TreeView1->clear();
    TreeView1->setEnabled(true);
    if (Map) Map->Unload();
    AttachMenu(nullptr);
    if (OnSelect) OnSelect();
}

void TFormMapTree::DeleteNode(int32_t id) {
    QTreeWidgetItem* node = FindNode(id);
    if (!node) return;
    // The parent is selected while the node and its item still exist, so TreeView1Change can flush
    // and switch maps with valid data. Deleting the node then takes its subtree out of the view
    // too.
    if (QTreeWidgetItem* parent = node->parent()) TreeView1->setCurrentItem(parent);
    delete node;
}

bool TFormMapTree::IsModified() const { return (Map && Map->Modified) || (MapTree && MapTree->IsModified()); }

// Selector mode allows choosing but no dragging and no menu. Switching it off attaches no menu by
// itself; the next TreeView1Change does.
void TFormMapTree::SetSelectorMode(bool on) {
    SelectorMode = on;
    TreeView1->setDragEnabled(!on);
    TreeView1->setDragDropMode(on ? QAbstractItemView::NoDragDrop : QAbstractItemView::InternalMove);
    if (on) AttachMenu(nullptr);
}

void TFormMapTree::Generate() {
    if (Map) GenerateMap(*Map, MapTree, Palette);
}

// ------------------------------------------------------------------ selection

void TFormMapTree::TreeView1Change() {
    // Nothing is loaded while the tree is being refilled or a node is being moved, since those
    // selection changes are side effects.
    if (!ViewEnabled() || FMoving || !MapTree || !Map) return;
    QTreeWidgetItem* node = TreeView1->currentItem();
    if (!node) return;
    TBusyCursor busy;
    // Has to precede the next line: the flush finds the outgoing map through CurrentMap, and with
    // the new id the old edits would be stored under the wrong map.
    FlushCurrentMap();
    MapTree->CurrentMap = NodeItemId(node);
    TNoxMapTreeItem* item = MapTree->Find(MapTree->CurrentMap);
    if (!item || item->NodeType == ntRoot) {
        Map->Unload();
    } else {
        // Selecting an area shows the map it lies in, so area 7 under map 3 loads map 3.
        const int32_t id = item->NodeType == ntArea ? item->ParentId : item->Id;
        const TNoxMapTreeItem* mapItem = MapTree->Find(id);
        if (SourceMap && SourceMap->Id == id) {
            // The map open in the editor, with its unsaved edits; the copy itself is
            // not modified, so selecting another node never writes it anywhere.
            Map->Assign(*SourceMap);
            Map->Id = id;
            Map->SetScrollType(Map->ScrollType);
            Map->LoadChipGraphic();
            Map->LoadCharGraphics();
            Map->Modified = false;
        } else if (mapItem && mapItem->Modified) {
            // A modified item has newer data in its temporary copy than in the project.
            Map->LoadFromTemp(id);
        } else {
            Map->LoadFromProject(id);
        }
        if (item->NodeType == ntArea) {
            const TRect area{item->AreaRect.Get(0), item->AreaRect.Get(1), item->AreaRect.Get(2),
                             item->AreaRect.Get(3)};
            // The view is scrolled to the middle of the area, not to wherever the map was last
            // left.
            const TPoint scroll = AreaCentreScroll(area, ViewWidth, ViewHeight);
            item->ScrollX = scroll.X;
            item->ScrollY = scroll.Y;
        }
    }
    if (!SelectorMode)
        AttachMenu(!item || item->NodeType == ntRoot ? PopupMenu1 : item->NodeType == ntMap ? PopupMenu2 : PopupMenu3);
    UpdateMenuStates();
    // A picker must not carry its own view state back into the tree data.
    if (!SelectorMode) MapTree->ReadTreeView(FPort);
    if (OnSelect) OnSelect();
}

void TFormMapTree::TreeView1Click() {
    // A left click can open or close a branch without changing the current node, so the view is
    // read back here as well.
    if (!SelectorMode && MapTree && ViewEnabled()) MapTree->ReadTreeView(FPort);
}

// Swaps the tree's context menu and the shortcuts that go with it. The old menu's actions must be
// removed first: Del stands in both the map and the area menu, and Qt runs neither of two actions
// competing for one key. Null detaches the menu.
void TFormMapTree::AttachMenu(QMenu* menu) {
    if (FAttached)
        for (QAction* action : FAttached->actions()) TreeView1->removeAction(action);
    FAttached = menu;
    TreeView1->SetPopupMenu(menu);
    if (menu)
        for (QAction* action : menu->actions())
            if (!action->isSeparator()) TreeView1->addAction(action);
}

// A disabled action blocks its shortcut too, so this also runs when no menu is open. Regenerating
// needs a loaded map made with the generator.
void TFormMapTree::UpdateMenuStates() {
    const bool canPaste = Clipboard().Has(kMapClipboardFormat);
    FPasteRoot->setEnabled(canPaste);
    FPasteMap->setEnabled(canPaste);
    FRegenerate->setEnabled(Map && Map->GeneratorUsed);
}

void TFormMapTree::TreeView1MenuKey() {
    // The menu key needs a current node, as the commands act on the selection.
    if (SelectorMode || !FAttached || !TreeView1->currentItem()) return;
    UpdateMenuStates();
    FAttached->popup(TreeView1->mapToGlobal(QPoint(0, 0)));
}

// Returning true keeps the event from the view. For drag and drop this matters most: the tree is
// in InternalMove mode and would otherwise apply its own rules and move the node itself.
bool TFormMapTree::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TreeView1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Menu) {
        Dispatch([this] { TreeView1MenuKey(); });
        return true;
    }
    if (watched == TreeView1->viewport() && event->type() == QEvent::DragMove) {
        TreeView1DragMoveEvent(static_cast<QDragMoveEvent*>(event));
        return true;
    }
    if (watched == TreeView1->viewport() && event->type() == QEvent::Drop) {
        TreeView1DropEvent(static_cast<QDropEvent*>(event));
        return true;
    }
    return TFormNoxBase::eventFilter(watched, event);
}

// ------------------------------------------------------------------ dragging

void TFormMapTree::TreeView1DragMoveEvent(QDragMoveEvent* event) {
    QTreeWidgetItem* target = TreeView1->itemAt(event->position().toPoint());
    if (!SelectorMode && TreeView1DragOver(target)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void TFormMapTree::TreeView1DropEvent(QDropEvent* event) {
    QTreeWidgetItem* target = TreeView1->itemAt(event->position().toPoint());
    bool moved = false;
    // A drop reported with the left button still held down moves nothing.
    if (!SelectorMode && !(event->buttons() & Qt::LeftButton)) Dispatch([&] { moved = TreeView1DragDrop(target); });
    // The node was moved here: the view must not move or remove it again.
    event->setDropAction(Qt::IgnoreAction);
    if (moved) event->accept();
    else event->ignore();
}

// The same test serves the hover feedback and the drop itself, so a target shown as allowed is
// judged by the same rule on release.
bool TFormMapTree::TreeView1DragOver(QTreeWidgetItem* target) const {
    QTreeWidgetItem* node = TreeView1->currentItem();
    return MapTree && node && target && CanDropNode(*MapTree, NodeItemId(node), NodeItemId(target));
}

bool TFormMapTree::TreeView1DragDrop(QTreeWidgetItem* target) {
    if (!TreeView1DragOver(target)) return false;
    QTreeWidgetItem* node = TreeView1->currentItem();
    std::vector<std::pair<QTreeWidgetItem*, bool>> expanded;
    // The view forgets which branches are open when a node is taken out, so the state of the whole
    // subtree is recorded beforehand.
    KeepExpanded(node, expanded);
    // Taking the node out moves the selection to a neighbour; without the flag that neighbour's
    // map would be loaded for a moment.
    FMoving = true;
    QTreeWidgetItem* parent = node->parent();
    if (parent) parent->takeChild(parent->indexOfChild(node));
    else TreeView1->takeTopLevelItem(TreeView1->indexOfTopLevelItem(node));
    target->addChild(node);
    // Works only after the node is back in the tree, because an item outside a view has no
    // expanded state.
    for (auto& [n, open] : expanded) n->setExpanded(open);
    TreeView1->setCurrentItem(node);
    FMoving = false;
    if (!SelectorMode) MapTree->ReadTreeView(FPort);
    // The move changes no map data, so the root item carries the mark that the tree needs saving.
    if (TNoxMapTreeItem* root = MapTree->Find(0)) root->Modified = true;
    return true;
}

// ------------------------------------------------------------------ commands

void TFormMapTree::NewMapClick() {
    TNoxMapTreeItem* parent = SelectedItem();
    QTreeWidgetItem* parentNode = TreeView1->currentItem();
    if (!parent || parent->NodeType == ntArea) return;
    TFormEDMap dialog(Owner(), Palette);
    CenterPickerOnOwner(dialog, *Owner());
    const int32_t id = MapTree->NewId();
    // 0 is the root's id and cannot be given to a map, so the command ends with nothing added.
    if (id == 0) return;
    dialog.IsNew = true;
    dialog.MapId = id;
    dialog.TopLevel = parent->NodeType == ntRoot;
    dialog.MapName = NewMapName(id);
    // A map created under another map starts with the chip set of that parent, which is the one
    // loaded now.
    if (parent->NodeType == ntMap) dialog.ChipSet = Map->ChipSet;
    if (dialog.ShowModal() != mrOk) return;

    RepaintOwner();
    // Done while CurrentMap still names the old map; a few lines later the edits would go to the
    // new id.
    FlushCurrentMap();
    const int32_t parentId = parent->Id;
    TNoxMapTreeItem& item = MapTree->AddMap(parentId, id);
    MapTree->CurrentMap = id;
    item.NodeType = ntMap;
    WriteItemSettings(dialog, item);
    AddSelectedChild(parentNode, item.Name, id, ntMap);
    // Filled after the node is selected, since a selection can load something else into Map.
    Map->Clear();
    Map->Id = id;
    dialog.WriteToMap(*Map);
    Map->LoadChipGraphic();
    Generate();
    if (OnSelect) OnSelect();
}

void TFormMapTree::MapPropertiesClick() {
    TNoxMapTreeItem* item = SelectedItem();
    QTreeWidgetItem* node = TreeView1->currentItem();
    if (!item || item->NodeType != ntMap) return;
    TFormEDMap dialog(Owner(), Palette);
    CenterPickerOnOwner(dialog, *Owner());
    const TNoxMapTreeItem* parent = MapTree->Find(item->ParentId);
    dialog.IsNew = false;
    dialog.MapId = item->Id;
    dialog.TopLevel = !parent || parent->NodeType == ntRoot;
    ReadItemSettings(dialog, *item);
    dialog.ReadFromMap(*Map);
    if (dialog.ShowModal() != mrOk) return;

    RepaintOwner();
    node->setText(0, FromCp936(dialog.MapName));
    WriteItemSettings(dialog, *item);
    dialog.WriteToMap(*Map);
    // The new size may be smaller than the old one, so this follows the writing of the settings.
    ClipToMapSize(*Map, *MapTree);
    Map->LoadChipGraphic();
    // The changes stay in Map until the next FlushCurrentMap, which skips an unmodified map.
    Map->Modified = true;
    Generate();
    // The map view keeps its position while the changed map is announced.
    struct TKeep {
        // Held by an object, so the flag falls back even if OnSelect throws.
        bool& Flag;
        explicit TKeep(bool& flag) : Flag(flag) { Flag = true; }
        ~TKeep() { Flag = false; }
    } keep(KeepScroll);
    if (OnSelect) OnSelect();
}

void TFormMapTree::NewAreaClick() {
    TNoxMapTreeItem* parent = SelectedItem();
    QTreeWidgetItem* parentNode = TreeView1->currentItem();
    if (!parent || parent->NodeType != ntMap) return;
    const int32_t id = MapTree->NewId();
    if (id == 0) return;
    TFormEDArea dialog(Owner());
    CenterPickerOnOwner(dialog, *Owner());
    dialog.IsNew = true;
    dialog.AreaId = id;
    dialog.MapTree = MapTree;
    dialog.Map = Map;
    dialog.AreaName = NewAreaName(id);
    // A new area starts as the whole map: 20 by 15 cells give {0, 0, 20, 15}.
    dialog.AreaRect = {0, 0, Map->Width, Map->Height};
    if (dialog.ShowModal() != mrOk) return;

    RepaintOwner();
    // The area's parent map remains the right one to show, so its edits are stored but Map is not
    // cleared as it is for a new map.
    FlushCurrentMap();
    const int32_t parentId = parent->Id;
    TNoxMapTreeItem& item = MapTree->AddMap(parentId, id);
    MapTree->CurrentMap = id;
    item.NodeType = ntArea;
    item.Name = dialog.AreaName;
    const TRect& r = dialog.AreaRect;
    // The four values are stored as left, top, right, bottom, the order in which TreeView1Change
    // and AreaPropertiesClick read them.
    for (int i = 0; i < 4; ++i) item.AreaRect.Set(i, std::array<int, 4>{r.Left, r.Top, r.Right, r.Bottom}[size_t(i)]);
    item.Encounters.Assign(dialog.Encounters);
    item.Modified = true;
    AddSelectedChild(parentNode, item.Name, id, ntArea);
    if (OnSelect) OnSelect();
}

void TFormMapTree::AreaPropertiesClick() {
    TNoxMapTreeItem* item = SelectedItem();
    QTreeWidgetItem* node = TreeView1->currentItem();
    if (!item || item->NodeType != ntArea) return;
    TFormEDArea dialog(Owner());
    CenterPickerOnOwner(dialog, *Owner());
    dialog.IsNew = false;
    dialog.AreaId = item->Id;
    dialog.MapTree = MapTree;
    dialog.Map = Map;
    dialog.AreaName = item->Name;
    dialog.AreaRect = {item->AreaRect.Get(0), item->AreaRect.Get(1), item->AreaRect.Get(2), item->AreaRect.Get(3)};
    // The dialog works on its own list, so Cancel leaves the item's encounters as they were.
    dialog.Encounters.Assign(item->Encounters);
    if (dialog.ShowModal() != mrOk) return;

    node->setText(0, FromCp936(dialog.AreaName));
    item->Name = dialog.AreaName;
    const TRect& r = dialog.AreaRect;
    for (int i = 0; i < 4; ++i) item->AreaRect.Set(i, std::array<int, 4>{r.Left, r.Top, r.Right, r.Bottom}[size_t(i)]);
    item->Encounters.Assign(dialog.Encounters);
    item->Modified = true;
    if (OnSelect) OnSelect();
}

void TFormMapTree::ShiftClick() {
    TNoxMapTreeItem* item = SelectedItem();
    if (!item || item->NodeType != ntMap) return;
    TFormMapShift dialog(Owner());
    CenterPickerOnOwner(dialog, *Owner());
    dialog.MapWidth = Map->Width;
    dialog.MapHeight = Map->Height;
    if (dialog.ShowModal() != mrOk) return;

    Map->Shift(dialog.DX, dialog.DY);
    // Start positions are kept in the tree, not in the map, and have to be shifted separately to
    // stay on the same cells.
    ShiftStartPositions(MapTree->StartPositions, item->Id, Map->Width, Map->Height, dialog.DX, dialog.DY);
    // Stored at once; with the item marked, the next selection of this map reads the shifted copy
    // and not the project's.
    Map->SaveToTemp(item->Id);
    item->Modified = true;
    if (OnSelect) OnSelect();
}

void TFormMapTree::RegenerateClick() {
    TNoxMapTreeItem* item = SelectedItem();
    if (!item || item->NodeType == ntArea) return;
    Generate();
    if (OnSelect) OnSelect();
}

void TFormMapTree::DeleteClick() {
    TNoxMapTreeItem* item = SelectedItem();
    if (!item || item->NodeType == ntRoot) return;
    const int answer = ShowMessageBoxPort(
        {ApplicationTitle(), kDeleteQuestion, MB_YESNO | MB_ICONQUESTION, static_cast<QWidget*>(this)});
    if (answer != IDYES) return;
    // The id is copied because the item does not outlive DeleteMap. The view node goes first, so
    // the switch to the parent still finds the item in the tree data.
    const int32_t id = item->Id;
    DeleteNode(id);
    MapTree->DeleteMap(id);
    if (OnSelect) OnSelect();
}

void TFormMapTree::CopyClick() {
    TNoxMapTreeItem* item = SelectedItem();
    if (!item || item->NodeType != ntMap) return;
    // Taken from the loaded map, so edits not yet saved are copied too.
    CopyMapToClipboard(item->Name, *Map, *item);
    // Paste is possible from now on (also through its shortcut).
    UpdateMenuStates();
}

void TFormMapTree::PasteClick() {
    TNoxMapTreeItem* parentItem = SelectedItem();
    QTreeWidgetItem* parentNode = TreeView1->currentItem();
    // The clipboard is asked again, as its content may have changed since the menu states were
    // last set.
    if (!parentItem || parentItem->NodeType == ntArea || !Clipboard().Has(kMapClipboardFormat)) return;
    RepaintOwner();
    FlushCurrentMap();
    // The block comes from outside: it is read completely before anything is added,
    // and a block that does not read adds nothing.
    std::string name;
    TNoxMap pasted;
    TNoxMapTreeItem pastedItem;
    if (!PasteMapFromClipboard(name, pasted, pastedItem)) return;
    const int32_t id = MapTree->NewId();
    if (id == 0) return;
    const int32_t parentId = parentItem->Id;
    TNoxMapTreeItem& item = MapTree->AddMap(parentId, id);
    MapTree->CurrentMap = id;
    item.NodeType = ntMap;
    name = PastedMapName(name, id);
    AddSelectedChild(parentNode, name, id, ntMap);

    // Assign replaces the item's place in the tree with that of the copied map, so the level is
    // kept aside and the id, name and parent are set again. A map copied as 3 and pasted as 9 must
    // end up as 9 under its new parent.
    const int32_t level = item.Level;
    item.Assign(pastedItem);
    item.Id = id;
    item.Name = name;
    item.ParentId = parentId;
    item.Level = level;
    item.NodeType = ntMap; // whatever the block says, the pasted node is a map
    Map->Assign(pasted);
    Map->Id = id;
    Map->SetScrollType(Map->ScrollType);
    // The project holds no map under the new id yet, so the pasted one is stored right away and
    // its item marked; selecting it later then reads this copy.
    Map->SaveToTemp(id);
    item.Modified = true;
    Map->LoadChipGraphic();
    Map->LoadCharGraphics();
    if (OnSelect) OnSelect();
}

} // namespace zev
