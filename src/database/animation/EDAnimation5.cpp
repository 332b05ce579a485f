/*
 * Collects a frame range, a slot range and three choices, then has Tween fill in the values
 * between the two frames. Animation must be set before the dialog is shown, because its length
 * limits the frame edits. showEvent loads the choices from the shared AnimationDialogs memory, and
 * ButtonOkClick stores them there again before it changes Animation; Cancel touches neither. The
 * edits and the memory count from 1, whereas Tween is given numbers counted from 0.
 */
#include "database/animation/EDAnimation5.h"

#include "database/DataBaseMemory.h"
#include "database/core/AnimationEditRules.h"

#include "controls/DialEdits.h"
#include "controls/FormBuilder.h"

#include <QCheckBox>
#include <QShowEvent>

#include <algorithm>

namespace zev {

TFormEDAnimationComplement::TFormEDAnimationComplement(QWidget* owner) : TFormNoxBase(owner) {
    using F = TFormEDAnimationComplement;
    // clang-format off
    BuildForm<F>(*this, {"页数补充", 320, 172}, {
        // kind            name                                     caption          left top  w    h
        {TKind::GroupBox,  "GroupBox1",                             "页数",              8,   4, 148,  44},
        {TKind::DialEdit,  Stored("DialEdit1", &F::DialEdits, 0),   "1..500",           10,  16,  58,  20, 0, nullptr, "GroupBox1"},
        {TKind::Label,     "Label1",                                "～",               70,  19,  14,  14, 0, nullptr, "GroupBox1"},
        {TKind::DialEdit,  Stored("DialEdit2", &F::DialEdits, 1),   "1..500",           84,  16,  58,  20, 0, nullptr, "GroupBox1"},
        {TKind::GroupBox,  "GroupBox2",                             "画片编号",        164,   4, 148,  44},
        {TKind::DialEdit,  Stored("DialEdit3", &F::DialEdits, 2),   "1..8",             10,  16,  58,  20, 0, nullptr, "GroupBox2"},
        {TKind::Label,     "Label2",                                "～",               70,  19,  14,  14, 0, nullptr, "GroupBox2"},
        {TKind::DialEdit,  Stored("DialEdit4", &F::DialEdits, 3),   "1..8",             84,  16,  58,  20, 0, nullptr, "GroupBox2"},
        {TKind::GroupBox,  "GroupBox3",                             "补充项目",          8,  54, 304,  80},
        {TKind::CheckBox,  Stored("CheckBox1", &F::CheckBoxes, 0),  "模式编号",         12,  16, 200,  18, 0, nullptr, "GroupBox3"},
        {TKind::CheckBox,  Stored("CheckBox2", &F::CheckBoxes, 1),  "位置·放大率",      12,  36, 200,  18, 0, nullptr, "GroupBox3"},
        {TKind::CheckBox,  Stored("CheckBox3", &F::CheckBoxes, 2),  "色调·透明度",      12,  56, 200,  18, 0, nullptr, "GroupBox3"},
        {TKind::Button,    "ButtonOk",                              "确定(&O)",        156, 142,  75,  24, cfDefault, &F::ButtonOkClick},
        {TKind::Button,    "ButtonCancel",                          "取消(&C)",        237, 142,  75,  24, cfCancel | cfModalCancel},
    });
    // clang-format on
}

void TFormEDAnimationComplement::showEvent(QShowEvent* event) {
    // Unlike a one-time load, this runs at each show made by the program, so the controls start
    // from the remembered choices every time. Shows that come from the window system are skipped
    // to keep the current input.
    if (!event->spontaneous()) {
        const TAnimationDialogMemory& m = DataBaseMemory().AnimationDialogs;
        const int last = FrameEditMax(Animation);
        TUpdating updating(*this);
        // The limit is set before the values, so the frames are entered against this animation's
        // length and not the 500 of the table.
        for (TDialEdit* edit : {DialEdits[0], DialEdits[1]}) edit->SetMaxValue(last);
        DialEdits[0]->SetValue(m.TweenFrom);
        // The remembered end may be a last-frame mark instead of a number; it is shown as the last
        // frame of the present animation, so a range that ran to the end of 20 frames runs to 30
        // in an animation of 30.
        DialEdits[1]->SetValue(ShownLastFrame(m.TweenTo, last));
        DialEdits[2]->SetValue(m.TweenSlotFrom);
        DialEdits[3]->SetValue(m.TweenSlotTo);
        CheckBoxes[0]->setChecked(m.TweenOptions.Pattern);
        CheckBoxes[1]->setChecked(m.TweenOptions.Position);
        CheckBoxes[2]->setChecked(m.TweenOptions.Tone);
    }
    TFormNoxBase::showEvent(event);
}

void TFormEDAnimationComplement::ButtonOkClick() {
    // The two ends may be entered in either order: 8 and 3 give s = 2 and e = 7. The braces
    // matter, because minmax on a list returns values, while the form with two arguments would
    // return references to temporaries that are gone after this line.
    const auto [s, e] = std::minmax({DialEdits[0]->Value() - 1, DialEdits[1]->Value() - 1});
    const auto [c1, c2] = std::minmax({DialEdits[2]->Value() - 1, DialEdits[3]->Value() - 1});
    const TTweenOptions options{CheckBoxes[0]->isChecked(), CheckBoxes[1]->isChecked(), CheckBoxes[2]->isChecked()};
    TAnimationDialogMemory& m = DataBaseMemory().AnimationDialogs;
    // The sorted range is what is remembered, so 8 to 3 comes back as 3 to 8 next time.
    m.TweenFrom = s + 1;
    m.TweenTo = RememberedLastFrame(e, Animation.FrameCount());
    m.TweenSlotFrom = c1 + 1;
    m.TweenSlotTo = c2 + 1;
    m.TweenOptions = options;
    Tween(Animation, s, e, c1, c2, options);
    ModalResult = mrOk;
}

} // namespace zev
