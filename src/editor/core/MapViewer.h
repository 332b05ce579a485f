#pragma once
// The map view: the scrollable picture of one map (panorama, lower layer, upper layer
// and event marks) at 32, 16, 8 or 4 pixels per cell. It draws cell by cell into two
// 16-bit boards and only copies the front board when the window paints, so scrolling
// moves the old picture and redraws the uncovered strips. The map editor, the area
// view and the place picker's cell setter derive from it and override its four
// virtual operations. It never changes the map.
#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/MapEditUtils.h"
#include "editor/core/TileCache.h"
#include "editor/core/ViewHost.h"

#include <functional>
#include <memory>

namespace zev {

class TNoxMap;
class TNoxMapTree;
class TNoxMapTreeItem;

enum class TMouseButton { Left, Right, Middle };

// The Shift and Ctrl state of a mouse event.
struct TShiftState {
    bool Shift = false;
    bool Ctrl = false;
};

using TNotifyEvent = std::function<void()>;

class TMapViewer {
public:
    explicit TMapViewer(TViewHost& host);
    virtual ~TMapViewer();
    TMapViewer(const TMapViewer&) = delete;
    TMapViewer& operator=(const TMapViewer&) = delete;

    TNotifyEvent OnZoom;
    TNoxMapTree* MapTree = nullptr;
    TNoxMap* Map = nullptr;
    std::unique_ptr<TCindralBoard> FrontBoard;
    std::unique_ptr<TCindralBoard> BackBoard;
    int CellSize = 32;
    int ViewX = 0;
    int ViewY = 0;
    bool FollowFrame = false;
    int DrawnX = 0;
    int DrawnY = 0;
    TCindralSheet PanoramaSheet;
    TNoxEventMap EventGrid;
    bool KeepScroll = false;

    // The four virtual operations, in this order.
    virtual void DrawCell(int col, int row);
    virtual void ScrollUpdate();
    virtual void RedrawAll();
    virtual void Reload();

    void SetCellSize(int size);
    void Relayout();
    // Cells from Left to Right and Top to Bottom, both ends included, limited to the
    // visible cells.
    void DrawCells(const TRect& cells);
    void DrawCellsInPixelRect(const TRect& pixels);
    TRect CellRectToClient(const TRect& cells) const;
    void InvalidateCells(const TRect& cells);
    TPoint PixelToCell(int x, int y) const;
    TPoint PixelToCorner(int x, int y) const;
    int VisibleWidth() const;
    int VisibleHeight() const;

    // Handlers the form forwards.
    void MapFrameResize();
    void MapFrameChange();
    // The paint handler: brings the front board up to date; the form then copies it.
    virtual void PaintBoxPaint();
    // A press on the paint box or the background: the middle button starts the
    // middle-button scrolling.
    void BackgroundMouseDown(TMouseButton button);
    virtual void AutoScrollTimerTimer();
    void WheelMaster1Scrolled();

    // The tree's current node, or none (never raises).
    TNoxMapTreeItem* CurrentNode() const;
    // The picture of the panorama is shown under the map.
    bool PanoramaShown() const;
    TViewHost& Host() const { return FHost; }

protected:
    // Steps 1 to 3 of DrawCell: false for a cell outside the map; else the cell's
    // board position and the panorama under it with the renderer's transparency set.
    bool BeginCell(int col, int row, int& x, int& y);
    TRect ClientRect() const;
    // The lower tile of a cell: through the tile cache when it covers the cell (no
    // panorama under it), else by the renderer with its transparency on.
    void DrawLowerTile(int col, int row, int x, int y, bool dimmed);
    TTileCache LowerTiles;

private:
    TViewHost& FHost;
};

} // namespace zev
