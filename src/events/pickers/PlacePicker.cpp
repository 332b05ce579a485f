/*
 * Fills the place picker from a request, runs it modally and copies the choice back only after OK,
 * so a cancelled run leaves the request untouched.
 */
#include "events/pickers/PlacePicker.h"

#include "controls/Placement.h"
#include "editor/MapSetPlace.h"
#include "events/core/PlaceRules.h"

namespace zev {

bool RunPlacePicker(QWidget& dialog, TPlaceRequest& request) {
    // Declared before the picker, so it is destroyed after it and restores the view position once
    // the picker is gone.
    const TScrollKeeper keeper(request.MapTree);
    TFormMapSetPlace picker(&dialog);
    CenterPickerOnOwner(picker, dialog);
    picker.setWindowTitle(request.Caption);
    picker.MapTree = request.MapTree;
    picker.MapId = request.MapId;
    picker.EditedMap = request.Map;
    const bool known = request.MapId >= 1 && request.MapTree && request.MapTree->Find(request.MapId);
    // NeverNoCell lifts only the need for a known map; without WithCell the picker still starts at
    // (-1, -1).
    const bool cell = request.WithCell && (known || request.NeverNoCell);
    picker.CellX = cell ? request.CellX : -1;
    picker.CellY = cell ? request.CellY : -1;
    if (request.WithFacing) picker.Facing = request.Facing;
    picker.SetMapLocked(request.MapLocked);
    picker.AllowAreas = request.AllowAreas;
    picker.NeedCell = request.NeedCell;
    if (picker.ShowModal() != mrOk) return false;
    request.MapId = picker.MapId;
    request.CellX = picker.CellX;
    request.CellY = picker.CellY;
    if (request.WithFacing) request.Facing = picker.Facing;
    return true;
}

} // namespace zev
