/*
 * Lets the user choose the target of a move: a map in the tree, a cell on it and the direction to
 * face afterwards. The tree and the cell view work on one shared ViewMap and on the caller's
 * MapTree, whose CurrentMap is borrowed while the dialog is open: FormShow saves it and FormHide
 * puts it back. A choice in the tree runs PlaceMapChanged, which sets MapId and MapName and
 * reloads the view; a change of the cell runs UpdateOk. MapId, MapName and Facing follow the
 * clicks at once, while CellX and CellY are written only on OK.
 */
#include "editor/MapSetPlace.h"

#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "controls/AlignLayout.h"
#include "controls/FormBuilder.h"
#include "controls/MenuButton.h"
#include "controls/SharedImages.h"
#include "controls/SmartTree.h"
#include "editor/MapPosSetter.h"
#include "editor/MapTree.h"
#include "platform/qt/QtText.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace zev {

TFormMapSetPlace::TFormMapSetPlace(QWidget* owner) : TFormNoxBase(owner), ViewMap(std::make_unique<TNoxMap>()) {
    using F = TFormMapSetPlace;
    QWidget* panel4 = nullptr; // the tree's pane
    // clang-format off
    BuildForm<F>(*this, {"移动场所", 556, 301}, {
        // kind               name             caption           left top   w    h  flags                 handler                parent
        {TKind::Panel,        "Panel1",        "",                 0, 226, 556,  75, cfAlignBottom},
        {TKind::Panel,        Stored("Panel4", panel4), "",                 0,   0, 214, 226, cfAlignLeft},
        {TKind::Panel,        "Panel5",        "",               214,   0,   2, 226, cfAlignLeft},
        {TKind::Panel,        "Panel2",        "",                 0,   0, 262,  75, 0,                    nullptr,               "Panel1"},
        {TKind::Label,        Stored("Label1", &F::Label1), "",                 8,  12, 250,  16, 0,                    nullptr,               "Panel2"},
        {TKind::SpeedDivider, "SpeedDivider1", "",                 8,  38,   6,  24, 0,                    nullptr,               "Panel2"},
        {TKind::MenuButton,   Stored("MenuButton1", &F::MenuButton1), "",                16,  38,  24,  24, 0,                    &F::MenuButton1Click,  "Panel2"},
        {TKind::MenuButton,   Stored("MenuButton2", &F::MenuButton2), "",                40,  38,  24,  24, 0,                    &F::MenuButton2Click,  "Panel2"},
        {TKind::MenuButton,   Stored("MenuButton3", &F::MenuButton3), "",                64,  38,  24,  24, 0,                    &F::MenuButton3Click,  "Panel2"},
        {TKind::SpeedDivider, "SpeedDivider2", "",                90,  38,   6,  24, 0,                    nullptr,               "Panel2"},
        {TKind::GroupBox,     "GroupBox1",     "移动后指定面向", 264,   4, 196,  66, 0,                    nullptr,               "Panel1"},
        {TKind::RadioButton,  Stored("RadioButton1", &F::RadioButtons, 0), "不指定",          10,  18,  60,  18, 0,                    &F::RadioButton1Click, "GroupBox1"},
        {TKind::RadioButton,  Stored("RadioButton2", &F::RadioButtons, 1), "向上",            74,  18,  54,  18, 0,                    &F::RadioButton1Click, "GroupBox1"},
        {TKind::RadioButton,  Stored("RadioButton3", &F::RadioButtons, 2), "向右",           132,  18,  54,  18, 0,                    &F::RadioButton1Click, "GroupBox1"},
        {TKind::RadioButton,  Stored("RadioButton4", &F::RadioButtons, 3), "向下",            74,  42,  54,  18, 0,                    &F::RadioButton1Click, "GroupBox1"},
        {TKind::RadioButton,  Stored("RadioButton5", &F::RadioButtons, 4), "向左",           132,  42,  54,  18, 0,                    &F::RadioButton1Click, "GroupBox1"},
        {TKind::Panel,        "Panel3",        "",               466,   0,  90,  75, cfAlignRight,         nullptr,               "Panel1"},
        {TKind::Button,       Stored("ButtonOk", &F::ButtonOk), "确定(&O)",         7,   8,  75,  25, cfDefault | cfModalOk, &F::ButtonOkClick,    "Panel3"},
        {TKind::Button,       "ButtonCancel",  "取消",              7,  41,  75,  25, cfCancel | cfModalCancel, nullptr,          "Panel3"},
    });
    // clang-format on
    TMenuButton* zoom[3] = {MenuButton1, MenuButton2, MenuButton3};
    for (int i = 0; i < 3; ++i) {
        // Tags 1 to 3 stand for 32, 16 and 8 pixels per cell in MenuButtonClick, and the pictures
        // are 10 to 12.
        zoom[i]->setProperty("Tag", i + 1);
        zoom[i]->SetImages(SharedImageList());
        zoom[i]->SetImageIndex(10 + i);
    }
    MenuButton2->SetDown(true);
    // The tags are the values of Facing: 0 leaves it unset, 1 is up, 2 right, 3 down and 4 left,
    // in the order the buttons are stored.
    for (int i = 0; i < 5; ++i) RadioButtons[i]->setProperty("Tag", i);
    // No map until the tree loads one: nothing to draw before that.
    ViewMap->Unload();

    PosSetter = new TFormMapPosSetter(this);
    AlignIn(this, PosSetter, TAlign::alClient);
    PosSetter->show();
    TreeForm = new TFormMapTree(panel4);
    AlignIn(panel4, TreeForm, TAlign::alClient);
    TreeForm->show();
}

// Defined here, where TNoxMap is a complete type, as deleting ViewMap requires.
TFormMapSetPlace::~TFormMapSetPlace() = default;

void TFormMapSetPlace::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    Dispatch([this] { FormShow(); });
}

void TFormMapSetPlace::hideEvent(QHideEvent* event) {
    TFormNoxBase::hideEvent(event);
    Dispatch([this] { FormHide(); });
}

// Keeps the user from choosing another map. The tree is disabled and its background takes the
// button colour to show it; unlocking gives it the form's normal base colour again.
void TFormMapSetPlace::SetMapLocked(bool locked) {
    MapLocked = locked;
    TreeForm->setEnabled(!locked);
    QPalette colours = TreeForm->TreeView1->palette();
    colours.setColor(QPalette::Base, palette().color(locked ? QPalette::Button : QPalette::Base));
    TreeForm->TreeView1->setPalette(colours);
}

void TFormMapSetPlace::FormShow() {
    if (!MapTree) return;
    // Saved before the lines below change it, since FormHide restores this value.
    SavedCurrentMap = MapTree->CurrentMap;
    // Picks the map to open on. A known MapId is used directly. With MapId 0 the tree's current
    // map stays, but an area gives way to its parent: if area 12 under map 5 is current, the
    // dialog opens on 5. An id that is not in the tree leaves the current map alone.
    if (MapId > 0 && MapTree->Find(MapId)) {
        MapTree->CurrentMap = MapId;
    } else if (MapId == 0) {
        if (const TNoxMapTreeItem* current = MapTree->Find(MapTree->CurrentMap); current && current->NodeType == ntArea)
            MapTree->CurrentMap = current->ParentId;
    }

    TMapPosSetter& setter = PosSetter->Setter();
    setter.MapTree = MapTree;
    setter.Map = ViewMap.get();
    setter.OnChange = [this] { UpdateOk(); };
    setter.OnDblClick = [this] { ConfirmByDoubleClick(); };
    setter.SetCellSize(16);
    setter.Host().FocusFrame();

    // Scrolls the starting map so that the given cell is in sight; a negative CellX means there is
    // no cell to show. The position is counted at 32 pixels per cell, with a margin to the left
    // and above: cell 20,10 gives 20 * 32 - 160 = 480 and 10 * 32 - 120 = 200.
    if (MapTree->CurrentMap == MapId && CellX >= 0)
        if (TNoxMapTreeItem* node = MapTree->Find(MapTree->CurrentMap)) {
            // The cell may come from a damaged line: it is kept on the largest map
            // there can be, so the stored position is one a map view can have.
            node->ScrollX = std::clamp(CellX, 0, MapMaxWidth - 1) * 32 - 160;
            node->ScrollY = std::clamp(CellY, 0, MapMaxHeight - 1) * 32 - 120;
        }

    TreeForm->SetSelectorMode(true);
    TreeForm->ShowAreas = AllowAreas;
    TreeForm->MapTree = MapTree;
    TreeForm->Map = ViewMap.get();
    TreeForm->SourceMap = EditedMap;
    TreeForm->OnSelect = [this] { PlaceMapChanged(); };
    // Runs after the mode, the maps and OnSelect are set, so that a selection made during the
    // refill already finds its handler and its data.
    TreeForm->RefillTree();

    // The cell is set after the refill, because a selection in the tree reloads the setter through
    // PlaceMapChanged.
    setter.SetCell({CellX, CellY});
    UpdateOk();
    // A Facing outside 0 to 4 matches no tag, and the buttons then stay as they are.
    for (QRadioButton* radio : RadioButtons)
        if (radio->property("Tag").toInt() == Facing) {
            TUpdating updating(*this);
            radio->setChecked(true);
        }
}

// Runs however the dialog was closed, so the rest of the program gets its current map back after
// OK as well as after Cancel.
void TFormMapSetPlace::FormHide() {
    if (MapTree) MapTree->CurrentMap = SavedCurrentMap;
}

// Turns the tree's current node into the target. The root gives 0 and no name. An area counts as
// itself only with AllowAreas; otherwise its parent is taken, so area 12 under map 5 gives MapId
// 5. If the node is not found, the old target is kept, but the view is reloaded all the same.
void TFormMapSetPlace::PlaceMapChanged() {
    if (const TNoxMapTreeItem* node = MapTree ? MapTree->Find(MapTree->CurrentMap) : nullptr) {
        if (node->NodeType == ntRoot) {
            MapId = 0;
            MapName.clear();
        } else if (AllowAreas || node->NodeType == ntMap) {
            MapId = node->Id;
            MapName = node->Name;
        } else {
            const TNoxMapTreeItem* parent = MapTree->Find(node->ParentId);
            MapId = node->ParentId;
            // The parent may be missing from the tree; its id is kept and the name left empty.
            MapName = parent ? parent->Name : std::string();
        }
    }
    PosSetter->Setter().Reload();
}

void TFormMapSetPlace::UpdateOk() {
    UpdateLabel();
    // A chosen cell is enough for OK. Without one, OK needs a real map and a caller that does not
    // insist on a cell.
    ButtonOk->setEnabled((!NeedCell && MapId > 0) || PosSetter->Setter().HasCell());
}

void TFormMapSetPlace::UpdateLabel() {
    const TMapPosSetter& setter = PosSetter->Setter();
    char head[64];
    if (setter.HasCell()) {
        // Numbers are padded with zeros: map 7 named Town with cell 3,12 reads "0007:Town
        // (003,012)". Only the numbers go through the fixed buffers; the name is joined as a
        // string, so its length does not matter.
        std::snprintf(head, sizeof head, "%.4d:", int(MapId));
        char tail[64];
        std::snprintf(tail, sizeof tail, " (%.3d,%.3d)", setter.Cell.X, setter.Cell.Y);
        Label1->setText(FromCp936(head + MapName + tail));
    } else if (MapId > 0) {
        std::snprintf(head, sizeof head, "%.4d:", int(MapId));
        Label1->setText(FromCp936(head + MapName));
    } else {
        Label1->clear();
    }
}

void TFormMapSetPlace::ConfirmByDoubleClick() {
    // Goes through the button so that ButtonOkClick stores the cell and the dialog closes just as
    // with a normal click.
    if (PosSetter->Setter().HasCell()) ButtonOk->click();
}

void TFormMapSetPlace::ButtonOkClick() {
    const TPoint cell = PosSetter->Setter().Cell;
    CellX = cell.X;
    CellY = cell.Y;
}

void TFormMapSetPlace::MenuButtonClick(int tag) {
    THostBusyCursor busy(PosSetter->Setter().Host());
    // The same sizes as the buttons' tags; any tag other than 1 or 2 gives 8.
    PosSetter->Setter().SetCellSize(tag == 1 ? 32 : tag == 2 ? 16 : 8);
    for (TMenuButton* button : {MenuButton1, MenuButton2, MenuButton3})
        button->SetDown(button->property("Tag").toInt() == tag);
}

void TFormMapSetPlace::RadioButton1Click() {
    // The five buttons share this handler, so it looks for the one that is checked instead of
    // being told which was clicked.
    for (QRadioButton* radio : RadioButtons)
        if (radio->isChecked()) Facing = radio->property("Tag").toInt();
}

} // namespace zev
