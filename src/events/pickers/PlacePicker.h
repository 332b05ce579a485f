#pragma once
// The place picker as every place dialog runs it: the caller says what the picker
// starts with and what it may choose; RunPlacePicker keeps the view position of the
// tree's current node across the run and answers the choice.
#include <QString>

#include <cstdint>

class QWidget;

namespace zev {

class TNoxMap;
class TNoxMapTree;

struct TPlaceRequest {
    QString Caption;
    TNoxMapTree* MapTree = nullptr;
    TNoxMap* Map = nullptr; // the map open in the editor (the picker's EditedMap)
    int32_t MapId = 0;
    int32_t CellX = 0;
    int32_t CellY = 0;
    bool WithCell = true;     // false: the picker starts without a cell
    bool NeverNoCell = false; // the cell is given even for a map the tree lacks
    bool WithFacing = false;  // the facing is given and taken back
    int32_t Facing = 0;
    bool MapLocked = false;
    bool AllowAreas = false;
    bool NeedCell = true;
};

// Runs TFormMapSetPlace owned by the dialog and centred on it, as the request says.
// The cell goes as (-1, -1) when the request has none, or when the map id is below 1
// or names no node of the tree (unless NeverNoCell). On OK the map id, the cell and
// (WithFacing) the facing come back into the request and the answer is true; on
// Cancel the request is as it was. The current node's view position is put back
// whatever happens, also when the run raises.
bool RunPlacePicker(QWidget& dialog, TPlaceRequest& request);

} // namespace zev
