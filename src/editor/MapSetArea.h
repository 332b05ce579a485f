#pragma once
// TFormMapSetArea "设定区域": the dialog in which the rectangle of an area is dragged
// on the map, with the zoom buttons, the rectangle as text and OK while the
// rectangle has cells. TFormAreaMaker is its area view: the map view window whose
// paint box sends presses, moves and releases to the area controller (TAreaMaker).
#include "controls/NoxBase.h"
#include "editor/MapViewer.h"
#include "editor/core/AreaMaker.h"

class QLabel;
class QPushButton;
class QShowEvent;

namespace zev {

class TMenuButton;
class TNoxMap;
class TNoxMapTree;

class TFormAreaMaker : public TFormMapViewer {
    Q_OBJECT
public:
    explicit TFormAreaMaker(QWidget* owner = nullptr);

    TAreaMaker& Maker() const { return static_cast<TAreaMaker&>(View()); }

protected:
    bool PaintBoxMouseEvent(QMouseEvent* event) override;
};

class TFormMapSetArea : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormMapSetArea(QWidget* owner = nullptr);

    TNoxMapTree* MapTree = nullptr;
    TNoxMap* Map = nullptr;
    TRect AreaRect{0, 0, 0, 0};

    TFormAreaMaker* AreaView = nullptr;
    TMenuButton* MenuButtons[3] = {};
    QLabel* Label1 = nullptr;
    QPushButton* ButtonOk = nullptr;

    void FormShow();
    // The selection changed: the label shows it, OK only for a rectangle with cells.
    void AreaViewChange();
    // The zoom button of the tag (1: 32, 2: 16, 3: 8 pixels per cell).
    void MenuButtonClick(int tag);
    void MenuButton1Click() { MenuButtonClick(1); }
    void MenuButton2Click() { MenuButtonClick(2); }
    void MenuButton3Click() { MenuButtonClick(3); }
    void ButtonOkClick();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace zev
