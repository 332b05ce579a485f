/*
 * Builds the chip picker's form, draws the slot's palette cells into an off-screen board and turns
 * presses into a chosen cell. ChipSet and Slot are read when the form shows, so the caller sets
 * them before that. A press travels through the grid view to ChooseCell, which stores the cell and
 * has RenderCells redraw the whole board.
 */
#include "editor/SelMap.h"

#include "ZEV_RT/EditorUtils.h"
#include "controls/FormBuilder.h"
#include "controls/OpaquePaint.h"
#include "controls/ScrollFrame.h"
#include "editor/ChipGridView.h"
#include "editor/PickerRules.h"

#include <QPushButton>
#include <QShowEvent>

namespace zev {

namespace {

// Six columns of 32 pixels fill the board's width of 192, and its height of 864 holds 27 rows; a
// change here must be matched in kBoardWidth and kBoardHeight.
constexpr int kCell = 32;
constexpr int kColumns = 6;
constexpr uint32_t kFrameInner = 0xFFFFFF;

} // namespace

TFormSelMap::TFormSelMap(QWidget* owner) : TFormNoxBase(owner) {
    BuildFormRows(*this, {"选择元件", 465, 425},
                  {
                      {TKind::TabControl, "TabControl1", "", QRect(8, 8, 449, 372), 0, nullptr, nullptr},
                      {TKind::ScrollFrame, "ScrollFrame1", "", QRect(118, 8, 212, 356), 0, nullptr, "TabControl1",
                       Into(ScrollFrame1)},
                      {TKind::Button, "ButtonOk", "确定(&O)", QRect(301, 392, 75, 25), cfDefault | cfModalOk, nullptr,
                       nullptr, Into(ButtonOk)},
                      {TKind::Button, "ButtonCancel", "取消", QRect(382, 392, 75, 25), cfCancel | cfModalCancel,
                       nullptr, nullptr, Into(ButtonCancel)},
                  });
    FBoard.SetSize(kBoardWidth, kBoardHeight);
    // Built after the form rows, because those fill the ScrollFrame1 and ButtonOk pointers
    // dereferenced here.
    FGrid = new TChipGridView(*this, *ScrollFrame1, FBoard, *ButtonOk);
    PaintBox1 = FGrid->PaintBox();
    WheelMaster1 = FGrid->WheelMaster();
    FGrid->Choose = [this](Qt::MouseButton, int x, int y) { ChooseCell(x, y); };
    FRenderer.SetTransparent(false);
}

void TFormSelMap::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    if (!event->spontaneous()) Dispatch([this] { FormShow(); });
}

void TFormSelMap::FormShow() {
    FGrid->SetHeight(ChipPickerHeight(Slot));
    FRenderer.SetChipSet(ChipSet);
    // Column and Row may hold the caller's values, but no frame is drawn for them until a click.
    FFramed = false;
    RenderCells();
    FGrid->Scrolled();
}

void TFormSelMap::RenderCells() {
    FBoard.Clear();
    const int rows = ChipPickerRows(Slot);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            const int x = col * kCell, y = row * kCell;
            if (ChipSet) FRenderer.DrawTile(FBoard, x, y, kCell, false, ChipPickerTile(Slot, col, row), 0);
            // The black line along the cell's bottom and right edges.
            uint16_t* bottom = FBoard.ScanLine(y + kCell - 1) + x;
            std::fill(bottom, bottom + kCell, uint16_t(0));
            for (int i = 0; i < kCell; ++i) FBoard.ScanLine(y + i)[x + kCell - 1] = 0;
        }
    }
    // Drawn after all cells, since the tiles and black lines would otherwise paint over the frame.
    if (FFramed) DrawSelectionFrame(FBoard, kFrameInner, ChipPickerFrame(Slot, Column, Row));
    PaintBox1->update();
}

void TFormSelMap::PaintBox1MouseDown(Qt::MouseButton button, int x, int y) { FGrid->Press(button, x, y); }

void TFormSelMap::ChooseCell(int x, int y) {
    const std::optional<TPoint> cell = ChipPickerHit(Slot, x, y);
    // A press that hits no choosable cell keeps the earlier choice and its frame.
    if (!cell) return;
    Column = cell->X;
    Row = cell->Y;
    FFramed = true;
    RenderCells();
}

} // namespace zev
