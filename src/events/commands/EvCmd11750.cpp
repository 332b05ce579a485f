// Replace a map tile: on the lower or upper layer, the tile replaced and the tile that
// replaces it, each a number 0..143 of the tile picker's grid. Each group previews its
// tile as the map's chip set draws it; "设定" or a double click on a preview opens the
// tile picker on it. A damaged number or layer previews black and is written back
// unchanged unless the user picks.
#include "EvCmdDecl.h"

#include "controls/BoardImage.h"
#include "controls/Placement.h"
#include "controls/ScrollFrame.h"
#include "events/core/ReplChipRules.h"
#include "events/pickers/SelReplChip.h"
#include "platform/qt/QtText.h"

#include <QPainter>

#include <array>

namespace zev {

namespace {

using namespace bind;

enum { Layer, From, To, ValueCount };

} // namespace

class TFormEvCmd11750 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd11750(QWidget* owner);

    TScrollFrame* ScrollFrame1 = nullptr;
    TScrollFrame* ScrollFrame2 = nullptr;

    // The preview of the tile replaced (0) or of the one replacing it (1), as drawn last.
    const TCindralBoard& Preview(int which) const { return FPreviews[size_t(which)]; }

    // Runs the tile picker on the tile replaced (0) or the replacing one (1).
    void PickTile(int which);

protected:
    // Both previews follow the layer and the numbers.
    void AfterUpdate() override {
        DrawPreview(0);
        DrawPreview(1);
    }

private:
    TScrollFrame* Frame(int which) const { return which == 0 ? ScrollFrame1 : ScrollFrame2; }

    void DrawPreview(int which) {
        TCindralBoard& board = FPreviews[size_t(which)];
        board.Clear();
        DrawReplChip(Context.Map, board, 0, 0, Values[Layer], Values[which == 0 ? From : To]);
        Frame(which)->viewport()->update();
    }

    void PaintPreview(int which) {
        QPainter* canvas = Frame(which)->Canvas();
        if (canvas) canvas->drawImage(0, 0, BoardImage(FPreviews[size_t(which)]));
    }

    std::array<TCindralBoard, 2> FPreviews;
};

namespace {

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0}, // Layer
    {.Start = 0}, // From
    {.Start = 0}, // To
};
static_assert(std::size(kValues) == ValueCount);

constexpr TEvControl kControls[] = {
    // kind, name, caption, geometry, parent, {binding}
    {TKind::TabControl, "TabControl1", "", {8, 8, 546, 242}},
    {TKind::GroupBox, "GroupBox1", "种类", {8, 6, 530, 46}, "TabControl1"},
    {TKind::RadioButton, "RadioButton1", "下层元件", {16, 20, 120, 18}, "GroupBox1",
     {.Bind = Radio, .Value = Layer, .Tag = 0, .Flags = efRefresh}},
    {TKind::RadioButton, "RadioButton2", "上层元件", {272, 20, 120, 18}, "GroupBox1",
     {.Bind = Radio, .Value = Layer, .Tag = 1, .Flags = efRefresh}},
    {TKind::GroupBox, "GroupBox2", "换置的元件", {8, 58, 262, 178}, "TabControl1"},
    {TKind::ScrollFrame, "ScrollFrame1", "", {9, 16, 244, 132}, "GroupBox2"},
    {TKind::Button, "Button1", "设定", {178, 151, 75, 22}, "GroupBox2", {.Handler = &Call<&TFormEvCmd11750::PickTile, 0>}},
    {TKind::GroupBox, "GroupBox3", "换置的元件", {276, 58, 262, 178}, "TabControl1"},
    {TKind::ScrollFrame, "ScrollFrame2", "", {9, 16, 244, 132}, "GroupBox3"},
    {TKind::Button, "Button2", "设定", {178, 151, 75, 22}, "GroupBox3", {.Handler = &Call<&TFormEvCmd11750::PickTile, 1>}},
};

constexpr TEvParam kParams[] = {{0, Layer}, {1, From}, {2, To}};

constexpr TEvCmdDecl kDecl{11750, {"换置地图元件", 562, 289}, kValues, kControls, kParams, kParams};
// clang-format on

// The captions of the two tile groups, which caption the picker each opens.
constexpr const char* kTileGroups[] = {kControls[RowNamed(kControls, "GroupBox2")].Caption,
                                       kControls[RowNamed(kControls, "GroupBox3")].Caption};
constexpr int kPreviewWidth = 240, kPreviewHeight = 128;

} // namespace

TFormEvCmd11750::TFormEvCmd11750(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {
    StoreControl(RowNamed(kControls, "ScrollFrame1"), ScrollFrame1);
    StoreControl(RowNamed(kControls, "ScrollFrame2"), ScrollFrame2);
    for (int i = 0; i < 2; ++i) {
        TScrollFrame* frame = Frame(i);
        frame->HorzScrollBar().SetVisible(false);
        frame->VertScrollBar().SetVisible(false);
        frame->SetOpaque(true);
        FPreviews[size_t(i)].SetSize(kPreviewWidth, kPreviewHeight);
        connect(frame, &TScrollFrame::OnPaint, this, [this, i] { PaintPreview(i); });
        connect(frame, &TScrollFrame::OnDblClick, this, [this, i] { Dispatch([this, i] { PickTile(i); }); });
    }
}

void TFormEvCmd11750::PickTile(int which) {
    const size_t slot = which == 0 ? From : To;
    TFormSelReplChip picker(this);
    CenterPickerOnOwner(picker, *this);
    // The picker is captioned as the group it opens from.
    picker.setWindowTitle(Utf8(kTileGroups[size_t(which)]));
    picker.Map = Context.Map;
    picker.Layer = Values[Layer];
    picker.Tile = Values[slot];
    if (picker.ShowModal() != mrOk) return;
    Values[slot] = picker.Tile;
    UpdateControls();
}

std::unique_ptr<TFormEvCmdBase> NewEvCmd11750(QWidget* owner) { return std::make_unique<TFormEvCmd11750>(owner); }

} // namespace zev

#include "EvCmd11750.moc"
