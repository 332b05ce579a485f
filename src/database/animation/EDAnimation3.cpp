/*
 * Edits one timing row through a table of controls bound to the members of Row. The constructor
 * puts the remembered frame into Row, gives FStore access to the members and builds the window;
 * Row and FrameCount must have their final contents before the first show, which loads the
 * controls. Changes in bound controls lead to UpdatePreview, while the sound bypasses the store
 * and goes through DashBox1Click into Row.Sound. On closing, done() reads the controls back into
 * Row, and the destructor passes Row.Frame on to the shared AnimationDialogs memory.
 */
#include "database/animation/EDAnimation3.h"

#include "database/DataBaseMemory.h"
#include "database/animation/AnimationDialogParts.h"
#include "editor/SelSound.h"
#include "events/core/ScreenEffectRules.h"

#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/Slider.h"
#include "platform/qt/QtText.h"

#include <QRadioButton>
#include <QShowEvent>

#include <algorithm>

namespace zev {

namespace {

using namespace bind;
using F = TFormEDAnimationTiming;

// The values of the rows: members of the dialog's row.
enum TValue { vFrame, vFlashScope, vShake, vFlashR, vFlashG, vFlashB, vFlashV };

// The colour's sliders and edits: disabled while the flash is off, still showing it.
constexpr TWhen kFlashOn = WhenNot(vFlashScope, 0);

// clang-format off
constexpr TRow<F> kRows[] = {
    // kind              name            caption        left top  w    h     parent        binding
    {TKind::Label,       "Label1",       "页数",       { 12,  14,  40,  14}},
    {TKind::DialEdit,    "DialEdit5",    "1..500",     { 56,  10,  80,  20}, nullptr,     {.Bind = Dial, .Value = vFrame}},
    {TKind::Label,       "Label2",       "音效",       { 12,  42,  40,  14}},
    {TKind::DashBox,     "DashBox1",     "",           { 56,  38, 336,  22}, nullptr,     {.Handler = &Call<&F::DashBox1Click>}},
    {TKind::GroupBox,    "GroupBox1",    "闪烁",       {  8,  68, 384, 196}},
    {TKind::GroupBox,    "GroupBox2",    "范围",       {  8,  18, 368,  42}, "GroupBox1"},
    {TKind::RadioButton, "RadioButton1", "无",         { 12,  18,  80,  18}, "GroupBox2", {.Bind = Radio, .Value = vFlashScope, .Tag = 0}},
    {TKind::RadioButton, "RadioButton2", "目标",       {100,  18,  80,  18}, "GroupBox2", {.Bind = Radio, .Value = vFlashScope, .Tag = 1}},
    {TKind::RadioButton, "RadioButton3", "画面",       {188,  18,  80,  18}, "GroupBox2", {.Bind = Radio, .Value = vFlashScope, .Tag = 2}},
    {TKind::GroupBox,    "GroupBox3",    "颜色",       {  8,  64, 368, 124}, "GroupBox1"},
    {TKind::Label,       "Label3",       "红(R)",      {  8,  22,  52,  14}, "GroupBox3"},
    {TKind::Slider,      "Slider1",      "0..31,1",    { 60,  18, 160,  22}, "GroupBox3", {.Bind = Slider, .Value = vFlashR, .Tag = 1, .Enabled = kFlashOn, .Flags = efPlainEnable}},
    {TKind::DialEdit,    "DialEdit1",    "0..31",      {224,  19,  52,  20}, "GroupBox3", {.Bind = Dial,   .Value = vFlashR, .Enabled = kFlashOn, .Flags = efPlainEnable}},
    {TKind::Label,       "Label4",       "绿(G)",      {  8,  46,  52,  14}, "GroupBox3"},
    {TKind::Slider,      "Slider2",      "0..31,1",    { 60,  42, 160,  22}, "GroupBox3", {.Bind = Slider, .Value = vFlashG, .Tag = 1, .Enabled = kFlashOn, .Flags = efPlainEnable}},
    {TKind::DialEdit,    "DialEdit2",    "0..31",      {224,  43,  52,  20}, "GroupBox3", {.Bind = Dial,   .Value = vFlashG, .Enabled = kFlashOn, .Flags = efPlainEnable}},
    {TKind::Label,       "Label5",       "蓝(B)",      {  8,  70,  52,  14}, "GroupBox3"},
    {TKind::Slider,      "Slider3",      "0..31,1",    { 60,  66, 160,  22}, "GroupBox3", {.Bind = Slider, .Value = vFlashB, .Tag = 1, .Enabled = kFlashOn, .Flags = efPlainEnable}},
    {TKind::DialEdit,    "DialEdit3",    "0..31",      {224,  67,  52,  20}, "GroupBox3", {.Bind = Dial,   .Value = vFlashB, .Enabled = kFlashOn, .Flags = efPlainEnable}},
    {TKind::Label,       "Label6",       "强度(V)",    {  8,  94,  52,  14}, "GroupBox3"},
    {TKind::Slider,      "Slider4",      "0..31,1",    { 60,  90, 160,  22}, "GroupBox3", {.Bind = Slider, .Value = vFlashV, .Tag = 1, .Enabled = kFlashOn, .Flags = efPlainEnable}},
    {TKind::DialEdit,    "DialEdit4",    "0..31",      {224,  91,  52,  20}, "GroupBox3", {.Bind = Dial,   .Value = vFlashV, .Enabled = kFlashOn, .Flags = efPlainEnable}},
    {TKind::GroupBox,    "GroupBox4",    "预览",       {284,  14,  76, 100}, "GroupBox3"},
    {TKind::Panel,       "Panel1",       "",           {  8,  18,  60,  74}, "GroupBox4"},
    {TKind::GroupBox,    "GroupBox5",    "振动",       {  8, 270, 384,  42}},
    {TKind::RadioButton, "RadioButton4", "无",         { 12,  18,  80,  18}, "GroupBox5", {.Bind = Radio, .Value = vShake, .Tag = 0}},
    {TKind::RadioButton, "RadioButton5", "目标",       {100,  18,  80,  18}, "GroupBox5", {.Bind = Radio, .Value = vShake, .Tag = 1}},
    {TKind::RadioButton, "RadioButton6", "画面",       {188,  18,  80,  18}, "GroupBox5", {.Bind = Radio, .Value = vShake, .Tag = 2}},
    {TKind::Button,      "ButtonOk",     "确定(&O)",   {236, 318,  75,  24}, nullptr,     {.Flags = cfDefault | cfModalOk}},
    {TKind::Button,      "ButtonCancel", "取消(&C)",   {317, 318,  75,  24}, nullptr,     {.Flags = cfCancel | cfModalCancel}},
};
// clang-format on

constexpr int kRadioRows[] = {RowNamed(kRows, "RadioButton1"), RowNamed(kRows, "RadioButton2"),
                              RowNamed(kRows, "RadioButton3"), RowNamed(kRows, "RadioButton4"),
                              RowNamed(kRows, "RadioButton5"), RowNamed(kRows, "RadioButton6")};
// Slider k and dial edit k work on the same value, so this list and kDialRows must both keep the
// order red, green, blue, strength; UpdatePreview and WriteControls index the stored controls by
// that order.
constexpr int kSliderRows[] = {RowNamed(kRows, "Slider1"), RowNamed(kRows, "Slider2"), RowNamed(kRows, "Slider3"),
                               RowNamed(kRows, "Slider4")};
constexpr int kDialRows[] = {RowNamed(kRows, "DialEdit1"), RowNamed(kRows, "DialEdit2"), RowNamed(kRows, "DialEdit3"),
                             RowNamed(kRows, "DialEdit4")};

} // namespace

TFormEDAnimationTiming::TFormEDAnimationTiming(QWidget* owner) : TFormNoxBase(owner) {
    // This is a default for a new row: assigning a whole existing row to Row before the show
    // replaces it.
    Row.Frame = DataBaseMemory().AnimationDialogs.TimingFrame;
    // A place in this list is the value number that kRows uses, so the order must match TValue:
    // place 1 is FlashScope (vFlashScope), place 6 is FlashV (vFlashV). FlashScope is a single
    // byte and therefore needs ByteAt, where the others use IntAt.
    FStore.SetValues({IntAt(Row.Frame), ByteAt(Row.FlashScope), IntAt(Row.Shake), IntAt(Row.FlashR), IntAt(Row.FlashG),
                      IntAt(Row.FlashB), IntAt(Row.FlashV)});
    // The preview follows every change.
    FStore.SetEvents({.Changed = [this] { UpdatePreview(); }});
    FStore.Build(*this, {"音效与显示效果", 400, 350}, std::span<const TRow<F>>(kRows));
    // The control pointers can be fetched only after Build has created the controls. UpdatePreview
    // uses Sliders and Panel1 without a null check, so all of these must be filled before the
    // first show.
    FStore.StoreControl(RowNamed(kRows, "DialEdit5"), DialEdit5);
    FStore.StoreControl(RowNamed(kRows, "DashBox1"), DashBox1);
    FStore.StoreControl(RowNamed(kRows, "Panel1"), Panel1);
    // Indexes 0 to 2 become the flash scope buttons and 3 to 5 the shake buttons, the split that
    // WriteControls depends on.
    for (size_t k = 0; k < RadioButtons.size(); ++k) FStore.StoreControl(kRadioRows[k], RadioButtons[k]);
    for (size_t k = 0; k < 4; ++k) {
        FStore.StoreControl(kSliderRows[k], Sliders[k]);
        FStore.StoreControl(kDialRows[k], DialEdits[k]);
    }
    // Makes Qt fill the panel with the Window colour of its palette, which is the role that
    // UpdatePreview changes.
    Panel1->setAutoFillBackground(true);
}

// The frame is remembered whatever the dialog's result, because done() writes the controls into
// Row for OK and Cancel alike: leaving at frame 12 makes the next dialog start at 12.
TFormEDAnimationTiming::~TFormEDAnimationTiming() { DataBaseMemory().AnimationDialogs.TimingFrame = Row.Frame; }

void TFormEDAnimationTiming::showEvent(QShowEvent* event) {
    // The controls are loaded on the first real show only, so hiding and showing the dialog again
    // keeps the edits. done() also reads FShown to learn whether the controls have ever been
    // loaded.
    if (!event->spontaneous() && !FShown) {
        FShown = true;
        // Replaces the upper end of the table's 1..500 before ShowAll puts the frame into the
        // edit. A FrameCount of 20 gives 1..20, and 0 still gives the valid range 1..1.
        DialEdit5->SetMaxValue(std::max(FrameCount, 1));
        FStore.ShowAll();
        {
            TUpdating updating(*this);
            // The name is held as code page 936 bytes and converted for display alone. No row of
            // the table binds it, so ShowAll does not fill this box.
            DashBox1->SetText(FromCp936(Row.Sound.Name));
        }
        // Called directly so that the panel has its colour from the start, without waiting for a
        // first change.
        UpdatePreview();
    }
    TFormNoxBase::showEvent(event);
}

void TFormEDAnimationTiming::UpdatePreview() {
    QColor colour = palette().color(QPalette::Dark); // the application workspace
    if (Row.FlashScope != 0) {
        // The scope comes from Row but the colour from the slider positions: 31, 16 and 0 give
        // 248, 128 and 0. The strength in Sliders[3] has no part in the preview.
        const TRgb8 c = FlashPreviewColour(Sliders[0]->Position(), Sliders[1]->Position(), Sliders[2]->Position());
        colour = QColor(c.R, c.G, c.B);
    }
    // Changing a copy of the panel's own palette replaces the Window role and keeps its other
    // colours.
    QPalette p = Panel1->palette();
    p.setColor(QPalette::Window, colour);
    Panel1->setPalette(p);
    Panel1->update();
}

void TFormEDAnimationTiming::DashBox1Click() {
    // PickSound works on Row.Sound itself, which is why WriteControls has nothing to do for the
    // sound. When it returns false the displayed name is left alone.
    if (!PickSound(*this, Row.Sound, [this](TFormSelSound& picker) { CenterPickerOnOwner(picker, *this); })) return;
    TUpdating updating(*this);
    DashBox1->SetText(FromCp936(Row.Sound.Name));
}

// Turns button positions into stored values: RadioButton3 is index 2 and sets FlashScope to 2,
// RadioButton5 is index 4 and sets Shake to 4 - 3 = 1. If no button of a group is checked, for
// instance because the row held a value outside 0..2, that field keeps its value.
void TFormEDAnimationTiming::WriteControls() {
    Row.Frame = DialEdit5->Value();
    for (int k = 0; k < 3; ++k) {
        if (RadioButtons[size_t(k)]->isChecked()) Row.FlashScope = uint8_t(k);
        if (RadioButtons[size_t(k) + 3]->isChecked()) Row.Shake = k;
    }
    int32_t* colour[] = {&Row.FlashR, &Row.FlashG, &Row.FlashB, &Row.FlashV};
    // The colours are read even with the flash off, since the disabled edits still show them;
    // switching the flash off therefore does not lose the colour.
    for (size_t k = 0; k < 4; ++k) *colour[k] = DialEdits[k]->Value();
}

void TFormEDAnimationTiming::done(int result) {
    // Before the first show the controls do not yet reflect Row, and writing them back would
    // overwrite it with their initial contents. The write comes before the base call so that Row
    // is complete when the dialog ends.
    if (FShown) WriteControls();
    TFormNoxBase::done(result);
}

} // namespace zev
