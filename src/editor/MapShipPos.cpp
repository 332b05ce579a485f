/*
 * Asks for one of three vehicles and leaves the answer in Vehicle as 1, 2 or 3. The constructor
 * builds the form and sends the events of the three radio buttons through eventFilter, where a
 * double click confirms the choice. ButtonOkClick reads the buttons, so Vehicle keeps its old
 * value until OK.
 */
#include "editor/MapShipPos.h"

#include "controls/FormBuilder.h"

#include <QEvent>
#include <QPushButton>
#include <QRadioButton>

namespace zev {

TFormMapShipPos::TFormMapShipPos(QWidget* owner) : TFormNoxBase(owner) {
    using F = TFormMapShipPos;
    // clang-format off
    BuildForm<F>(*this, {"设定交通工具初期位置", 185, 129}, {
        // kind                name            caption          left top   w   h  flags                  handler
        {TKind::GroupBox,    "GroupBox1",     "交通工具模式",     8,   6, 169, 82},
        {TKind::RadioButton, Stored("RadioButton1", &F::RadioButton1), "小型船",          16,  18, 137, 17, cfChecked, nullptr, "GroupBox1"},
        {TKind::RadioButton, Stored("RadioButton2", &F::RadioButton2), "大型船",          16,  38, 137, 17, 0,         nullptr, "GroupBox1"},
        {TKind::RadioButton, Stored("RadioButton3", &F::RadioButton3), "飞行船",          16,  58, 137, 17, 0,         nullptr, "GroupBox1"},
        {TKind::Button,      Stored("ButtonOk", &F::ButtonOk), "确定(&O)",        14,  96,  75, 25, cfDefault | cfModalOk, &F::ButtonOkClick},
        {TKind::Button,      "ButtonCancel",  "取消",            96,  96,  75, 25, cfCancel | cfModalCancel},
    });
    // clang-format on
    for (QRadioButton* button : {RadioButton1, RadioButton2, RadioButton3}) button->installEventFilter(this);
}

void TFormMapShipPos::ButtonOkClick() { Vehicle = RadioButton3->isChecked() ? 3 : RadioButton2->isChecked() ? 2 : 1; }

bool TFormMapShipPos::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == RadioButton1 || watched == RadioButton2 || watched == RadioButton3)) {
        // Checked before the click, because ButtonOkClick reads the button states.
        static_cast<QRadioButton*>(watched)->setChecked(true);
        // Clicking the real button takes the same path as a press of OK, including the modal
        // result set by its flag.
        ButtonOk->click();
        return true;
    }
    return TFormNoxBase::eventFilter(watched, event);
}

} // namespace zev
