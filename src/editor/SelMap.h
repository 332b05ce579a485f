#pragma once
// The chip picker "选择元件": the palette cells of a chip set for one slot of the
// map builder. Slots 0..5 take one lower-layer tile (27 rows), the obstacle slots
// 6..8 a 2 x 2 block of upper-layer tiles (24 rows, the last column not
// choosable). A click frames the chosen cell; a double click confirms.
#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/GR_ChipSet.h"
#include "controls/NoxBase.h"

class QPushButton;

namespace zev {

class TChipGridView;
class TNoxChipSetItem;
class TOpaquePaintBox;
class TScrollFrame;
class TWheelMaster;

class TFormSelMap : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormSelMap(QWidget* owner = nullptr);

    // The chip set shown (nullptr: the cells stay black), the builder slot 0..8,
    // and the chosen cell (in and out).
    const TNoxChipSetItem* ChipSet = nullptr;
    int Slot = 0;
    int Column = 0;
    int Row = 0;

    TScrollFrame* ScrollFrame1 = nullptr;
    TOpaquePaintBox* PaintBox1 = nullptr;
    TWheelMaster* WheelMaster1 = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;

    static constexpr int kBoardWidth = 192, kBoardHeight = 864;
    const TCindralBoard& Board() const { return FBoard; }
    // Whether the chosen cell is framed (only after a click).
    bool Framed() const { return FFramed; }

    // A press at (x, y) of the paint box.
    void PaintBox1MouseDown(Qt::MouseButton button, int x, int y);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void RenderCells();
    void ChooseCell(int x, int y);

    TCindralBoard FBoard;
    TNoxChipSetGraphic FRenderer;
    TChipGridView* FGrid = nullptr;
    bool FFramed = false;
};

} // namespace zev
