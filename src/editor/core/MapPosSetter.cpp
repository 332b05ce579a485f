#include "editor/core/MapPosSetter.h"

#include "ZEV_RT/ND_Map.h"

namespace zev {

TMapPosSetter::TMapPosSetter(TViewHost& host) : TMapViewer(host) { host.SetCursorId(crDefaultCursor); }

// Only a cell of the map has a frame on the view. A cell from a damaged line can lie
// anywhere in the int range, where its pixel rectangle cannot be computed.
bool TMapPosSetter::CellOnMap() const {
    return Map && Cell.X >= 0 && Cell.Y >= 0 && Cell.X < Map->Width && Cell.Y < Map->Height;
}

void TMapPosSetter::SetCell(TPoint cell) {
    if (CellOnMap()) InvalidateCells(CellRect());
    Cell = cell;
    if (CellOnMap()) InvalidateCells(CellRect());
    if (OnChange) OnChange();
}

void TMapPosSetter::Reload() {
    TMapViewer::Reload();
    SetCell({-1, -1});
}

void TMapPosSetter::PaintBoxMouseDown(TMouseButton button, int x, int y) {
    BackgroundMouseDown(button);
    if (Host().OtherHasCapture()) return;
    Host().FocusFrame();
    if (button == TMouseButton::Left) SetCell(PixelToCell(x, y));
}

void TMapPosSetter::PaintBoxDblClick() {
    if (OnDblClick) OnDblClick();
}

void TMapPosSetter::PaintCellFrame(const TSurface16& canvas) const {
    if (HasCell() && CellOnMap()) DrawCursorFrame2(canvas, CellRectToClient(CellRect()));
}

} // namespace zev
