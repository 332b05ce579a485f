#pragma once
// The ids of the program's own cursors (without Qt, so that plain rules can name
// them); ScreenCursors.h draws them.
namespace zev {

// The map editor's and the chip palette's cursors ("CURSOR1" to "CURSOR9").
enum TMapCursorId : int {
    crMapSelect = 1,
    crMapZoom = 2,
    crMapFill = 3,
    crMapPen = 4,
    crMapSelectArea = 5, // over the selection that can be moved
    crMapPick = 6,       // the right-button pick and the chip palette
    crMapSpare = 7,      // loaded with the others, not shown
    crMapRectangle = 8,
    crMapEllipse = 9,
};

// The middle-button scrolling cursors: the directions the frame can scroll, or
// the direction it is scrolling in.
enum TCursorId : int {
    crWheelNSWE = 41, // both directions possible, pointer near the origin
    crWheelNS = 42,   // vertical only, not moving
    crWheelWE = 43,   // horizontal only, not moving
    crWheelN = 44,
    crWheelS = 45,
    crWheelW = 46,
    crWheelE = 47,
    crWheelNW = 48,
    crWheelNE = 49,
    crWheelSW = 50,
    crWheelSE = 51,
};

} // namespace zev
