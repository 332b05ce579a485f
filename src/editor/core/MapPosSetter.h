#pragma once
// The place picker's cell setter: the map view with one chosen cell, set by a left
// press anywhere (also outside the map) and shown with the place cursor frame.
#include "editor/core/MapViewer.h"

namespace zev {

class TMapPosSetter : public TMapViewer {
public:
    explicit TMapPosSetter(TViewHost& host);

    TNotifyEvent OnChange;
    TPoint Cell{-1, -1}; // (-1, -1): none
    // The double click on the paint box (the window's own double-click notification).
    TNotifyEvent OnDblClick;

    void SetCell(TPoint cell);
    bool HasCell() const { return Cell.X >= 0 && Cell.Y >= 0; }
    // The view's reload; the cell is cleared.
    void Reload() override;

    // Handlers the form forwards.
    void PaintBoxMouseDown(TMouseButton button, int x, int y);
    void PaintBoxDblClick();
    // The chosen cell's frame, drawn over the copied board on the paint box's canvas
    // (client coordinates of the paint box).
    void PaintCellFrame(const TSurface16& canvas) const;

private:
    bool CellOnMap() const;
    TRect CellRect() const { return {Cell.X, Cell.Y, Cell.X + 1, Cell.Y + 1}; }
};

} // namespace zev
