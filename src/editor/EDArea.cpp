/*
 * Edits one area in a modal dialog that works on its own public fields. The caller sets the area's
 * values, the map and the tree before showing it, and FormShow copies them into the controls. Name
 * changes go to AreaName as the edit changes, the rectangle changes when its own dialog is
 * accepted, and the encounter list works on the form's Encounters directly. The caller has to look
 * at the modal result, because a cancelled dialog may still have changed these fields.
 */
#include "editor/EDArea.h"

#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/FormBuilder.h"
#include "editor/EncounterList.h"
#include "editor/MapSetArea.h"
#include "editor/core/AreaMaker.h"
#include "platform/qt/Help.h"
#include "platform/qt/QtText.h"

#include <QShowEvent>

#include <cstdio>

namespace zev {

namespace {
constexpr int kHelpTopic = 190;
constexpr int kNameBytes = 24;
// The encounter dialog opens at this offset from the dialog's client origin.
constexpr QPoint kEncounterDialogOffset{164, 8};

// Puts a node's stored view position back when it leaves scope.
class TKeepScroll {
public:
    // Takes the position at construction and writes it back in the destructor, so early returns
    // are covered too. A null node makes both steps do nothing; a real node must outlive this
    // object.
    explicit TKeepScroll(TNoxMapTreeItem* node)
        : FNode(node), FX(node ? node->ScrollX : 0), FY(node ? node->ScrollY : 0) {}
    ~TKeepScroll() {
        if (!FNode) return;
        FNode->ScrollX = FX;
        FNode->ScrollY = FY;
    }
    TKeepScroll(const TKeepScroll&) = delete;
    TKeepScroll& operator=(const TKeepScroll&) = delete;

private:
    TNoxMapTreeItem* FNode;
    int32_t FX, FY;
};
} // namespace

TFormEDArea::TFormEDArea(QWidget* owner) : TFormNoxBase(owner) {
    using F = TFormEDArea;
    QWidget* group3 = nullptr;
    // clang-format off
    BuildForm<F>(*this, {"设定区域属性", 377, 241}, {
        // kind            name            caption     left top  w    h  flags                    handler              parent
        {TKind::GroupBox, "GroupBox1",    "名称",      187,   8, 182,  49},
        {TKind::Edit,     Stored("OverEdit1", &F::OverEdit1), "",           10,  18, 162,  20, 0,                     &F::OverEdit1Change, "GroupBox1"},
        {TKind::GroupBox, "GroupBox2",    "地区位置",  187,  64, 182,  49},
        {TKind::DashBox,  Stored("DashBox1", &F::DashBox1), "",           10,  18, 162,  21, 0,                     &F::DashBox1Click,   "GroupBox2"},
        {TKind::GroupBox, Stored("GroupBox3", group3), "战斗遭遇",    8,   8, 171, 192},
        {TKind::Button,   "ButtonOk",     "确定(&O)",  134, 208,  75,  25, cfDefault | cfModalOk},
        {TKind::Button,   "ButtonCancel", "取消",      214, 208,  75,  25, cfCancel | cfModalCancel},
        {TKind::Button,   "ButtonHelp",   "帮助(&H)",  294, 208,  75,  25, 0,                     &F::ButtonHelpClick},
    });
    // clang-format on
    OverEdit1->SetMaxLength(kNameBytes);
    ListView1 = new TEncounterList(group3, kEncounterDialogOffset);
    ListView1->setGeometry(8, 18, 155, 166);
    // The list gets a pointer to the form's member, so nothing has to be copied back when the
    // dialog closes.
    ListView1->Encounters = &Encounters;
    ListView1->MenuDelete->setText(QStringLiteral("删除(&D)"));
    setTabOrder(DashBox1, ListView1);
}

TFormEDArea::~TFormEDArea() = default;

void TFormEDArea::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    // Qt marks show events from the window system as spontaneous, for example when a minimised
    // window returns; the controls are not refilled then.
    if (!event->spontaneous()) Dispatch([this] { FormShow(); });
}

void TFormEDArea::FormShow() {
    char caption[64];
    // The precision pads the number with zeros: 7 becomes 0007.
    std::snprintf(caption, sizeof caption, "%s - ID:%.4d", IsNew ? "建立区域" : "设定区域", AreaId);
    setWindowTitle(Utf8(caption));
    TUpdating updating(*this);
    OverEdit1->SetText(FromCp936(AreaName));
    DashBox1->SetText(FromCp936(AreaRectText(AreaRect)));
    ListView1->Fill();
}

void TFormEDArea::OverEdit1Change() { AreaName = ToCp936(OverEdit1->text()); }

void TFormEDArea::DashBox1Click() {
    TKeepScroll keep(MapTree && MapTree->Count() > 0 ? MapTree->Find(MapTree->CurrentMap) : nullptr);
    TFormMapSetArea dialog(this);
    dialog.MapTree = MapTree;
    dialog.Map = Map;
    dialog.AreaRect = AreaRect;
    // Cancelling keeps the old rectangle, and the stored view position is still put back on this
    // way out.
    if (dialog.ShowModal() != mrOk) return;
    AreaRect = dialog.AreaRect;
    DashBox1->SetText(FromCp936(AreaRectText(AreaRect)));
}

void TFormEDArea::ButtonHelpClick() { ShowHelp(kHelpTopic); }

} // namespace zev
