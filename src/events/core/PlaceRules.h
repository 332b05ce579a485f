#pragma once
// What every place dialog shares, without a window: the view position of the map
// tree's current node kept across a picker run, the cell a new command starts at,
// the name of a map and the texts of the place and cell boxes (code page 936).
#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/ND_MapTree.h"
#include "events/core/EventContext.h"

#include <cstdint>
#include <string>

namespace zev {

// Notes the view position (ScrollX, ScrollY) of the tree's current node and puts it
// back when the scope ends, also when an exception passes: the place picker scrolls
// the tree's maps while it is shown. Without a tree or a current node it keeps
// nothing and the position counts as (0, 0).
class TScrollKeeper {
public:
    explicit TScrollKeeper(TNoxMapTree* tree);
    ~TScrollKeeper();
    TScrollKeeper(const TScrollKeeper&) = delete;
    TScrollKeeper& operator=(const TScrollKeeper&) = delete;

    int32_t ScrollX() const { return FScrollX; }
    int32_t ScrollY() const { return FScrollY; }

private:
    TNoxMapTree* FTree;
    int32_t FId = -1;
    int32_t FScrollX = 0;
    int32_t FScrollY = 0;
};

// The cell a new place starts at: nine cells right and seven down from the view's
// top-left pixel (32 pixels a cell, the division truncating toward zero), kept within
// a map of width x height (a size below 1 counts as 1).
TPoint DefaultPlaceCell(int32_t scrollX, int32_t scrollY, int32_t width, int32_t height);

// The cell a new place command starts at in a context: the edited event's own cell
// when there is one, else DefaultPlaceCell of the current node's view position
// ((0, 0) without one) in the open map (1 x 1 without one).
TPoint NewPlaceCell(const TEventContext& context);

// The name of map (or area) id in the tree; "?" for an id of 0 or less, without a
// tree or for an id the tree lacks.
std::string MapTreeName(const TNoxMapTree* tree, int32_t id);

// "%.4d:%s (%.3d,%.3d)" of a map and a cell, or "%.4d:%s" without the cell.
std::string PlaceBoxText(const TNoxMapTree* tree, int32_t mapId, int32_t x, int32_t y, bool withCell);
// "(%.3d,%.3d)".
std::string CellBoxText(int32_t x, int32_t y);

} // namespace zev
