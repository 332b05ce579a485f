/*
 * Edits one cell with controls that are bound straight to the members of Cell. Cell must be filled
 * before the first show, which loads the controls and draws the tone sample. After that a change
 * goes from the control through FStore into Cell, and the Changed event then redraws the sample
 * from Cell. There is no copying step on OK: Cell carries the edits whatever the result, so the
 * modal result decides whether they are to be used.
 */
#include "database/animation/EDAnimation4.h"

#include "controls/DialEdits.h"
#include "controls/ScrollFrame.h"
#include "controls/Slider.h"

#include <QShowEvent>

namespace zev {

namespace {

using namespace bind;
using F = TFormEDAnimationCell;

// The values of the rows: members of the dialog's cell.
enum TValue { vPattern, vZoom, vTransparency, vToneR, vToneG, vToneB, vToneS };

// The pattern shows 1-based (Tag: the offset); each slider is ten per cent a step and
// pairs with the edit on its value.
// clang-format off
constexpr TRow<F> kRows[] = {
    // kind              name              caption        left top  w    h     parent             binding
    {TKind::Label,       "Label1",         "编号",       { 12,  14,  52,  14}},
    {TKind::DialEdit,    "DialEdit5",      "1..25",      { 68,  10,  72,  20}, nullptr,          {.Bind = Dial, .Value = vPattern, .Tag = 1}},
    {TKind::Label,       "Label2",         "放大率",     {150,  14,  52,  14}},
    {TKind::DialEdit,    "DialEdit6",      "20..800,5",  {204,  10,  72,  20}, nullptr,          {.Bind = Dial, .Value = vZoom}},
    {TKind::Label,       "Label3",         "%",          {280,  14,  14,  14}},
    {TKind::Label,       "Label4",         "透明度",     {150,  40,  52,  14}},
    {TKind::DialEdit,    "DialEdit7",      "0..100,5",   {204,  36,  72,  20}, nullptr,          {.Bind = Dial, .Value = vTransparency}},
    {TKind::Label,       "Label5",         "%",          {280,  40,  14,  14}},
    {TKind::GroupBox,    "GroupBox1",      "色调",       {  8,  64, 392, 162}},
    {TKind::Label,       "LabelTone1",     "红色(R)",    { 10,  22,  56,  14}, "GroupBox1"},
    {TKind::Slider,      "Slider1",        "0..20,1",    { 68,  18, 200,  22}, "GroupBox1",      {.Bind = Slider, .Value = vToneR, .Tag = 10}},
    {TKind::DialEdit,    "DialEdit1",      "0..200,10",  {272,  19,  64,  20}, "GroupBox1",      {.Bind = Dial,   .Value = vToneR}},
    {TKind::Label,       "LabelPercent1",  "%",          {340,  22,  14,  14}, "GroupBox1"},
    {TKind::Label,       "LabelTone2",     "绿色(G)",    { 10,  46,  56,  14}, "GroupBox1"},
    {TKind::Slider,      "Slider2",        "0..20,1",    { 68,  42, 200,  22}, "GroupBox1",      {.Bind = Slider, .Value = vToneG, .Tag = 10}},
    {TKind::DialEdit,    "DialEdit2",      "0..200,10",  {272,  43,  64,  20}, "GroupBox1",      {.Bind = Dial,   .Value = vToneG}},
    {TKind::Label,       "LabelPercent2",  "%",          {340,  46,  14,  14}, "GroupBox1"},
    {TKind::Label,       "LabelTone3",     "蓝色(B)",    { 10,  70,  56,  14}, "GroupBox1"},
    {TKind::Slider,      "Slider3",        "0..20,1",    { 68,  66, 200,  22}, "GroupBox1",      {.Bind = Slider, .Value = vToneB, .Tag = 10}},
    {TKind::DialEdit,    "DialEdit3",      "0..200,10",  {272,  67,  64,  20}, "GroupBox1",      {.Bind = Dial,   .Value = vToneB}},
    {TKind::Label,       "LabelPercent3",  "%",          {340,  70,  14,  14}, "GroupBox1"},
    {TKind::Label,       "LabelTone4",     "彩度(S)",    { 10,  94,  56,  14}, "GroupBox1"},
    {TKind::Slider,      "Slider4",        "0..20,1",    { 68,  90, 200,  22}, "GroupBox1",      {.Bind = Slider, .Value = vToneS, .Tag = 10}},
    {TKind::DialEdit,    "DialEdit4",      "0..200,10",  {272,  91,  64,  20}, "GroupBox1",      {.Bind = Dial,   .Value = vToneS}},
    {TKind::Label,       "LabelPercent4",  "%",          {340,  94,  14,  14}, "GroupBox1"},
    {TKind::GroupBox,    "GroupBoxSample", "预览",       { 10, 116, 372,  38}, "GroupBox1"},
    {TKind::ScrollFrame, "ScrollFrame1",   "",           {  6,  15, 364,  20}, "GroupBoxSample"},
    {TKind::Button,      "ButtonOk",       "确定(&O)",   {244, 234,  75,  24}, nullptr,          {.Flags = cfDefault | cfModalOk}},
    {TKind::Button,      "ButtonCancel",   "取消(&C)",   {325, 234,  75,  24}, nullptr,          {.Flags = cfCancel | cfModalCancel}},
};
// clang-format on

} // namespace

// The order given to SetValues must match TValue, because the rows name their value by that
// number: CellIndex is 0 (vPattern) and ToneS is 6 (vToneS). The rows' tags convert between value
// and control: a CellIndex of 0 shows as pattern 1 and choosing 25 stores 24, while a ToneR of 120
// puts its slider at position 12 and the paired edit at 120.
TFormEDAnimationCell::TFormEDAnimationCell(QWidget* owner) : TFormNoxBase(owner) {
    // Each edit writes its field the moment it changes; showing never writes.
    FStore.SetValues({IntAt(Cell.CellIndex), IntAt(Cell.Zoom), IntAt(Cell.Transparency), IntAt(Cell.ToneR),
                      IntAt(Cell.ToneG), IntAt(Cell.ToneB), IntAt(Cell.ToneS)});
    FStore.SetEvents({.Changed = [this] { UpdateSample(); }});
    FStore.Build(*this, {"画片设定", 408, 266}, std::span<const TRow<F>>(kRows));
    // Looks controls up by their names in kRows, so renaming a row means changing the name here
    // too. This has to follow Build, which creates them.
    FStore.StoreControl(RowNamed(kRows, "DialEdit5"), DialEdit5);
    FStore.StoreControl(RowNamed(kRows, "DialEdit6"), DialEdit6);
    FStore.StoreControl(RowNamed(kRows, "DialEdit7"), DialEdit7);
    StoreToneRows<kRows>(FStore, Tone);
    // Needs the scroll frame that StoreToneRows has just put into Tone, so the two calls cannot
    // change places.
    Sample.Attach(*Tone.ScrollFrame1);
}

void TFormEDAnimationCell::showEvent(QShowEvent* event) {
    // Cell is loaded into the controls once. Assigning a new Cell after the first show would not
    // refresh them, and showing the dialog again keeps the current edits.
    if (!event->spontaneous() && !FShown) {
        FShown = true;
        // Loading leaves Cell untouched: a Zoom of 1000, beyond the edit's 800, is still 1000
        // afterwards unless the user changes that edit.
        FStore.ShowAll();
        UpdateSample();
    }
    TFormNoxBase::showEvent(event);
}

// Reads Cell and not the controls, so a tone value outside 0..200 reaches the sample as stored. It
// relies on the store having written the changed field before it raises Changed.
void TFormEDAnimationCell::UpdateSample() { Sample.Show(Cell.ToneR, Cell.ToneG, Cell.ToneB, Cell.ToneS); }

} // namespace zev
