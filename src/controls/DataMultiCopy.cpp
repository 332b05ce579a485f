/*
 * Asks for a number of entries in a small dialog; UpdateControls loads the limits and Count into
 * the field, and the OK click reads Count back.
 */
#include "controls/DataMultiCopy.h"

#include "controls/DialEdits.h"
#include "controls/FormBuilder.h"

namespace zev {

TFormDataMultiCopy::TFormDataMultiCopy(QWidget* owner) : TFormNoxBase(owner) {
    using F = TFormDataMultiCopy;
    BuildForm<F>(
        *this, {"多重复制", 185, 97},
        {
            // kind             name            caption         left top   w   h  flags handler
            {TKind::GroupBox, "GroupBox1", "复制项目数", 8, 6, 169, 50},
            {TKind::DialEdit, Stored("DialEdit1", &F::DialEdit1), "1..5000", 12, 20, 145, 20, 0, nullptr, "GroupBox1"},
            {TKind::Button, "ButtonOk", "确定(&O)", 14, 64, 75, 25, cfDefault | cfModalOk, &F::ButtonOkClick},
            {TKind::Button, "ButtonCancel", "取消(&C)", 96, 64, 75, 25, cfCancel | cfModalCancel},
        });
}

void TFormDataMultiCopy::UpdateControls() {
    TUpdating updating(*this);
    // Limits go in before the value, because SetValue clamps to those in force: under an old
    // maximum of 30, a Count of 40 would become 30.
    DialEdit1->SetMinValue(1);
    DialEdit1->SetMaxValue(MaxCount);
    DialEdit1->SetValue(Count);
}

void TFormDataMultiCopy::ButtonOkClick() { Count = DialEdit1->GetValue(); }

} // namespace zev
