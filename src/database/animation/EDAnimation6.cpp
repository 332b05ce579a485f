/*
 * Sets chosen values in chosen cell slots of all marked frames in one go. Animation must be set
 * before the show; showEvent then copies the last choices from the shared AnimationDialogs memory
 * into FSlots, FOptions and FValues and lists the frames with their marks. While the dialog is
 * open the store writes changes into those three members, but the marks live in the list box
 * alone. ButtonOkClick gathers both, saves them to the memory and applies them to Animation
 * through BulkSetCells, whereas Cancel leaves the memory and Animation unchanged.
 */
#include "database/animation/EDAnimation6.h"

#include "database/DataBaseMemory.h"

#include "controls/DialEdits.h"
#include "controls/MarkListBox.h"
#include "controls/ScrollFrame.h"
#include "controls/Slider.h"
#include "platform/qt/QtText.h"

#include <QCheckBox>
#include <QShowEvent>

#include <algorithm>

namespace zev {

namespace {

using namespace bind;
using F = TFormEDAnimationManyCell;

// The values of the rows: the slots, the options and the values the dialog edits.
// clang-format off
enum TValue {
    // These numbers must follow the order in which the constructor pushes the accessors: the slots
    // are 0 to 7, the options 8 to 11 and the values 12 to 18. Inserting a value in one place
    // alone would bind the later rows to the wrong members.
    vSlot1, vSlot2, vSlot3, vSlot4, vSlot5, vSlot6, vSlot7, vSlot8,
    vPatternOn, vZoomOn, vTransparencyOn, vToneOn,
    // The pattern's row has no Tag here, so the stored number is the one shown, 1 to 25, without
    // an offset.
    vPattern, vZoom, vTransparency, vToneR, vToneG, vToneB, vToneS,
};
// clang-format on

// A value's controls are enabled by its check box; its edits and sliders still show
// their values while disabled.
constexpr TWhen kPatternOn = When(vPatternOn, 1);
// Used by the zoom edit and also by its percent label, so that both turn grey together.
constexpr TWhen kZoomOn = When(vZoomOn, 1);
constexpr TWhen kTransparencyOn = When(vTransparencyOn, 1);
// Gates the tone's labels, sliders, edits and sample box one by one. GroupBox4 itself must stay
// enabled: CheckBox12 is its child, and Qt disables children along with their parent, so the user
// could not tick the tone again. ScrollFrame1 needs no condition of its own for the same reason,
// as it follows GroupBoxSample.
constexpr TWhen kToneOn = When(vToneOn, 1);

// clang-format off
constexpr TRow<F> kRows[] = {
    // kind              name              caption        left top  w    h     parent             binding
    {TKind::GroupBox,    "GroupBox1",      "页数",       {  8,   4, 120, 336}},
    {TKind::MarkListBox, "MarkListBox1",   "",           {  8,  18, 104, 310}, "GroupBox1"},
    {TKind::GroupBox,    "GroupBox2",      "画片编号",   {136,   4, 392,  44}},
    {TKind::CheckBox,    "CheckBox1",      "1",          { 10,  18,  40,  18}, "GroupBox2",      {.Bind = Check, .Value = vSlot1}},
    {TKind::CheckBox,    "CheckBox2",      "2",          { 56,  18,  40,  18}, "GroupBox2",      {.Bind = Check, .Value = vSlot2}},
    {TKind::CheckBox,    "CheckBox3",      "3",          {102,  18,  40,  18}, "GroupBox2",      {.Bind = Check, .Value = vSlot3}},
    {TKind::CheckBox,    "CheckBox4",      "4",          {148,  18,  40,  18}, "GroupBox2",      {.Bind = Check, .Value = vSlot4}},
    {TKind::CheckBox,    "CheckBox5",      "5",          {194,  18,  40,  18}, "GroupBox2",      {.Bind = Check, .Value = vSlot5}},
    {TKind::CheckBox,    "CheckBox6",      "6",          {240,  18,  40,  18}, "GroupBox2",      {.Bind = Check, .Value = vSlot6}},
    {TKind::CheckBox,    "CheckBox7",      "7",          {286,  18,  40,  18}, "GroupBox2",      {.Bind = Check, .Value = vSlot7}},
    {TKind::CheckBox,    "CheckBox8",      "8",          {332,  18,  40,  18}, "GroupBox2",      {.Bind = Check, .Value = vSlot8}},
    {TKind::GroupBox,    "GroupBox3",      "",           {136,  52, 392,  92}},
    {TKind::CheckBox,    "CheckBox9",      "样式编号",   { 10,  14, 100,  18}, "GroupBox3",      {.Bind = Check, .Value = vPatternOn}},
    {TKind::DialEdit,    "DialEdit5",      "1..25",      {116,  13,  72,  20}, "GroupBox3",      {.Bind = Dial, .Value = vPattern, .Enabled = kPatternOn, .Flags = efPlainEnable}},
    {TKind::CheckBox,    "CheckBox10",     "放大率",     { 10,  40, 100,  18}, "GroupBox3",      {.Bind = Check, .Value = vZoomOn}},
    {TKind::DialEdit,    "DialEdit6",      "20..800,5",  {116,  39,  72,  20}, "GroupBox3",      {.Bind = Dial, .Value = vZoom, .Enabled = kZoomOn, .Flags = efPlainEnable}},
    {TKind::Label,       "Label1",         "%",          {192,  42,  14,  14}, "GroupBox3",      {.Enabled = kZoomOn}},
    {TKind::CheckBox,    "CheckBox11",     "透明度",     { 10,  66, 100,  18}, "GroupBox3",      {.Bind = Check, .Value = vTransparencyOn}},
    {TKind::DialEdit,    "DialEdit7",      "0..100,5",   {116,  65,  72,  20}, "GroupBox3",      {.Bind = Dial, .Value = vTransparency, .Enabled = kTransparencyOn, .Flags = efPlainEnable}},
    {TKind::Label,       "Label2",         "%",          {192,  68,  14,  14}, "GroupBox3",      {.Enabled = kTransparencyOn}},
    {TKind::GroupBox,    "GroupBox4",      "",           {136, 148, 392, 162}},
    {TKind::CheckBox,    "CheckBox12",     "色调",       { 10,   0,  60,  18}, "GroupBox4",      {.Bind = Check, .Value = vToneOn}},
    {TKind::Label,       "LabelTone1",     "红色(R)",    { 10,  24,  56,  14}, "GroupBox4",      {.Enabled = kToneOn}},
    {TKind::Slider,      "Slider1",        "0..20,1",    { 68,  20, 200,  22}, "GroupBox4",      {.Bind = Slider, .Value = vToneR, .Tag = 10, .Enabled = kToneOn, .Flags = efPlainEnable}},
    {TKind::DialEdit,    "DialEdit1",      "0..200,10",  {272,  21,  64,  20}, "GroupBox4",      {.Bind = Dial,   .Value = vToneR, .Enabled = kToneOn, .Flags = efPlainEnable}},
    {TKind::Label,       "LabelPercent1",  "%",          {340,  24,  14,  14}, "GroupBox4",      {.Enabled = kToneOn}},
    {TKind::Label,       "LabelTone2",     "绿色(G)",    { 10,  48,  56,  14}, "GroupBox4",      {.Enabled = kToneOn}},
    {TKind::Slider,      "Slider2",        "0..20,1",    { 68,  44, 200,  22}, "GroupBox4",      {.Bind = Slider, .Value = vToneG, .Tag = 10, .Enabled = kToneOn, .Flags = efPlainEnable}},
    {TKind::DialEdit,    "DialEdit2",      "0..200,10",  {272,  45,  64,  20}, "GroupBox4",      {.Bind = Dial,   .Value = vToneG, .Enabled = kToneOn, .Flags = efPlainEnable}},
    {TKind::Label,       "LabelPercent2",  "%",          {340,  48,  14,  14}, "GroupBox4",      {.Enabled = kToneOn}},
    {TKind::Label,       "LabelTone3",     "蓝色(B)",    { 10,  72,  56,  14}, "GroupBox4",      {.Enabled = kToneOn}},
    {TKind::Slider,      "Slider3",        "0..20,1",    { 68,  68, 200,  22}, "GroupBox4",      {.Bind = Slider, .Value = vToneB, .Tag = 10, .Enabled = kToneOn, .Flags = efPlainEnable}},
    {TKind::DialEdit,    "DialEdit3",      "0..200,10",  {272,  69,  64,  20}, "GroupBox4",      {.Bind = Dial,   .Value = vToneB, .Enabled = kToneOn, .Flags = efPlainEnable}},
    {TKind::Label,       "LabelPercent3",  "%",          {340,  72,  14,  14}, "GroupBox4",      {.Enabled = kToneOn}},
    {TKind::Label,       "LabelTone4",     "彩度(S)",    { 10,  96,  56,  14}, "GroupBox4",      {.Enabled = kToneOn}},
    {TKind::Slider,      "Slider4",        "0..20,1",    { 68,  92, 200,  22}, "GroupBox4",      {.Bind = Slider, .Value = vToneS, .Tag = 10, .Enabled = kToneOn, .Flags = efPlainEnable}},
    {TKind::DialEdit,    "DialEdit4",      "0..200,10",  {272,  93,  64,  20}, "GroupBox4",      {.Bind = Dial,   .Value = vToneS, .Enabled = kToneOn, .Flags = efPlainEnable}},
    {TKind::Label,       "LabelPercent4",  "%",          {340,  96,  14,  14}, "GroupBox4",      {.Enabled = kToneOn}},
    {TKind::GroupBox,    "GroupBoxSample", "样本",       { 10, 118, 372,  38}, "GroupBox4",      {.Enabled = kToneOn}},
    {TKind::ScrollFrame, "ScrollFrame1",   "",           {  6,  15, 364,  20}, "GroupBoxSample"},
    {TKind::Button,      "ButtonOk",       "确定(&O)",   {372, 316,  75,  24}, nullptr,          {.Flags = cfDefault, .Handler = &Call<&F::ButtonOkClick>}},
    {TKind::Button,      "ButtonCancel",   "取消(&C)",   {453, 316,  75,  24}, nullptr,          {.Flags = cfCancel | cfModalCancel}},
};
// clang-format on

constexpr int kCheckRows[] = {
    RowNamed(kRows, "CheckBox1"),  RowNamed(kRows, "CheckBox2"),  RowNamed(kRows, "CheckBox3"),
    RowNamed(kRows, "CheckBox4"),  RowNamed(kRows, "CheckBox5"),  RowNamed(kRows, "CheckBox6"),
    RowNamed(kRows, "CheckBox7"),  RowNamed(kRows, "CheckBox8"),  RowNamed(kRows, "CheckBox9"),
    RowNamed(kRows, "CheckBox10"), RowNamed(kRows, "CheckBox11"), RowNamed(kRows, "CheckBox12")};

} // namespace

// Binds the table to the members, builds the window and then fetches the control pointers. The
// steps depend on each other: the values must be complete before SetValues, the controls exist
// only after Build, and the sample needs the scroll frame from StoreToneRows.
TFormEDAnimationManyCell::TFormEDAnimationManyCell(QWidget* owner) : TFormNoxBase(owner) {
    std::vector<TValueAccess> values;
    // The loop variable has to be a reference, because the accessor must reach the element of
    // FSlots itself; with a copy, ticking a box would not change the slot. The two loops below go
    // over pointers to the members for the same reason.
    for (bool& slot : FSlots) values.push_back(FlagAt(slot));
    for (bool* option : {&FOptions.Pattern, &FOptions.Zoom, &FOptions.Transparency, &FOptions.Tone})
        values.push_back(FlagAt(*option));
    for (int32_t* value : {&FValues.Pattern, &FValues.Zoom, &FValues.Transparency, &FValues.ToneR, &FValues.ToneG,
                           &FValues.ToneB, &FValues.ToneS})
        values.push_back(IntAt(*value));
    FStore.SetValues(std::move(values));
    // The sample follows every change.
    FStore.SetEvents({.Changed = [this] { UpdateSample(); }});
    FStore.Build(*this, {"画片总括设定", 536, 348}, std::span<const TRow<F>>(kRows));
    FStore.StoreControl(RowNamed(kRows, "MarkListBox1"), MarkListBox1);
    // CheckBoxes and kCheckRows run in step: 0 to 7 are the slots and 8 to 11 the options for
    // pattern, zoom, transparency and tone.
    for (size_t k = 0; k < CheckBoxes.size(); ++k) FStore.StoreControl(kCheckRows[k], CheckBoxes[k]);
    FStore.StoreControl(RowNamed(kRows, "DialEdit5"), DialEdit5);
    FStore.StoreControl(RowNamed(kRows, "DialEdit6"), DialEdit6);
    FStore.StoreControl(RowNamed(kRows, "DialEdit7"), DialEdit7);
    StoreToneRows<kRows>(FStore, Tone);
    // Puts the list in check mode before showEvent fills it, since the frames are chosen by check
    // marks and not by the selected line.
    MarkListBox1->SetMode(TMarkMode::mmCheck);
    Sample.Attach(*Tone.ScrollFrame1);
}

void TFormEDAnimationManyCell::showEvent(QShowEvent* event) {
    // The choices are reloaded at each show made by the program, so edits left by an earlier
    // Cancel disappear. A spontaneous show, such as restoring the window, must not do this, or it
    // would undo what the user is entering.
    if (!event->spontaneous()) {
        const TAnimationDialogMemory& m = DataBaseMemory().AnimationDialogs;
        // The dialog works on copies, which is what lets Cancel leave the memory alone. Assigning
        // into the existing members also keeps the accessors made in the constructor valid.
        FSlots = m.BulkSlots;
        FOptions = m.BulkOptions;
        FValues = m.BulkValues;
        {
            TUpdating updating(*this);
            // The dialog can be shown more than once; without this the frames would be listed
            // again below the old ones.
            MarkListBox1->clear();
            // There is one remembered mark per line and kMarks of them in all, so longer
            // animations are listed up to that number; this keeps the index into BulkMarks in
            // range.
            const int n = std::min(Animation.FrameCount(), TAnimationDialogMemory::kMarks);
            for (int i = 0; i < n; ++i) MarkListBox1->addItem(Utf8(MarkedFrameLineText(i + 1).c_str()));
            // Lines count from 0 and the displayed frames from 1, so BulkMarks[0] belongs to the
            // line made for frame 1. The marks are set after the lines exist.
            for (int i = 0; i < n; ++i) MarkListBox1->SetChecked(i, m.BulkMarks[size_t(i)]);
            // An animation without frames gives an empty list, which has no line to select.
            if (n > 0) MarkListBox1->SetItemIndex(0);
        }
        // Must come after the three members are loaded, because the bound controls take their
        // values from them, and the check boxes' values decide which of the other controls are
        // enabled.
        FStore.ShowAll();
        UpdateSample();
    }
    TFormNoxBase::showEvent(event);
}

// Takes the tone from FValues and not from the sliders. Without the tone option the sample is
// switched off, since BulkSetCells is then told not to use the tone; the numbers stay in FValues
// and return when the box is ticked again.
void TFormEDAnimationManyCell::UpdateSample() {
    if (FOptions.Tone) Sample.Show(FValues.ToneR, FValues.ToneG, FValues.ToneB, FValues.ToneS);
    else Sample.Off();
}

void TFormEDAnimationManyCell::ButtonOkClick() {
    TAnimationDialogMemory& m = DataBaseMemory().AnimationDialogs;
    // The marks are read from the list here because no member follows them while the dialog is
    // open. The slots, options and values need no such step: the store has already written them
    // into FSlots, FOptions and FValues.
    for (int i = 0; i < TAnimationDialogMemory::kMarks; ++i) m.BulkMarks[size_t(i)] = MarkListBox1->GetChecked(i);
    m.BulkSlots = FSlots;
    m.BulkOptions = FOptions;
    m.BulkValues = FValues;
    // Changes the dialog's own Animation, using the marks just saved and the same choices that the
    // next show will offer again.
    BulkSetCells(Animation, m.BulkMarks, FSlots, FOptions, FValues);
    // The OK row has no cfModalOk flag, so the result is set here, after the cells have been
    // changed.
    ModalResult = mrOk;
}

} // namespace zev
