#pragma once
// The program's own cursors, reached by their ids as the windows name them. Every
// cursor is drawn by our code at build time (tools/art, zev_cursor_images) and kept
// as a resource ":/cursors/<name>.png" (32 x 32; the wheel cursors have their hot
// spot in the middle, the map cursors where they point). An id without a cursor of
// ours gives the arrow.
#include "controls/CursorIds.h"

#include <QCursor>

namespace zev {

// The cursor of an id (made once, on first use).
QCursor ScreenCursor(int id);
// The resource name of an id ("CURSOR1" ..., "WHEEL_NSWE" ...), or nullptr for an id without a cursor of ours.
const char* CursorName(int id);

// Pixel rows from a cursor's hot spot down to the lowest row it covers: for our
// pixmap cursors, the lowest row with a pixel that is not fully transparent minus
// the hot spot's y; for the standard shapes, whose masks cannot be read, the
// system cursor height 32.
int CursorMargin(const QCursor& cursor);

inline constexpr int kSystemCursorHeight = 32;

} // namespace zev
