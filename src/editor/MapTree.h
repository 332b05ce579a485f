#pragma once
// TFormMapTree: the project's maps and areas as a tree. Selecting a node loads its map
// into the one edited map, after the previously edited map, when modified, was written
// to its temporary copy; saving commits the copies. The commands on maps (new map and
// area, properties, regeneration, copy, paste, delete, shift) live in its context
// menus. The main window embeds one; the place picker embeds one in selector mode.
#include "ZEV_RT/TreeViewPort.h"
#include "controls/ImageListEx.h"
#include "controls/NoxBase.h"

#include <QIcon>
#include <QList>

#include <functional>
#include <vector>

class QAction;
class QDragMoveEvent;
class QDropEvent;
class QMenu;
class QTreeWidgetItem;

namespace zev {

class TChipSelector;
class TNoxMap;
class TNoxMapTree;
class TNoxMapTreeItem;
class TSmartTreeView;

// The model's view of a tree widget: nodes are the widget's items, each holding the
// id of its map tree item.
class TTreeWidgetPort : public ITreeViewPort {
public:
    explicit TTreeWidgetPort(TSmartTreeView& tree, const TImageListEx& images) : FTree(tree), FImages(images) {}
    void Clear() override;
    TNode AddNode(TNode parent, const std::string& text, int32_t itemId, int imageIndex) override;
    // Between the two the top-level nodes are built outside the widget, their subtrees
    // with them, and go in together.
    void BeginAdding() override;
    void EndAdding() override;
    std::vector<TNode> Nodes() const override;
    TNode ParentOf(TNode node) const override;
    int DepthOf(TNode node) const override;
    int32_t ItemIdOf(TNode node) const override;
    bool IsExpanded(TNode node) const override;
    void SetExpanded(TNode node, bool expanded) override;
    void Select(TNode node) override;

private:
    TSmartTreeView& FTree;
    const TImageListEx& FImages;
    bool FAdding = false;
    QList<QTreeWidgetItem*> FPending; // top-level nodes built while adding
    // The icon of each picture of the image list, made once and shared by the nodes.
    std::vector<QIcon> FIcons;
    const QIcon& Icon(int index);
};

// The item id a node of the tree shows.
int32_t NodeItemId(const QTreeWidgetItem* node);

class TFormMapTree : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormMapTree(QWidget* owner = nullptr);
    ~TFormMapTree() override;

    TNoxMapTree* MapTree = nullptr;
    TNoxMap* Map = nullptr;
    TNoxMap* SourceMap = nullptr;
    int ViewWidth = 0;
    int ViewHeight = 0;
    bool ShowAreas = true;
    bool KeepScroll = false;
    bool SelectorMode = false;
    std::function<void()> OnSelect;
    // Given by whoever embeds the tree: the window the dialogs of the commands belong
    // to and are centred on (this form's window when none), and the chip palette the
    // builder's tiles are read through (none: the tiles are read all the same).
    QWidget* OwnerWindow = nullptr;
    TChipSelector* Palette = nullptr;

    TSmartTreeView* TreeView1 = nullptr;
    TImageListEx ImageList1{16, 16};
    QMenu* PopupMenu1 = nullptr; // root
    QMenu* PopupMenu2 = nullptr; // map
    QMenu* PopupMenu3 = nullptr; // area

    void FlushCurrentMap();
    void LoadTree();
    void RefillTree();
    void SaveAll();
    void ClearTree();
    void DeleteNode(int32_t id);
    bool IsModified() const;
    void SetSelectorMode(bool on);
    void Generate();

    // The tree view's handlers.
    void TreeView1Change();
    void TreeView1Click();
    // The context menu of the selected node at the view's top-left corner.
    void TreeView1MenuKey();
    // The view's drag-move and drop events: our drop rule decides, and a drop moves the
    // node itself.
    void TreeView1DragMoveEvent(QDragMoveEvent* event);
    void TreeView1DropEvent(QDropEvent* event);
    // The drop of the dragged node on the target node (null: none); answers whether it moved.
    bool TreeView1DragOver(QTreeWidgetItem* target) const;
    bool TreeView1DragDrop(QTreeWidgetItem* target);
    // The enabled states of the menu items.
    void UpdateMenuStates();

    // The commands of the menus.
    void NewMapClick();
    void MapPropertiesClick();
    void NewAreaClick();
    void AreaPropertiesClick();
    void RegenerateClick();
    void DeleteClick();
    void CopyClick();
    void PasteClick();
    void ShiftClick();

    QTreeWidgetItem* FindNode(int32_t id) const;
    ITreeViewPort& Port() { return FPort; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* Owner() const;
    TNoxMapTreeItem* SelectedItem() const;
    QTreeWidgetItem* AddChildNode(QTreeWidgetItem* parent, const std::string& name, int32_t id, int image);
    // A new node under the selected one: added, selected (its map loaded) and shown.
    QTreeWidgetItem* AddSelectedChild(QTreeWidgetItem* parent, const std::string& name, int32_t id, int image);
    // The main window repaints before a command's work.
    void RepaintOwner();
    void AttachMenu(QMenu* menu);
    bool ViewEnabled() const;

    TTreeWidgetPort FPort;
    QAction* FPasteRoot = nullptr;
    QAction* FPasteMap = nullptr;
    QAction* FRegenerate = nullptr;
    QMenu* FAttached = nullptr;
    bool FMoving = false;
};

} // namespace zev
