/*
 * Lets the user pick a direction and a distance and turns them into the cell offset DX, DY. The
 * caller fills MapWidth and MapHeight before showing the form, since FormShow and RadioButtonClick
 * take the dial's upper limit from them. ButtonOkClick computes the offset and remembers the
 * choice in two file-level variables, which FormShow reads at the next opening.
 */
#include "editor/MapShift.h"

#include "controls/DialEdits.h"
#include "controls/FormBuilder.h"

#include <QRadioButton>
#include <QShowEvent>

namespace zev {

namespace {
// The last confirmed direction (-1: none yet) and distance, kept for the run.
int gLastDirection = -1;
int gLastDistance = 1;
} // namespace

int ShiftMaximum(TShiftDirection direction, int mapWidth, int mapHeight) {
    return direction == TShiftDirection::Up || direction == TShiftDirection::Down ? mapHeight : mapWidth;
}

// Up and left are negative: Left with distance 3 gives (-3, 0), Down with 3 gives (0, 3). A value
// outside the enum gives no shift.
QPoint ShiftOffset(TShiftDirection direction, int distance) {
    switch (direction) {
    case TShiftDirection::Up: return {0, -distance};
    case TShiftDirection::Left: return {-distance, 0};
    case TShiftDirection::Right: return {distance, 0};
    case TShiftDirection::Down: return {0, distance};
    }
    return {};
}

TFormMapShift::TFormMapShift(QWidget* owner) : TFormNoxBase(owner) {
    using F = TFormMapShift;
    // clang-format off
    BuildForm<F>(*this, {"位移地图", 266, 121}, {
        // kind               name            caption     left top  w    h  flags                  handler                parent
        {TKind::GroupBox,    "GroupBox1",    "位移方向",    8,   8, 145, 105},
        {TKind::RadioButton, Stored("RadioButton1", &F::RadioButtons, 0), "上",         55,  20,  40,  17, cfChecked,             &F::RadioButtonClick, "GroupBox1"},
        {TKind::RadioButton, Stored("RadioButton2", &F::RadioButtons, 1), "左",         12,  48,  40,  17, 0,                     &F::RadioButtonClick, "GroupBox1"},
        {TKind::RadioButton, Stored("RadioButton3", &F::RadioButtons, 2), "右",         96,  48,  40,  17, 0,                     &F::RadioButtonClick, "GroupBox1"},
        {TKind::RadioButton, Stored("RadioButton4", &F::RadioButtons, 3), "下",         55,  76,  40,  17, 0,                     &F::RadioButtonClick, "GroupBox1"},
        {TKind::GroupBox,    "GroupBox2",    "位移格数",  161,   8,  97,  49},
        {TKind::DialEdit,    Stored("DialEdit1", &F::DialEdit1), "1..100",     10,  20,  77,  20, 0,                     nullptr,              "GroupBox2"},
        {TKind::Button,      "ButtonOk",     "确定(&O)",  172,  64,  75,  25, cfDefault | cfModalOk, &F::ButtonOkClick},
        {TKind::Button,      "ButtonCancel", "取消",      172,  92,  75,  25, cfCancel | cfModalCancel},
    });
    // clang-format on
    DialEdit1->SetValue(1);
}

void TFormMapShift::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    // A spontaneous show comes from the window system, for example after minimising; running
    // FormShow then would overwrite what the user has already entered.
    if (!event->spontaneous()) Dispatch([this] { FormShow(); });
}

// The button index is the enum value, so the buttons must stay in the enum's order.
TShiftDirection TFormMapShift::Direction() const {
    for (int i = 0; i < 4; ++i)
        if (RadioButtons[i]->isChecked()) return TShiftDirection(i);
    return TShiftDirection::Up;
}

void TFormMapShift::FormShow() {
    // Without a remembered direction the form still has Up checked from the constructor, so the
    // height is the limit.
    DialEdit1->SetMaxValue(MapHeight);
    if (gLastDirection >= 0) {
        TUpdating updating(*this);
        RadioButtons[gLastDirection]->setChecked(true);
        RadioButtonClick();
    }
    // The distance goes in last, once the limit belongs to the restored direction.
    DialEdit1->SetValue(gLastDistance);
}

void TFormMapShift::RadioButtonClick() { DialEdit1->SetMaxValue(ShiftMaximum(Direction(), MapWidth, MapHeight)); }

void TFormMapShift::ButtonOkClick() {
    const int distance = DialEdit1->GetValue();
    const QPoint offset = ShiftOffset(Direction(), distance);
    DX = offset.x();
    DY = offset.y();
    // Remembered on OK alone, so a cancelled dialog leaves the earlier choice in place.
    gLastDirection = int(Direction());
    gLastDistance = distance;
}

} // namespace zev
