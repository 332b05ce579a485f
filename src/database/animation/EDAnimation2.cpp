/*
 * Edits one number through a dial edit: FrameCount is loaded into the edit when the dialog is
 * shown and is written back only by ButtonOkClick, so Cancel leaves it as it was.
 */
#include "database/animation/EDAnimation2.h"

#include "controls/DialEdits.h"
#include "controls/FormBuilder.h"

#include <QShowEvent>

namespace zev {

TFormEDAnimationFrameMax::TFormEDAnimationFrameMax(QWidget* owner) : TFormNoxBase(owner) {
    using F = TFormEDAnimationFrameMax;
    // clang-format off
    BuildForm<F>(*this, {"总页数", 196, 84}, {
        // kind            name                                caption     left top  w   h
        {TKind::GroupBox,  "GroupBox1",                        "页数",        8,  4, 180, 44},
        {TKind::DialEdit,  Stored("DialEdit1", &F::DialEdit1), "1..500",     12, 16, 100, 20, 0, nullptr, "GroupBox1"},
        {TKind::Button,    "ButtonOk",                         "确定(&O)",   30, 54,  75, 24, cfDefault, &F::ButtonOkClick},
        {TKind::Button,    "ButtonCancel",                     "取消(&C)",  112, 54,  75, 24, cfCancel | cfModalCancel},
    });
    // clang-format on
}

void TFormEDAnimationFrameMax::showEvent(QShowEvent* event) {
    // A spontaneous show event comes from the window system, such as on restoring a minimized
    // window; reloading then would discard a number typed but not yet confirmed.
    if (!event->spontaneous()) {
        TUpdating updating(*this);
        DialEdit1->SetValue(FrameCount);
    }
    TFormNoxBase::showEvent(event);
}

void TFormEDAnimationFrameMax::ButtonOkClick() {
    FrameCount = DialEdit1->Value();
    ModalResult = mrOk;
}

} // namespace zev
