/*
 * Runs a dialog that copies a range of frames to a target frame, or clears the range, on the
 * form's own Animation. Showing the form loads the choices remembered in
 * DataBaseMemory().AnimationDialogs and limits the page fields by Animation, so Animation must be
 * filled before the form is shown. The radio handlers switch the target field on and off. OK
 * writes the choices back and then changes Animation. Pages count from 1 in the fields and from 0
 * in the frame calls.
 */
#include "database/animation/EDAnimation7.h"

#include "database/DataBaseMemory.h"
#include "database/core/AnimationEditRules.h"

#include "controls/DialEdits.h"
#include "controls/EditorPaint.h"
#include "controls/FormBuilder.h"

#include <QRadioButton>
#include <QShowEvent>

#include <algorithm>

namespace zev {

TFormEDAnimationFrameTool::TFormEDAnimationFrameTool(QWidget* owner) : TFormNoxBase(owner) {
    using F = TFormEDAnimationFrameTool;
    // clang-format off
    BuildForm<F>(*this, {"操作页数", 240, 192}, {
        // kind               name                                    caption      left top  w    h
        {TKind::GroupBox,     "GroupBox1",                            "页数",          8,   4, 224,  44},
        {TKind::DialEdit,     Stored("DialEdit1", &F::DialEdits, 0),  "1..500",       10,  16,  90,  20, 0, nullptr, "GroupBox1"},
        {TKind::Label,        "Label1",                               "～",          104,  19,  14,  14, 0, nullptr, "GroupBox1"},
        {TKind::DialEdit,     Stored("DialEdit2", &F::DialEdits, 1),  "1..500",      122,  16,  90,  20, 0, nullptr, "GroupBox1"},
        {TKind::GroupBox,     "GroupBox2",                            "操作内容",      8,  52, 224,  44},
        {TKind::RadioButton,  Stored("RadioButton1", &F::RadioButton1), "复制",        12,  18,  90,  18, 0, &F::RadioButton1Click, "GroupBox2"},
        {TKind::RadioButton,  Stored("RadioButton2", &F::RadioButton2), "清除",       110,  18,  90,  18, 0, &F::RadioButton2Click, "GroupBox2"},
        {TKind::GroupBox,     Stored("GroupBox3", &F::GroupBox3),     "复制目标",      8, 100, 224,  44},
        {TKind::DialEdit,     Stored("DialEdit3", &F::DialEdits, 2),  "1..500",       10,  16,  90,  20, 0, nullptr, "GroupBox3"},
        {TKind::Button,       "ButtonOk",                             "确定(&O)",     76, 160,  75,  24, cfDefault, &F::ButtonOkClick},
        {TKind::Button,       "ButtonCancel",                         "取消(&C)",    157, 160,  75,  24, cfCancel | cfModalCancel},
    });
    // clang-format on
}

void TFormEDAnimationFrameTool::showEvent(QShowEvent* event) {
    // A spontaneous show comes from the window system, as when a minimized window is restored;
    // reloading then would throw away what the user has entered.
    if (!event->spontaneous()) {
        const TAnimationDialogMemory& m = DataBaseMemory().AnimationDialogs;
        const int last = FrameEditMax(Animation);
        TUpdating updating(*this);
        // The limits replace the built-in 1..500 before the values go in, so the remembered pages
        // meet the range of this animation.
        for (TDialEdit* edit : DialEdits) edit->SetMaxValue(last);
        DialEdits[0]->SetValue(m.ToolFrom);
        DialEdits[1]->SetValue(ShownLastFrame(m.ToolTo, last));
        (m.ToolClear ? RadioButton2 : RadioButton1)->setChecked(true);
        // Called directly because setChecked signals nothing when the button is already checked,
        // and the target field must still match the operation.
        if (m.ToolClear) RadioButton2Click();
        else RadioButton1Click();
    }
    TFormNoxBase::showEvent(event);
}

// Brings back the target last stored by OK, so a number typed before switching to clear and back
// is replaced.
void TFormEDAnimationFrameTool::RadioButton1Click() {
    EnableControls(true, {GroupBox3, DialEdits[2]});
    TUpdating updating(*this);
    DialEdits[2]->SetValue(DataBaseMemory().AnimationDialogs.ToolTarget);
}

void TFormEDAnimationFrameTool::RadioButton2Click() { EnableControls(false, {GroupBox3, DialEdits[2]}); }

void TFormEDAnimationFrameTool::ButtonOkClick() {
    // The two ends may be entered in either order: 12 and 5 give s = 4 and e = 11.
    const auto [s, e] = std::minmax({DialEdits[0]->Value() - 1, DialEdits[1]->Value() - 1});
    const bool clear = RadioButton2->isChecked();
    TAnimationDialogMemory& m = DataBaseMemory().AnimationDialogs;
    m.ToolFrom = s + 1;
    m.ToolTo = RememberedLastFrame(e, Animation.FrameCount());
    m.ToolClear = clear;
    if (clear) {
        FrameToolClear(Animation, s, e);
    } else {
        const int t = DialEdits[2]->Value() - 1;
        // Only a copy updates the remembered target; a clear keeps the earlier one for the next
        // copy.
        m.ToolTarget = t + 1;
        FrameToolCopy(Animation, s, e, t);
    }
    ModalResult = mrOk;
}

} // namespace zev
