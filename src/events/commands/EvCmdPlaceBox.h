#pragma once
// The place box of the place dialogs: a dash box showing a map and a cell (or the cell
// alone, for a place on the open map) whose click runs the place picker. A dialog
// names the working values the box shows and sets; the class fills in a new place
// (the start map and the default cell) when the line did not give one, shows the box's
// text after every refresh and runs the picker.
#include "EvCmdDecl.h"

namespace zev {

struct TPlaceBoxDecl {
    enum TMapStart : uint8_t {
        OpenMap,     // a new place is on the open map (Map's id)
        CurrentNode, // a new place is on the map tree's current map
        LockedOnMap, // the place is a cell of the open map: no map value, the picker locked
    };
    int Row;             // the dash box's row
    const char* Caption; // the picker's caption (the place group's)
    TMapStart Start;
    int8_t Map = -1; // the working values of the place (Map: none when LockedOnMap)
    int8_t X = -1;
    int8_t Y = -1;
    int8_t Facing = -1;    // the facing given to the picker and taken back; -1 none
    int8_t Mode = -1;      // the mode value: only a line in mode 0 gives the place; -1: every line
    int8_t Operation = -1; // 11810's operation: 1 removes (no cell, none required, X = Y = 0)
    bool AllowAreas = false;
};

class TFormEvCmdPlace : public TFormEvCmdDecl {
    Q_OBJECT
public:
    TFormEvCmdPlace(QWidget* owner, const TEvCmdDecl& decl, const TPlaceBoxDecl& box);

    // The handler of the place box's row.
    static void PickPlace(TFormEvCmdDecl& dialog);

protected:
    void AfterLoad() override;
    void AfterUpdate() override;

private:
    bool Removing() const;
    const TPlaceBoxDecl& FBox;
};

} // namespace zev
