#include "editor/core/MapPosSetter.h"

namespace zev {

TMapPosSetter::TMapPosSetter(TViewHost& host) : TMapViewer(host) { host.SetCursorId(crDefaultCursor); }

void TMapPosSetter::SetCell(TPoint cell) {
    InvalidateCells(CellRect());
    Cell = cell;
    InvalidateCells(CellRect());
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
    if (HasCell()) DrawCursorFrame2(canvas, CellRectToClient(CellRect()));
}

} // namespace zev
