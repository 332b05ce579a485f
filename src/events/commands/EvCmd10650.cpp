// Change a vehicle's graphic: the small ship, the large ship or the airship, and the
// character set and character it is drawn with, previewed sailing round.
#include "EvCmdAppearance.h"
#include "EvCmdPickerFields.h"

#include "controls/Placement.h"
#include "controls/ScrollFrame.h"
#include "events/commands/AppearancePreview.h"
#include "events/pickers/SelChar.h"

#include "ZEV_RT/ND_System.h"

#include <optional>

namespace zev {

namespace {

using namespace bind;

enum { Vehicle, CharIndex, ValueCount };

// The picker's file and character are the working text and CharIndex.
constexpr TPickerFields<TFormSelChar, 1> kCharFields{&TFormSelChar::FileName,
                                                     {{{&TFormSelChar::CharIndex, CharIndex}}}};

} // namespace

class TFormEvCmd10650 final : public TFormEvCmdAppearance {
    Q_OBJECT
public:
    explicit TFormEvCmd10650(QWidget* owner);

    TScrollFrame* ScrollFrame1 = nullptr;
    std::optional<TWalkPreview> Preview;

    // "设定": the character picker, owned by the dialog's owner (the palette) and
    // centred on it; its OK takes file and character and reloads the block, the
    // vehicle sailing on from where it was.
    void OpenPicker() {
        QWidget* owner = parentWidget() ? parentWidget() : this;
        TFormSelChar picker(owner);
        CenterPickerOnOwner(picker, *owner);
        if (!RunPicker(picker, *this, kCharFields)) return;
        ReloadPreview();
    }
    void PaintPreview() override { Preview->Paint(Tick); }

protected:
    bool LoadTarget() override {
        const TVehicleGraphic graphic = VehicleGraphic(DBSystem(), Values[Vehicle]);
        if (!graphic.Name) return false;
        Text = *graphic.Name;
        Values[CharIndex] = *graphic.Index;
        return true;
    }
    void ReloadPreview() override {
        Preview->Load(Text, Values[CharIndex]);
        PaintPreview();
    }
};

namespace {

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0},                // Vehicle
    {.Start = 0, .Kept = false}, // CharIndex
};
static_assert(std::size(kValues) == ValueCount);

constexpr TEvControl kControls[] = {
    {TKind::GroupBox, "GroupBox1", "选项", {8, 8, 105, 88}},
    {TKind::RadioButton, "RadioButton1", "小型船", {12, 18, 85, 18}, "GroupBox1",
     {.Bind = Radio, .Value = Vehicle, .Tag = 0, .Handler = ChooseAppearanceTarget}},
    {TKind::RadioButton, "RadioButton2", "大型船", {12, 42, 85, 18}, "GroupBox1",
     {.Bind = Radio, .Value = Vehicle, .Tag = 1, .Handler = ChooseAppearanceTarget}},
    {TKind::RadioButton, "RadioButton3", "飞行船", {12, 66, 85, 18}, "GroupBox1",
     {.Bind = Radio, .Value = Vehicle, .Tag = 2, .Handler = ChooseAppearanceTarget}},
    {TKind::GroupBox, "GroupBox2", "步行图", {121, 8, 152, 88}},
    {TKind::ScrollFrame, "ScrollFrame1", "", {8, 16, 68, 68}, "GroupBox2"},
    {TKind::Button, "Button1", "设定", {84, 16, 60, 25}, "GroupBox2", {.Handler = &Call<&TFormEvCmd10650::OpenPicker>}},
};

constexpr TEvParam kParams[] = {{0, Vehicle}, {1, CharIndex}};

constexpr TEvCmdDecl kDecl{10650, {"变更交通工具图", 281, 137, "确定(&O)"}, kValues, kControls, kParams, kParams,
                           {"CharName", "", nullptr, false}};
// clang-format on

} // namespace

TFormEvCmd10650::TFormEvCmd10650(QWidget* owner) : TFormEvCmdAppearance(owner, kDecl) {
    StoreControl(RowNamed(kControls, "ScrollFrame1"), ScrollFrame1);
    Preview.emplace(*this, *ScrollFrame1, kVehicleWalkShape, [this] { OpenPicker(); });
    StartTimer(266);
}

std::unique_ptr<TFormEvCmdBase> NewEvCmd10650(QWidget* owner) { return std::make_unique<TFormEvCmd10650>(owner); }

} // namespace zev

#include "EvCmd10650.moc"
