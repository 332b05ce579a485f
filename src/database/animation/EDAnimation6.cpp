#include "database/animation/EDAnimation6.h"

#include "database/DataBaseMemory.h"

#include "controls/DialEdits.h"
#include "controls/EditorPaint.h"
#include "controls/FormBuilder.h"
#include "controls/MarkListBox.h"
#include "controls/ScrollFrame.h"
#include "platform/qt/QtText.h"

#include <QCheckBox>
#include <QShowEvent>

#include <algorithm>
#include <span>

namespace zev {

namespace {
constexpr const char* kSlotNames[] = {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4",
                                      "CheckBox5", "CheckBox6", "CheckBox7", "CheckBox8"};
constexpr const char* kSlotCaptions[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
} // namespace

TFormEDAnimationManyCell::TFormEDAnimationManyCell(QWidget* owner) : TFormNoxBase(owner) {
    std::vector<TRowSpec> rows = {
        {TKind::GroupBox, "GroupBox1", "页数", QRect(8, 4, 120, 336), 0, nullptr, nullptr},
        {TKind::MarkListBox, "MarkListBox1", "", QRect(8, 18, 104, 310), 0, nullptr, "GroupBox1", Into(MarkListBox1)},
        {TKind::GroupBox, "GroupBox2", "画片编号", QRect(136, 4, 392, 44), 0, nullptr, nullptr},
    };
    for (size_t k = 0; k < 8; ++k)
        rows.push_back({TKind::CheckBox, kSlotNames[k], kSlotCaptions[k], QRect(10 + int(k) * 46, 18, 40, 18), 0,
                        nullptr, "GroupBox2", Into(CheckBoxes[k])});
    const std::vector<TRowSpec> values = {
        {TKind::GroupBox, "GroupBox3", "", QRect(136, 52, 392, 92), 0, nullptr, nullptr},
        {TKind::CheckBox, "CheckBox9", "样式编号", QRect(10, 14, 100, 18), 0, nullptr, "GroupBox3",
         Into(CheckBoxes[8])},
        {TKind::DialEdit, "DialEdit5", "1..25", QRect(116, 13, 72, 20), 0, nullptr, "GroupBox3", Into(DialEdit5)},
        {TKind::CheckBox, "CheckBox10", "放大率", QRect(10, 40, 100, 18), 0, nullptr, "GroupBox3", Into(CheckBoxes[9])},
        {TKind::DialEdit, "DialEdit6", "20..800,5", QRect(116, 39, 72, 20), 0, nullptr, "GroupBox3", Into(DialEdit6)},
        {TKind::Label, "Label1", "%", QRect(192, 42, 14, 14), 0, nullptr, "GroupBox3", Into(FValueLabels[0])},
        {TKind::CheckBox, "CheckBox11", "透明度", QRect(10, 66, 100, 18), 0, nullptr, "GroupBox3",
         Into(CheckBoxes[10])},
        {TKind::DialEdit, "DialEdit7", "0..100,5", QRect(116, 65, 72, 20), 0, nullptr, "GroupBox3", Into(DialEdit7)},
        {TKind::Label, "Label2", "%", QRect(192, 68, 14, 14), 0, nullptr, "GroupBox3", Into(FValueLabels[1])},
        {TKind::GroupBox, "GroupBox4", "", QRect(136, 148, 392, 162), 0, nullptr, nullptr},
        {TKind::CheckBox, "CheckBox12", "色调", QRect(10, 0, 60, 18), 0, nullptr, "GroupBox4", Into(CheckBoxes[11])},
    };
    rows.insert(rows.end(), values.begin(), values.end());
    AddToneRows(rows, "GroupBox4", 10, 20, "样本", Tone);
    rows.push_back({TKind::Button, "ButtonOk", "确定(&O)", QRect(372, 316, 75, 24), cfDefault,
                    [this] { ButtonOkClick(); }, nullptr});
    rows.push_back({TKind::Button, "ButtonCancel", "取消(&C)", QRect(453, 316, 75, 24), cfCancel | cfModalCancel,
                    nullptr, nullptr});
    BuildFormRows(*this, {"画片总括设定", 536, 348}, rows);
    MarkListBox1->SetMode(TMarkMode::mmCheck);
    Sample.Attach(*Tone.ScrollFrame1);

    for (size_t k = 0; k < 8; ++k) FBinder.Connect(FBinder.Bind(CheckBoxes[k], {TBindKind::Check}, FlagAt(FSlots[k])));
    bool* options[] = {&FOptions.Pattern, &FOptions.Zoom, &FOptions.Transparency, &FOptions.Tone};
    for (size_t k = 0; k < 4; ++k)
        FBinder.Connect(FBinder.Bind(CheckBoxes[8 + k], {TBindKind::Check}, FlagAt(*options[k])),
                        [this](const TFieldRead&) { UpdateControls(); });
    const std::pair<TDialEdit*, int32_t*> edits[] = {
        {DialEdit5, &FValues.Pattern}, {DialEdit6, &FValues.Zoom}, {DialEdit7, &FValues.Transparency}};
    for (size_t k = 0; k < 3; ++k) {
        const int field =
            FBinder.Bind(edits[k].first, {.Kind = TBindKind::Dial, .Flags = bfPlainEnable}, IntAt(*edits[k].second));
        FBinder.SetRule(field, [option = options[k]] { return *option; });
        FBinder.Connect(field);
    }
    BindToneRows(
        FBinder, Tone, {&FValues.ToneR, &FValues.ToneG, &FValues.ToneB, &FValues.ToneS},
        [this] { return FOptions.Tone; }, [this] { UpdateControls(); });
}

void TFormEDAnimationManyCell::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        const TAnimationDialogMemory& m = DataBaseMemory().AnimationDialogs;
        FSlots = m.BulkSlots;
        FOptions = m.BulkOptions;
        FValues = m.BulkValues;
        {
            TUpdating updating(*this);
            MarkListBox1->clear();
            const int n = std::min(Animation.FrameCount(), TAnimationDialogMemory::kMarks);
            for (int i = 0; i < n; ++i) MarkListBox1->addItem(Utf8(MarkedFrameLineText(i + 1).c_str()));
            for (int i = 0; i < n; ++i) MarkListBox1->SetChecked(i, m.BulkMarks[size_t(i)]);
            if (n > 0) MarkListBox1->SetItemIndex(0);
        }
        UpdateControls();
    }
    TFormNoxBase::showEvent(event);
}

void TFormEDAnimationManyCell::UpdateControls() {
    FBinder.ShowAll();
    EnableControls(FOptions.Zoom, {FValueLabels[0]});
    EnableControls(FOptions.Transparency, {FValueLabels[1]});
    EnableControls(FOptions.Tone, std::span<QWidget* const>(Tone.Labels));
    if (FOptions.Tone) Sample.Show(FValues.ToneR, FValues.ToneG, FValues.ToneB, FValues.ToneS);
    else Sample.Off();
}

void TFormEDAnimationManyCell::ButtonOkClick() {
    TAnimationDialogMemory& m = DataBaseMemory().AnimationDialogs;
    for (int i = 0; i < TAnimationDialogMemory::kMarks; ++i) m.BulkMarks[size_t(i)] = MarkListBox1->GetChecked(i);
    m.BulkSlots = FSlots;
    m.BulkOptions = FOptions;
    m.BulkValues = FValues;
    BulkSetCells(Animation, m.BulkMarks, FSlots, FOptions, FValues);
    ModalResult = mrOk;
}

} // namespace zev
