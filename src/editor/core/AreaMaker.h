#pragma once
// The area view: the map view on which the user drags the rectangle of an area. A
// left press takes the grid corner nearest to the pointer as the anchor; moves with
// the button down make the selection the rectangle between the anchor and the corner
// under the pointer; another button cancels. The selection is framed on the picture.
#include "editor/core/MapViewer.h"

#include <string>

namespace zev {

// The rectangle between two grid corners, the corner first clamped to the map
// (0..width, 0..height), left and top the smaller coordinates; a rectangle with no
// width or no height is the empty selection (0, 0, 0, 0).
TRect AreaSelection(TPoint anchor, TPoint corner, int mapWidth, int mapHeight);

// An area rectangle as the dialogs show it: "(left,top) - (right-1,bottom-1)" with
// three-digit numbers; nothing for an empty rectangle.
std::string AreaRectText(const TRect& rect);

// A rectangle with no cells (left not below right, or top not below bottom).
inline bool AreaRectEmpty(const TRect& rect) { return rect.Left >= rect.Right || rect.Top >= rect.Bottom; }

class TAreaMaker : public TMapViewer {
public:
    explicit TAreaMaker(TViewHost& host);

    TRect Selection{0, 0, 0, 0};
    TPoint Anchor{0, 0};
    TNotifyEvent OnChange;

    // Mouse handling. The form sends presses, moves and releases to the Dummy
    // handlers while the view holds the mouse grab (Captured).
    void PaintBoxMouseDown(TMouseButton button, int x, int y);
    void DummyPaintBoxMouseMove(int x, int y);
    void DummyPaintBoxMouseUp();
    void DummyPaintBoxMouseDown(TMouseButton button);
    bool Captured() const { return FCaptured; }

    // The view paints, then the selection gets its frame.
    void PaintBoxPaint() override;
    void RedrawAll() override;

private:
    void SetSelection(const TRect& selection);
    void EndCapture();
    // Redraws the cells under the frame last drawn, so a moved frame leaves no trace.
    void EraseFrame();

    bool FCaptured = false;
    TRect FFramed{0, 0, 0, 0};
};

} // namespace zev
