/*
 * Chooses the cell a place selection starts from, keeps a map's scroll position over a stretch of
 * work, and writes the texts of place boxes. NewPlaceCell takes the edited event's cell if there
 * is one and otherwise derives a cell from the current map's scroll through DefaultPlaceCell.
 * TScrollKeeper works by scope: it records the scroll when made and puts it back when destroyed,
 * so the tree has to outlive it.
 */
#include "events/core/PlaceRules.h"

#include "events/core/EvCmdTextParts.h"

#include <algorithm>

namespace zev {

namespace {

constexpr int32_t kCellPixels = 32;
// The view's top-left cell plus these is the default cell.
constexpr int64_t kViewCellsRight = 9;
constexpr int64_t kViewCellsDown = 7;

int32_t WithinCells(int64_t cell, int32_t count) {
    // A count below 1 is treated as 1, so the range is never empty and the answer is then 0. With
    // 20 cells, cell 25 becomes 19.
    return int32_t(std::max<int64_t>(0, std::min<int64_t>(cell, int64_t(std::max(count, 1)) - 1)));
}

} // namespace

TScrollKeeper::TScrollKeeper(TNoxMapTree* tree) : FTree(tree) {
    if (const TNoxMapTreeItem* node = tree ? tree->Find(tree->CurrentMap) : nullptr) {
        FId = node->Id;
        FScrollX = node->ScrollX;
        FScrollY = node->ScrollY;
    }
}

TScrollKeeper::~TScrollKeeper() {
    // The node is looked up again by its id, so a map that has left the tree in the meantime is
    // passed over.
    if (TNoxMapTreeItem* node = FId >= 0 && FTree ? FTree->Find(FId) : nullptr) {
        node->ScrollX = FScrollX;
        node->ScrollY = FScrollY;
    }
}

TPoint DefaultPlaceCell(int32_t scrollX, int32_t scrollY, int32_t width, int32_t height) {
    // A scroll of 320 pixels is 10 cells, so the default column is 19 before it is held inside the
    // map.
    return {WithinCells(scrollX / kCellPixels + kViewCellsRight, width),
            WithinCells(scrollY / kCellPixels + kViewCellsDown, height)};
}

TPoint NewPlaceCell(const TEventContext& context) {
    // The event's own cell is returned as stored, without being held to the map's size.
    if (context.Event) return {context.Event->X, context.Event->Y};
    const TNoxMapTreeItem* node = context.MapTree ? context.MapTree->Find(context.MapTree->CurrentMap) : nullptr;
    // Without a map the size is taken as 1 x 1, which leads to cell (0, 0).
    return DefaultPlaceCell(node ? node->ScrollX : 0, node ? node->ScrollY : 0, context.Map ? context.Map->Width : 1,
                            context.Map ? context.Map->Height : 1);
}

std::string MapTreeName(const TNoxMapTree* tree, int32_t id) {
    if (id <= 0 || !tree) return "?";
    const TNoxMapTreeItem* item = tree->Find(id);
    return item ? item->Name : "?";
}

// Map 3 at cell (5, 12) reads "0003:", the map's name, a space and "(005,012)"; an unknown map
// keeps its number and shows "?" as its name.
std::string PlaceBoxText(const TNoxMapTree* tree, int32_t mapId, int32_t x, int32_t y, bool withCell) {
    std::string out;
    AppendZeroPadded(out, mapId, 4);
    out += ':';
    out += MapTreeName(tree, mapId);
    if (withCell) out += ' ' + CellBoxText(x, y);
    return out;
}

std::string CellBoxText(int32_t x, int32_t y) {
    std::string out = "(";
    AppendZeroPadded(out, x, 3);
    out += ',';
    AppendZeroPadded(out, y, 3);
    out += ')';
    return out;
}

} // namespace zev
