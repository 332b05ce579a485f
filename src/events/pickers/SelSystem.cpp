/*
 * Adds background and font options to the system picture picker, and turns the same form into the
 * picker of a second graphic when SecondGraphic is not 0. The rows are bound to the form's integer
 * fields through FStore, so no click handlers are needed here. The fields must be set before the
 * form is shown, because OpeningPane reads the mode from them.
 */
#include "SelSystem.h"

namespace zev {

namespace {

// The second-graphic mode: its own caption, folder, sheet and preview.
const TPictureMember kSecondGraphicMember{
    "TFormSelSystem", "系统2图片", "System2", 80, 112, false, false, 80, 112, TPicturePaint::FullSize};

// The step is the height plus a gap of 8; three groups need 2 x 52 + 44 = 148 pixels.
constexpr int kGroupWidth = 164, kGroupHeight = 44, kGroupStep = 52;

// The values the rows show, fields of the picker.
enum TValue { vBackground, vFont, vSecondGraphic };

// Below the preview; the options' groups are out of view in the second-graphic mode.
// clang-format off
constexpr TRow<TFormSelSystem> kRows[] = {
    {TKind::GroupBox,    "GroupBox1",    "背景",     {0,  0,              kGroupWidth, kGroupHeight}, nullptr,     {.Enabled = When(vSecondGraphic, 0), .Flags = efHidden}},
    {TKind::RadioButton, "RadioButton1", "放大显示", {10, 18, 72, 18},                              "GroupBox1", {.Bind = bind::Radio, .Value = vBackground, .Tag = 0}},
    {TKind::RadioButton, "RadioButton2", "并列显示", {86, 18, 72, 18},                              "GroupBox1", {.Bind = bind::Radio, .Value = vBackground, .Tag = 1}},
    {TKind::GroupBox,    "GroupBox2",    "字型",     {0,  kGroupStep,     kGroupWidth, kGroupHeight}, nullptr,     {.Enabled = When(vSecondGraphic, 0), .Flags = efHidden}},
    {TKind::RadioButton, "RadioButton3", "宋体",     {10, 18, 72, 18},                              "GroupBox2", {.Bind = bind::Radio, .Value = vFont, .Tag = 0}},
    {TKind::RadioButton, "RadioButton4", "Kvel系统", {86, 18, 72, 18},                              "GroupBox2", {.Bind = bind::Radio, .Value = vFont, .Tag = 1}},
    {TKind::GroupBox,    "GroupBox3",    "",         {0,  2 * kGroupStep, kGroupWidth, kGroupHeight}, nullptr,     {.Enabled = When(vSecondGraphic, 0), .Flags = efHidden}},
};
// clang-format on

TValueAccess FieldAccess(int& field) {
    // Both functions hold a reference to the field, so it must live as long as the store uses
    // them.
    return {.Int = {[&field] { return int32_t(field); }, [&field](int32_t v) { field = v; }}};
}

} // namespace

TFormSelSystem::TFormSelSystem(QWidget* owner) : TFormSelPictureBase(owner, PictureMember("TFormSelSystem")) {
    // The order must be that of TValue, whose constants the rows use to name these values.
    FStore.SetValues({FieldAccess(BackgroundMode), FieldAccess(FontKind), FieldAccess(SecondGraphic)});
    FStore.Build(*this, std::span<const TRow<TFormSelSystem>>(kRows),
                 [this](const std::vector<TRowSpec>& rows) { BuildPicker(rows, 2 * kGroupStep + kGroupHeight); });
    FStore.StoreControl(RowNamed(kRows, "GroupBox1"), GroupBox1);
    FStore.StoreControl(RowNamed(kRows, "GroupBox2"), GroupBox2);
    FStore.StoreControl(RowNamed(kRows, "GroupBox3"), GroupBox3);
}

TPicturePane& TFormSelSystem::OpeningPane() {
    // Comes before the listing, which needs the new folder. The taller preview's frame reaches
    // down to y = 8 + 116 = 124, past the y = 100 where the groups start, so they cannot share the
    // form in this mode.
    if (SecondGraphic != 0) UseMember(kSecondGraphicMember);
    FStore.ShowAll();
    return Pane1;
}

} // namespace zev
