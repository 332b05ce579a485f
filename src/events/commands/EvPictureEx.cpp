/*
 * Edits a picture's tone and its special effect, either rotation or waves, with a strength for
 * each. The form's own fields hold the values, and FStore reaches them through accessors that the
 * rows name by index. A slider and a dial edit share each number, while two check boxes share the
 * one effect field. A change reported by FStore redraws the colour bars into FSample, and the
 * scroll frame's paint handler copies that picture to the screen.
 */
#include "EvPictureEx.h"

#include "controls/BoardImage.h"
#include "controls/DialEdits.h"
#include "controls/ScrollFrame.h"
#include "controls/Slider.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

namespace zev {

namespace {

// The groups are 385 wide with 8 on either side, 8 + 385 + 8 = 401; the buttons end at 280 + 25 =
// 305, which leaves 8 below them.
constexpr int kClientWidth = 401, kClientHeight = 313;
// The sample: eight bars of 45 x 16.
constexpr int kSampleWidth = TColorBar::BarCount * TColorBar::BarWidth, kSampleHeight = TColorBar::BarHeight;

// The dialog's values: the four tones, the two strengths, the effect and the effect
// as the two boxes show it (ticked while it is theirs; ticking sets it, unticking
// clears it).
enum TValue { vRed, vGreen, vBlue, vSaturation, vSpeed, vStrength, vEffect, vRotation, vWave };

using F = TFormEvPictureEx;

// Each row: its slider paired with its dial edit on one value; the tone rows' sliders
// step by ten per cent. The rows of an effect are on while it is chosen, still
// showing their values.
constexpr unsigned kPlain = efPlainEnable;
// The numbers 1 for rotation and 2 for waves must match those given to EffectBox in the
// constructor, or a ticked box would enable the wrong row.
constexpr TWhen kRotating = When(vEffect, 1);
constexpr TWhen kWaving = When(vEffect, 2);
// clang-format off
constexpr TRow<F> kRows[] = {
    {TKind::GroupBox,    "GroupBox1",    "色调",      {  8,   8, 385, 136}},
    {TKind::Label,       "Label1",       "红色(R)",   { 12,  22,  56,  14}, "GroupBox1"},
    {TKind::Slider,      "Slider1",      "0..20,1",   { 72,  18, 200,  22}, "GroupBox1", {.Bind = bind::Slider, .Value = vRed, .Tag = 10, .Flags = kPlain}},
    {TKind::DialEdit,    "DialEdit1",    "0..200,10", {280,  19,  73,  20}, "GroupBox1", {.Bind = bind::Dial, .Value = vRed, .Flags = kPlain}},
    {TKind::Label,       "Label5",       "%",         {358,  22,  16,  14}, "GroupBox1"},
    {TKind::Label,       "Label2",       "绿色(G)",   { 12,  46,  56,  14}, "GroupBox1"},
    {TKind::Slider,      "Slider2",      "0..20,1",   { 72,  42, 200,  22}, "GroupBox1", {.Bind = bind::Slider, .Value = vGreen, .Tag = 10, .Flags = kPlain}},
    {TKind::DialEdit,    "DialEdit2",    "0..200,10", {280,  43,  73,  20}, "GroupBox1", {.Bind = bind::Dial, .Value = vGreen, .Flags = kPlain}},
    {TKind::Label,       "Label6",       "%",         {358,  46,  16,  14}, "GroupBox1"},
    {TKind::Label,       "Label3",       "蓝色(B)",   { 12,  70,  56,  14}, "GroupBox1"},
    {TKind::Slider,      "Slider3",      "0..20,1",   { 72,  66, 200,  22}, "GroupBox1", {.Bind = bind::Slider, .Value = vBlue, .Tag = 10, .Flags = kPlain}},
    {TKind::DialEdit,    "DialEdit3",    "0..200,10", {280,  67,  73,  20}, "GroupBox1", {.Bind = bind::Dial, .Value = vBlue, .Flags = kPlain}},
    {TKind::Label,       "Label7",       "%",         {358,  70,  16,  14}, "GroupBox1"},
    {TKind::Label,       "Label4",       "彩度(S)",   { 12,  94,  56,  14}, "GroupBox1"},
    {TKind::Slider,      "Slider4",      "0..20,1",   { 72,  90, 200,  22}, "GroupBox1", {.Bind = bind::Slider, .Value = vSaturation, .Tag = 10, .Flags = kPlain}},
    {TKind::DialEdit,    "DialEdit4",    "0..200,10", {280,  91,  73,  20}, "GroupBox1", {.Bind = bind::Dial, .Value = vSaturation, .Flags = kPlain}},
    {TKind::Label,       "Label8",       "%",         {358,  94,  16,  14}, "GroupBox1"},
    {TKind::Label,       "Label9",       "0%",        { 76, 116,  30,  14}, "GroupBox1"},
    {TKind::Label,       "Label10",      "100%",      {157, 116,  36,  14}, "GroupBox1"},
    {TKind::Label,       "Label11",      "200%",      {242, 116,  36,  14}, "GroupBox1"},
    {TKind::GroupBox,    "GroupBox2",    "样本",      {  8, 148, 385,  44}},
    {TKind::ScrollFrame, "ScrollFrame1", "",          { 12,  18, kSampleWidth, kSampleHeight}, "GroupBox2", {.Handler = &Call<&F::ScrollFrame1Paint>}},
    {TKind::GroupBox,    "GroupBox3",    "特殊效果",  {  8, 196, 385,  76}},
    {TKind::CheckBox,    "CheckBox1",    "旋转",      { 12,  22,  60,  18}, "GroupBox3", {.Bind = bind::Check, .Value = vRotation}},
    {TKind::Label,       "Label12",      "速度：",    { 80,  24,  44,  14}, "GroupBox3", {.Enabled = kRotating, .Flags = kPlain}},
    {TKind::Slider,      "Slider5",      "1..9,1",    {128,  18, 144,  22}, "GroupBox3", {.Bind = bind::Slider, .Value = vSpeed, .Tag = 1, .Enabled = kRotating, .Flags = kPlain}},
    {TKind::DialEdit,    "DialEdit5",    "1..9",      {280,  19,  73,  20}, "GroupBox3", {.Bind = bind::Dial, .Value = vSpeed, .Enabled = kRotating, .Flags = kPlain}},
    {TKind::CheckBox,    "CheckBox2",    "波浪",      { 12,  48,  60,  18}, "GroupBox3", {.Bind = bind::Check, .Value = vWave}},
    {TKind::Label,       "Label13",      "强度：",    { 80,  50,  44,  14}, "GroupBox3", {.Enabled = kWaving, .Flags = kPlain}},
    {TKind::Slider,      "Slider6",      "1..9,1",    {128,  44, 144,  22}, "GroupBox3", {.Bind = bind::Slider, .Value = vStrength, .Tag = 1, .Enabled = kWaving, .Flags = kPlain}},
    {TKind::DialEdit,    "DialEdit6",    "1..9",      {280,  45,  73,  20}, "GroupBox3", {.Bind = bind::Dial, .Value = vStrength, .Enabled = kWaving, .Flags = kPlain}},
    {TKind::Button,      "ButtonOk",     "确定(&O)",  {237, 280,  75,  25}, nullptr,     {.Flags = cfDefault | cfModalOk}},
    {TKind::Button,      "ButtonCancel", "取消",      {318, 280,  75,  25}, nullptr,     {.Flags = cfCancel | cfModalCancel}},
};
// clang-format on

constexpr int kSliderRows[] = {RowNamed(kRows, "Slider1"), RowNamed(kRows, "Slider2"), RowNamed(kRows, "Slider3"),
                               RowNamed(kRows, "Slider4"), RowNamed(kRows, "Slider5"), RowNamed(kRows, "Slider6")};
// Entry i here and entry i of kSliderRows belong to the same value. For the tones the slider runs
// 0..20 with a tag of 10 against the dial's 0..200, so slider position 12 goes with 120 in the
// dial.
constexpr int kDialRows[] = {RowNamed(kRows, "DialEdit1"), RowNamed(kRows, "DialEdit2"), RowNamed(kRows, "DialEdit3"),
                             RowNamed(kRows, "DialEdit4"), RowNamed(kRows, "DialEdit5"), RowNamed(kRows, "DialEdit6")};

// The accessor keeps a reference, not a copy, so the field must outlive the store's use of it; the
// constructor passes the form's own members.
TValueAccess IntValue(int32_t& field) {
    return {.Int = {[&field] { return field; }, [&field](int32_t v) { field = v; }}};
}

// The effect as one box shows it: ticked while the effect is `effect`.
TValueAccess EffectBox(int32_t& effect, int32_t mine) {
    // With the effect at 1, ticking the wave box sets it to 2, and the rotation box then reads 0,
    // so both can't be ticked at once. Unticking sets 0, no effect. The number is captured by copy
    // because the parameter is gone once this function returns.
    return {.Int = {[&effect, mine] { return int32_t(effect == mine); },
                    [&effect, mine](int32_t on) { effect = on != 0 ? mine : 0; }}};
}

} // namespace

TFormEvPictureEx::TFormEvPictureEx(QWidget* owner) : TFormNoxBase(owner) {
    // The order must be that of TValue, since rows name their values by that index: vWave is 8,
    // the ninth accessor here. The last three all work on Effect.
    FStore.SetValues({IntValue(Red), IntValue(Green), IntValue(Blue), IntValue(Saturation), IntValue(RotationSpeed),
                      IntValue(WaveStrength), IntValue(Effect), EffectBox(Effect, 1), EffectBox(Effect, 2)});
    // Every change redraws the sample from the tone.
    FStore.SetEvents({.Changed = [this] { DrawSample(); }});
    // The values and the change event are set before the rows that depend on them are built.
    FStore.Build(*this, {"其它的显示属性", kClientWidth, kClientHeight}, std::span<const TRow<F>>(kRows));
    // Runs over the size of Sliders, so DialEdits and both row tables need at least as many
    // entries.
    for (size_t row = 0; row < std::size(Sliders); ++row) {
        FStore.StoreControl(kSliderRows[row], Sliders[row]);
        FStore.StoreControl(kDialRows[row], DialEdits[row]);
    }
    // Looking rows up by name keeps these pointers right when rows are added or moved in the
    // table.
    FStore.StoreControl(RowNamed(kRows, "CheckBox1"), CheckBox1);
    FStore.StoreControl(RowNamed(kRows, "CheckBox2"), CheckBox2);
    FStore.StoreControl(RowNamed(kRows, "Label12"), Label12);
    FStore.StoreControl(RowNamed(kRows, "Label13"), Label13);
    FStore.StoreControl(RowNamed(kRows, "ScrollFrame1"), ScrollFrame1);
    FStore.StoreControl(RowNamed(kRows, "ButtonOk"), ButtonOk);
    FStore.StoreControl(RowNamed(kRows, "ButtonCancel"), ButtonCancel);
    // The frame is exactly as large as the sample, so a border or scroll bar would take room from
    // it and cut off part of the bars.
    ScrollFrame1->SetBorderStyle(TBorderStyle::None);
    ScrollFrame1->HorzScrollBar().SetVisible(false);
    ScrollFrame1->VertScrollBar().SetVisible(false);
    ScrollFrame1->SetOpaque(true);
}

void TFormEvPictureEx::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    // A spontaneous show event comes from the window system, such as when a minimised window is
    // restored, and needs no reload. On a show by the program the controls take the fields' values
    // as they stand then, not as they were at construction.
    if (!event->spontaneous()) Dispatch([this] { UpdateControls(); });
}

void TFormEvPictureEx::UpdateControls() {
    FStore.ShowAll();
    // Drawn explicitly so that the first sample doesn't depend on a change being reported.
    DrawSample();
}

void TFormEvPictureEx::DrawSample() {
    // Gives the sample its size before drawing; until this has run once, the width test in the
    // paint handler can skip the picture.
    FSample.SetSize(kSampleWidth, kSampleHeight);
    // The tone must be set before DrawTo. The sample takes just the four tone values; the effect,
    // speed and strength have no part in it.
    ColorBar.SetTone(Red, Green, Blue, Saturation);
    ColorBar.DrawTo(FSample.Surface());
    // This only asks Qt for a repaint; the copying to the screen happens later, in
    // ScrollFrame1Paint.
    ScrollFrame1->viewport()->update();
}

void TFormEvPictureEx::ScrollFrame1Paint() {
    QPainter* canvas = ScrollFrame1->Canvas();
    // Nothing is drawn without a canvas or while the sample is still empty. Painting only copies
    // the finished picture, so an uncovered window costs no new tone calculation.
    if (canvas && FSample.Width() > 0) canvas->drawImage(0, 0, BoardImage(FSample));
}

} // namespace zev
