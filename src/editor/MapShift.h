#pragma once
// TFormMapShift "位移地图": the direction and the number of cells by which the map
// tree shifts a map. The last direction and distance confirmed come back at the
// next opening for the rest of the run.
#include "controls/NoxBase.h"

#include <QPoint>

class QRadioButton;
class QShowEvent;

namespace zev {

class TDialEdit;

// The four directions in the order of the dialog's radio buttons.
enum class TShiftDirection { Up = 0, Left = 1, Right = 2, Down = 3 };

// The largest distance for a direction: the map's height up and down, its width
// left and right.
int ShiftMaximum(TShiftDirection direction, int mapWidth, int mapHeight);
// The shift in cells (DX, DY) for a direction and a distance.
QPoint ShiftOffset(TShiftDirection direction, int distance);

class TFormMapShift : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormMapShift(QWidget* owner = nullptr);

    int MapWidth = 0;
    int MapHeight = 0;
    int DX = 0;
    int DY = 0;

    QRadioButton* RadioButtons[4] = {};
    TDialEdit* DialEdit1 = nullptr;

    void FormShow();
    void RadioButtonClick();
    void ButtonOkClick();
    // The direction whose radio button is checked.
    TShiftDirection Direction() const;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace zev
