/*
 * Draws one layer's tiles on an off-screen board and turns presses into a tile number. FormShow
 * builds the whole board from Map, Layer and Tile, so these must be set before the form is shown;
 * afterwards ChooseTile redraws only the old and the new cell. TChipGridView passes presses back
 * through Choose, and the same cell rules serve drawing, framing and hit testing.
 */
#include "events/pickers/SelReplChip.h"

#include "ZEV_RT/EditorUtils.h"
#include "ZEV_RT/ND_Map.h"
#include "controls/FormBuilder.h"
#include "controls/OpaquePaint.h"
#include "controls/ScrollFrame.h"
#include "editor/ChipGridView.h"
#include "events/core/ReplChipRules.h"

#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

namespace zev {

namespace {

constexpr uint32_t kFrameInner = 0xFFFFFF;

// Right and Bottom are exclusive, and nothing is clipped, so the cell must lie within the board.
void ClearCell(TCindralBoard& board, const TRect& cell) {
    for (int y = cell.Top; y < cell.Bottom; ++y)
        std::fill(board.ScanLine(y) + cell.Left, board.ScanLine(y) + cell.Right, 0);
}

} // namespace

void DrawReplChip(TNoxMap* map, TCindralBoard& board, int x, int y, int layer, int tile) {
    const std::optional<int> id = ReplChipTileId(layer, tile);
    if (!id || !map || !map->ChipSetGraphic.ChipSet()) return;
    TNoxChipSetGraphic& chips = map->ChipSetGraphic;
    // The map's renderer: the map view reads the switch, so it is put back.
    const bool transparent = chips.Sheet().Transparent;
    chips.SetTransparent(false);
    chips.DrawTile(board, x, y, kReplChipCell, false, *id, 0);
    chips.SetTransparent(transparent);
}

TFormSelReplChip::TFormSelReplChip(QWidget* owner) : TFormNoxBase(owner) {
    BuildFormRows(*this, {"元件", 465, 425},
                  {
                      {TKind::TabControl, "TabControl1", "", QRect(8, 8, 449, 372), 0, nullptr, nullptr},
                      {TKind::ScrollFrame, "ScrollFrame1", "", QRect(118, 8, 212, 356), 0, nullptr, "TabControl1",
                       Into(ScrollFrame1)},
                      {TKind::Button, "ButtonOk", "确定(&O)", QRect(301, 392, 75, 25), cfDefault | cfModalOk, nullptr,
                       nullptr, Into(ButtonOk)},
                      {TKind::Button, "ButtonCancel", "取消", QRect(382, 392, 75, 25), cfCancel | cfModalCancel,
                       nullptr, nullptr, Into(ButtonCancel)},
                  });
    FBoard.SetSize(kReplChipWidth, kReplChipHeight);
    // The grid view takes references to the frame, the board and OK, so the rows must be built
    // first.
    FGrid = new TChipGridView(*this, *ScrollFrame1, FBoard, *ButtonOk);
    PaintBox1 = FGrid->PaintBox();
    WheelMaster1 = FGrid->WheelMaster();
    // The classic range runs 96 pixels past the grid; a press there chooses nothing.
    FGrid->SetHeight(kReplChipScrollRange);
    FGrid->Choose = [this](Qt::MouseButton, int x, int y) { ChooseTile(x, y); };
}

void TFormSelReplChip::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    if (!event->spontaneous()) Dispatch([this] { FormShow(); });
}

void TFormSelReplChip::FormShow() {
    FBoard.Clear();
    for (int tile = 0; tile < kReplChipCount; ++tile) DrawCell(tile);
    // Framed after all cells are drawn, so that no cell covers the frame. A Tile outside the grid
    // gets none.
    if (const std::optional<TRect> cell = ReplChipFrame(Tile)) DrawSelectionFrame(FBoard, kFrameInner, *cell);
    ScrollFrame1->VertScrollBar().SetPosition(ReplChipScroll(Tile));
    FGrid->Scrolled();
    PaintBox1->update();
}

void TFormSelReplChip::DrawCell(int tile) {
    const std::optional<TRect> cell = ReplChipFrame(tile);
    if (!cell) return;
    // DrawReplChip may draw nothing, so clearing first is what removes an old picture or frame in
    // that case.
    ClearCell(FBoard, *cell);
    DrawReplChip(Map, FBoard, cell->Left, cell->Top, Layer, tile);
}

void TFormSelReplChip::PaintBox1MouseDown(Qt::MouseButton button, int x, int y) { FGrid->Press(button, x, y); }

void TFormSelReplChip::ChooseTile(int x, int y) {
    const int hit = ReplChipHit(x, y);
    // A press outside the tiles keeps the current choice.
    if (hit < 0) return;
    // Must run before Tile changes: redrawing the old cell is what erases its frame. Pressing the
    // chosen tile again just redraws and reframes it.
    DrawCell(Tile);
    Tile = hit;
    DrawSelectionFrame(FBoard, kFrameInner, *ReplChipFrame(Tile));
    PaintBox1->update();
}

} // namespace zev
