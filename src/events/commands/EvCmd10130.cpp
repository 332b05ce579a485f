// Face graphic: the face shown beside the following messages, its side and whether
// it is mirrored. The face is chosen in the face picker and previewed twice its size.
#include "EvCmdAppearance.h"

#include "ZEV_RT/RuntimeData.h"
#include "controls/Placement.h"
#include "controls/ScrollFrame.h"
#include "events/commands/AppearancePreview.h"

#include <optional>

namespace zev {

namespace {

using namespace bind;

enum { FaceIndex, Side, Flip, ValueCount };

constexpr int kPreviewSize = TFacePreview::kSize;

} // namespace

class TFormEvCmd10130 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd10130(QWidget* owner);

    TScrollFrame* ScrollFrame1 = nullptr;
    // The face as loaded (mirrored when flipped), drawn twice its size.
    std::optional<TFacePreview> Preview;

    // Opens the face picker at the current face; its OK takes the file and the index.
    void OpenPicker() {
        if (PickFace(*this, FaceIndex)) UpdateControls();
    }

    void Clear() {
        Text.clear();
        Values[FaceIndex] = 0;
        UpdateControls();
    }

protected:
    // Every refresh of the controls rebuilds the preview from the values.
    void AfterUpdate() override { Preview->Load(Text, Values[FaceIndex], Values[Flip] != 0); }
};

namespace {

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0}, // FaceIndex
    {.Start = 0}, // Side
    {.Start = 0}, // Flip
};
static_assert(std::size(kValues) == ValueCount);

constexpr TEvControl kControls[] = {
    // kind, name, caption, geometry, parent, {binding}
    {TKind::TabControl, "TabControl1", "", {8, 8, 313, 134}},
    {TKind::GroupBox, "GroupBox1", "脸部图片", {8, 6, 185, 120}, "TabControl1"},
    {TKind::ScrollFrame, "ScrollFrame1", "", {12, 18, kPreviewSize + 4, kPreviewSize + 4}, "GroupBox1"},
    {TKind::Button, "BitBtn1", "设定", {120, 18, 57, 25}, "GroupBox1", {.Handler = &Call<&TFormEvCmd10130::OpenPicker>}},
    {TKind::Button, "Button2", "消除", {120, 49, 57, 25}, "GroupBox1", {.Handler = &Call<&TFormEvCmd10130::Clear>}},
    {TKind::GroupBox, "GroupBox2", "显示位置", {201, 6, 104, 66}, "TabControl1"},
    {TKind::RadioButton, "RadioButton1", "视窗左边", {10, 18, 88, 18}, "GroupBox2", {.Bind = Radio, .Value = Side}},
    {TKind::RadioButton, "RadioButton2", "视窗右边", {10, 40, 88, 18}, "GroupBox2",
     {.Bind = Radio, .Value = Side, .Tag = 1}},
    {TKind::GroupBox, "GroupBox3", "选项", {201, 78, 104, 48}, "TabControl1"},
    {TKind::CheckBox, "CheckBox1", "左右反转", {10, 20, 88, 18}, "GroupBox3",
     {.Bind = Check, .Value = Flip, .Flags = efRefresh}},
};

constexpr TEvParam kParams[] = {{0, FaceIndex}, {1, Side}, {2, Flip}};

constexpr TEvCmdDecl kDecl{10130, {"设定脸部图片", 329, 183}, kValues, kControls, kParams, kParams,
                           {"FaceFile", ""}};
// clang-format on

} // namespace

TFormEvCmd10130::TFormEvCmd10130(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {
    StoreControl(RowNamed(kControls, "ScrollFrame1"), ScrollFrame1);
    Preview.emplace(*this, *ScrollFrame1, [this] { OpenPicker(); });
}

std::unique_ptr<TFormEvCmdBase> NewEvCmd10130(QWidget* owner) { return std::make_unique<TFormEvCmd10130>(owner); }

} // namespace zev

#include "EvCmd10130.moc"
