/*
 * Asks for a number in a small dialog and carries it through Count: UpdateControls puts Count into
 * the field and the OK click writes the field's value back.
 */
#include "controls/DataMaxChg.h"

#include "ZEV_RT/HelperUtils.h"
#include "controls/DialEdits.h"
#include "controls/FormBuilder.h"

namespace zev {

TFormDataMaxChange::TFormDataMaxChange(QWidget* owner) : TFormNoxBase(owner) {
    using F = TFormDataMaxChange;
    BuildForm<F>(
        *this, {"最大值变更", 185, 97},
        {
            // kind             name            caption         left top   w   h  flags handler
            {TKind::GroupBox, "GroupBox1", "数据最大值", 8, 6, 169, 50},
            {TKind::DialEdit, Stored("DialEdit1", &F::DialEdit1), "1..5000", 12, 20, 145, 20, 0, nullptr, "GroupBox1"},
            {TKind::Button, "ButtonOk", "确定(&O)", 14, 64, 75, 25, cfDefault | cfModalOk, &F::ButtonOkClick},
            {TKind::Button, "ButtonCancel", "取消(&C)", 96, 64, 75, 25, cfCancel | cfModalCancel},
        });
}

void TFormDataMaxChange::UpdateControls() {
    TUpdating updating(*this);
    DialEdit1->SetValue(Count);
}

void TFormDataMaxChange::ButtonOkClick() {
    const int value = DialEdit1->GetValue();
    // Count still holds the old number here: from 100, a value of 80 asks first, 100 or 120 does
    // not.
    if (value < Count && ShowMessageBox("是否确定删除减少的部分数据？", MB_YESNO | MB_ICONWARNING,
                                        static_cast<QWidget*>(this)) != IDYES) {
        // Takes back the OK result, so the dialog stays open and Count keeps the old number.
        ModalResult = mrNone;
        return;
    }
    Count = value;
}

} // namespace zev
