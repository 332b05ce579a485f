/*
 * Draws a zoomable map into an off-screen board and keeps it in step with the host's scroll bars.
 * ViewX and ViewY hold the wanted origin, DrawnX and DrawnY the origin the front board was last
 * drawn for; painting calls ScrollUpdate, which closes the gap between them. Relayout clamps the
 * origin, grows the boards, redraws and sets the bars, with FollowFrame off so that MapFrameChange
 * ignores its own changes. The current tree node keeps the scroll position at the scale of 32
 * pixels per cell, from which Reload and SetCellSize work out the origin for the cell size in use.
 */
#include "editor/core/MapViewer.h"

#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "ZEV_RT/RuntimeData.h"

#include <algorithm>
#include <cstdint>

namespace zev {

namespace {
// The colour the boards are cleared with before their cells are drawn (the
// application work space grey; every visible pixel is drawn over it).
constexpr uint16_t kBoardClearColor = ColorTo565(128, 128, 128);

// The view origin that puts a node's stored position (pixels at 32 per cell, the
// position of the view's centre less half the client) at cell size `size`. A damaged
// node can hold any stored position: computed in 64 bits and brought into range here,
// the layout then clamps it to the map.
int StoredOrigin(int half, int32_t stored, int size) {
    // The view's centre is scaled, not its corner, so zooming holds the middle still. With half
    // 320, stored 960 and size 16, the centre 1280 becomes 640 and the origin 320. At size 32 the
    // result is the stored value itself, if not negative.
    const int64_t at = (int64_t(half) + stored) * size / 32 - half;
    return int(std::clamp<int64_t>(at, 0, INT32_MAX));
}

// A stored position moved by `delta`, kept in the stored field's range.
int32_t MovedStored(int32_t stored, int64_t delta) {
    return int32_t(std::clamp<int64_t>(int64_t(stored) + delta, INT32_MIN, INT32_MAX));
}
} // namespace

TMapViewer::TMapViewer(TViewHost& host)
    : FrontBoard(std::make_unique<TCindralBoard>()), BackBoard(std::make_unique<TCindralBoard>()), FHost(host) {
    PanoramaSheet.Transparent = true;
    PanoramaSheet.AutoSize = true;
    // The paint box stays empty until Relayout runs with a map. The host is held by reference and
    // must outlive the viewer.
    FHost.SetPaintBoxBounds({0, 0, 0, 0});
}

TMapViewer::~TMapViewer() = default;

TNoxMapTreeItem* TMapViewer::CurrentNode() const {
    if (!MapTree || MapTree->Count() == 0) return nullptr;
    return MapTree->Find(MapTree->CurrentMap);
}

TRect TMapViewer::ClientRect() const {
    const TExtent client = FHost.ClientSize();
    return {0, 0, client.Width, client.Height};
}

int TMapViewer::VisibleWidth() const {
    if (!Map) return 0;
    // The inner max keeps the upper bound from falling below 0, since std::clamp needs ordered
    // bounds.
    return std::clamp(Map->Width * CellSize, 0, std::max(0, FHost.ClientSize().Width));
}

int TMapViewer::VisibleHeight() const {
    if (!Map) return 0;
    return std::clamp(Map->Height * CellSize, 0, std::max(0, FHost.ClientSize().Height));
}

void TMapViewer::Reload() {
    ViewX = 0;
    ViewY = 0;
    if (Map) EventGrid.Build(MapTree, *Map);
    if (TNoxMapTreeItem* node = CurrentNode()) {
        // With KeepScroll the bars' present positions win over the node's stored ones; without a
        // current node the view starts at the top left.
        if (KeepScroll) {
            ViewX = FHost.Position(TBarKind::Horizontal);
            ViewY = FHost.Position(TBarKind::Vertical);
        } else {
            const TExtent client = FHost.ClientSize();
            const int cw = client.Width / 2, ch = client.Height / 2;
            ViewX = StoredOrigin(cw, node->ScrollX, CellSize);
            ViewY = StoredOrigin(ch, node->ScrollY, CellSize);
        }
    }
    // Cached tiles may come from the previous chip set, so they must go before Relayout draws.
    LowerTiles.Clear();
    Relayout();
    // A missing or unreadable picture leaves the sheet empty, so it is not shown.
    PanoramaSheet.FreeBuffer();
    if (Map) PanoramaSheet.LoadFromFile(FindMaterialFile(Map->PanoramaName, "Panorama", kPictureExtensions), false);
    // Relayout has already drawn the cells, but with the panorama sheet as it was before loading;
    // this second pass draws them with the new one.
    RedrawAll();
    FHost.InvalidatePaintBox(ClientRect());
}

void TMapViewer::Relayout() {
    if (!Map) return;
    const TExtent client = FHost.ClientSize();
    const int w = VisibleWidth(), h = VisibleHeight();
    const int offsetX = (client.Width - w) / 2, offsetY = (client.Height - h) / 2;
    // The boards grow with the largest visible area and are never shrunk.
    if (FrontBoard->Width() < w || FrontBoard->Height() < h) {
        // Each side keeps its own maximum, so growing in width cannot shrink the height. Both
        // boards get the same size because ScrollUpdate swaps them.
        const int bw = std::max(w, FrontBoard->Width()), bh = std::max(h, FrontBoard->Height());
        FrontBoard->SetSize(bw, bh);
        BackBoard->SetSize(bw, bh);
    }
    ViewX = std::clamp(ViewX, 0, std::max(0, Map->Width * CellSize - w));
    ViewY = std::clamp(ViewY, 0, std::max(0, Map->Height * CellSize - h));
    RedrawAll();
    // Notices raised while the bars are being set must not reach the node, or a half-updated
    // position would be stored as the user's scrolling.
    FollowFrame = false;
    FHost.SetRange(TBarKind::Horizontal, Map->Width * CellSize);
    FHost.SetRange(TBarKind::Vertical, Map->Height * CellSize);
    FHost.SetPosition(TBarKind::Horizontal, ViewX);
    FHost.SetPosition(TBarKind::Vertical, ViewY);
    FollowFrame = true;
    // A map smaller than the client is centred: 20 cells of 32 pixels in a client 800 wide start
    // at (800 - 640) / 2 = 80. A larger map gets offset 0.
    FHost.SetPaintBoxBounds(Bounds(offsetX, offsetY, w, h));
}

bool TMapViewer::PanoramaShown() const {
    // The picture must fit the map exactly at 16 pixels per cell, 320 x 240 for 20 x 15 cells; a
    // looping panorama is not shown. The last test rules out an empty sheet on a map of width 0.
    return Map && Map->PanoramaUsed && !Map->PanoramaLoopH && !Map->PanoramaLoopV &&
           PanoramaSheet.Width() == Map->Width * 16 && PanoramaSheet.Height() == Map->Height * 16 &&
           PanoramaSheet.Width() > 0;
}

bool TMapViewer::BeginCell(int col, int row, int& x, int& y) {
    // For a cell outside the map x and y are left unset, so callers must stop on false.
    if (!Map || col < 0 || row < 0 || col >= Map->Width || row >= Map->Height) return false;
    x = col * CellSize - ViewX;
    y = row * CellSize - ViewY;
    if (PanoramaShown()) {
        FrontBoard->StretchDrawSheet(Bounds(x, y, CellSize, CellSize), PanoramaSheet,
                                     Bounds(col * 16, row * 16, 16, 16));
        Map->ChipSetGraphic.SetTransparent(true);
    } else {
        Map->ChipSetGraphic.SetTransparent(false);
    }
    return true;
}

void TMapViewer::DrawLowerTile(int col, int row, int x, int y, bool dimmed) {
    const int tile = Map->Lower.GetTile(col, row);
    if (PanoramaShown()) Map->ChipSetGraphic.DrawTile(*FrontBoard, x, y, CellSize, dimmed, tile, 0);
    else LowerTiles.Draw(Map->ChipSetGraphic, *FrontBoard, x, y, CellSize, dimmed, tile);
}

void TMapViewer::DrawCell(int col, int row) {
    int x = 0, y = 0;
    if (!BeginCell(col, row, x, y)) return;
    TNoxChipSetGraphic& chips = Map->ChipSetGraphic;
    DrawLowerTile(col, row, x, y, false);
    // BeginCell turns transparency off when there is no panorama; without this line the upper tile
    // would cover the lower one completely.
    chips.SetTransparent(true);
    chips.DrawTile(*FrontBoard, x, y, CellSize, false, Map->Upper.GetTile(col, row), 0);
    // The grid belongs to the map it was built for, so no marks are drawn when Map has been
    // switched but the grid not yet rebuilt.
    if (EventGrid.Map() == Map) {
        const int code = EventGrid.EventAt(col, row);
        if (code > 0) EventGrid.DrawEvent(*FrontBoard, x, y, CellSize, code, true);
    }
}

void TMapViewer::ScrollUpdate() {
    if (ViewX == DrawnX && ViewY == DrawnY) return;
    // After the swap the old picture is the source and the other board the target, so the shifted
    // copy never reads pixels it has already overwritten.
    std::swap(FrontBoard, BackBoard);
    FrontBoard->DrawBoard(DrawnX - ViewX, DrawnY - ViewY, {0, 0, BackBoard->Width(), BackBoard->Height()}, *BackBoard);
    const TExtent client = FHost.ClientSize();
    if (ViewX != DrawnX) {
        TRect r = ClientRect();
        // Going from 100 to 132 shifts the picture 32 pixels left and uncovers the last 32 at the
        // right. A jump wider than the client is clamped to the whole client, so everything
        // visible is redrawn.
        if (ViewX > DrawnX) r.Left = r.Right - (ViewX - DrawnX);
        else r.Right = DrawnX - ViewX;
        r.Left = std::clamp(r.Left, 0, std::max(0, client.Width));
        r.Right = std::clamp(r.Right, 0, std::max(0, client.Width));
        DrawCellsInPixelRect(r);
    }
    if (ViewY != DrawnY) {
        TRect r = ClientRect();
        if (ViewY > DrawnY) r.Top = r.Bottom - (ViewY - DrawnY);
        else r.Bottom = DrawnY - ViewY;
        r.Top = std::clamp(r.Top, 0, std::max(0, client.Height));
        r.Bottom = std::clamp(r.Bottom, 0, std::max(0, client.Height));
        DrawCellsInPixelRect(r);
    }
    DrawnX = ViewX;
    DrawnY = ViewY;
}

void TMapViewer::RedrawAll() {
    FillSurfaceRect(FrontBoard->Surface(), ClientRect(), kBoardClearColor);
    // The back board is cleared too, because the next scroll swaps it to the front.
    FillSurfaceRect(BackBoard->Surface(), ClientRect(), kBoardClearColor);
    DrawCellsInPixelRect(ClientRect());
    // Marks the board as matching the view, so the next ScrollUpdate returns at once.
    DrawnX = ViewX;
    DrawnY = ViewY;
}

void TMapViewer::DrawCells(const TRect& cells) {
    if (!Map || Map->Width <= 0 || Map->Height <= 0) return;
    const int vw = VisibleWidth(), vh = VisibleHeight();
    if (vw <= 0 || vh <= 0) return;
    const int firstCol = std::max({cells.Left, ViewX / CellSize, 0});
    // The - 1 picks the last visible pixel: with ViewX 0 and 640 visible pixels, 639 / 32 gives
    // column 19, not 20.
    const int lastCol = std::min({cells.Right, (ViewX + vw - 1) / CellSize, Map->Width - 1});
    const int firstRow = std::max({cells.Top, ViewY / CellSize, 0});
    const int lastRow = std::min({cells.Bottom, (ViewY + vh - 1) / CellSize, Map->Height - 1});
    for (int row = firstRow; row <= lastRow; ++row)
        for (int col = firstCol; col <= lastCol; ++col) DrawCell(col, row);
}

void TMapViewer::DrawCellsInPixelRect(const TRect& pixels) {
    if (!Map) return;
    // The right and bottom edges are taken as if they were inside, which can add one more column
    // or row; DrawCells cuts it off if it is not visible.
    DrawCells({(pixels.Left + ViewX) / CellSize, (pixels.Top + ViewY) / CellSize,
               std::min((pixels.Right + ViewX) / CellSize, Map->Width - 1),
               std::min((pixels.Bottom + ViewY) / CellSize, Map->Height - 1)});
}

TRect TMapViewer::CellRectToClient(const TRect& cells) const {
    // Right and Bottom are edges here, not last cells as in DrawCells. With ViewX 64 and size 32,
    // columns 3 to 5 become pixels 32 to 96.
    const int left = cells.Left * CellSize - ViewX, top = cells.Top * CellSize - ViewY;
    return {left, top, left + cells.Width() * CellSize, top + cells.Height() * CellSize};
}

void TMapViewer::InvalidateCells(const TRect& cells) {
    auto shifted = [&](int dx, int dy) {
        FHost.InvalidatePaintBox(
            CellRectToClient({cells.Left + dx, cells.Top + dy, cells.Right + dx, cells.Bottom + dy}));
    };
    shifted(0, 0);
    if (!Map) return;
    const int w = Map->Width, h = Map->Height;
    const bool wrapH = Map->WrapsHorizontally(), wrapV = Map->WrapsVertically();
    // On a map that wraps, the part beyond one edge appears at the opposite one: columns -1 to 2
    // on a map 20 wide are also invalidated as 19 to 22.
    if (wrapH) {
        if (cells.Left < 0) shifted(w, 0);
        if (cells.Right > w) shifted(-w, 0);
    }
    if (wrapV) {
        if (cells.Top < 0) shifted(0, h);
        if (cells.Bottom > h) shifted(0, -h);
    }
    // A rectangle beyond two edges at once also touches the diagonally opposite corner, which
    // neither single shift reaches.
    if (wrapH && wrapV) {
        if (cells.Left < 0 && cells.Top < 0) shifted(w, h);
        if (cells.Left < 0 && cells.Bottom > h) shifted(w, -h);
        if (cells.Right > w && cells.Top < 0) shifted(-w, h);
        if (cells.Right > w && cells.Bottom > h) shifted(-w, -h);
    }
}

TPoint TMapViewer::PixelToCell(int x, int y) const {
    // Integer division rounds towards zero, so one cell is added first and taken off afterwards.
    // Pixel -1 at origin 0 and size 32 then gives cell -1 instead of 0; this holds for up to one
    // cell left of or above the map.
    return {(x + ViewX + CellSize) / CellSize - 1, (y + ViewY + CellSize) / CellSize - 1};
}

TPoint TMapViewer::PixelToCorner(int x, int y) const {
    // Half a cell is added to round to the nearest grid corner: at size 32 and origin 0, pixel 15
    // gives corner 0 and pixel 16 gives corner 1.
    return {(x + ViewX + CellSize / 2) / CellSize, (y + ViewY + CellSize / 2) / CellSize};
}

void TMapViewer::SetCellSize(int size) {
    if (size == CellSize) return;
    if (TNoxMapTreeItem* node = CurrentNode()) {
        const TExtent client = FHost.ClientSize();
        const int cw = client.Width / 2, ch = client.Height / 2;
        // Starts from the stored position, not from the present origin, so repeated zooming does
        // not pile up rounding losses. Without a current node the old pixel origin is kept and
        // only clamped by Relayout.
        ViewX = StoredOrigin(cw, node->ScrollX, size);
        ViewY = StoredOrigin(ch, node->ScrollY, size);
    }
    CellSize = size;
    Relayout();
    FHost.InvalidatePaintBox(ClientRect());
    if (OnZoom) OnZoom();
}

void TMapViewer::MapFrameResize() {
    const TExtent client = FHost.ClientSize();
    FHost.SetPage(TBarKind::Vertical, client.Height);
    FHost.SetPage(TBarKind::Horizontal, client.Width);
    Relayout();
}

void TMapViewer::MapFrameChange() {
    if (!FollowFrame) return;
    const int h = FHost.Position(TBarKind::Horizontal), v = FHost.Position(TBarKind::Vertical);
    if (TNoxMapTreeItem* node = CurrentNode()) {
        if (CellSize == 32) {
            node->ScrollX = h;
            node->ScrollY = v;
        } else {
            // Only the movement is scaled, so the part of the stored position that the small scale
            // cannot show is kept: 8 pixels at size 8 add 32. ViewX must still hold the old origin
            // here, so this comes before it is updated.
            node->ScrollX = MovedStored(node->ScrollX, (int64_t(h) - ViewX) * 32 / CellSize);
            node->ScrollY = MovedStored(node->ScrollY, (int64_t(v) - ViewY) * 32 / CellSize);
        }
    }
    if (h == ViewX && v == ViewY) return;
    ViewX = h;
    ViewY = v;
    // Nothing is drawn yet; the paint that follows finds the new origin and moves the picture in
    // ScrollUpdate.
    FHost.InvalidatePaintBox(ClientRect());
    FHost.InvalidateBackground();
}

void TMapViewer::PaintBoxPaint() { ScrollUpdate(); }

void TMapViewer::BackgroundMouseDown(TMouseButton button) {
    if (button == TMouseButton::Middle) FHost.StartWheelScroll();
}

void TMapViewer::AutoScrollTimerTimer() {
    RefreshMouseCursor();
    const TPoint p = FHost.MousePos();
    // The argument rises above 0 within 16 pixels of an edge: mouse x 4 gives 12 for the left, and
    // x 630 on a page of 640 gives 6 for the right.
    const int left = AutoScrollStep(16 - p.X), up = AutoScrollStep(16 - p.Y);
    if (left != 0 || up != 0) FHost.ScrollBy(-2 * left, -2 * up);
    const int right = AutoScrollStep(p.X - FHost.Page(TBarKind::Horizontal) + 16);
    const int down = AutoScrollStep(p.Y - FHost.Page(TBarKind::Vertical) + 16);
    if (right != 0 || down != 0) FHost.ScrollBy(2 * right, 2 * down);
}

void TMapViewer::WheelMaster1Scrolled() { FHost.FocusFrame(); }

} // namespace zev
