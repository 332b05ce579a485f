#pragma once
// Where the editor's windows open. The rules themselves (CenterOnOwner,
// PlaceNearOwner, KeepOnScreen) are Qt-free and live in ZEV_RT/HelperUtils.h;
// these apply them to windows on the screen, measured by their frames.
#include "platform/WindowRect.h"

class QWidget;

namespace zev {

// Centres the window on its owner's window; nothing without an owner.
void CenterOnOwnerWindow(QWidget& window, QWidget* owner);

// Fits the picker's size to its contents, then centres it on its owner's window.
void CenterPickerOnOwner(QWidget& picker, QWidget& owner);

// Fits the dialog's size to its contents, then places it at (dx, dy) from its
// owner window's corner (past the owner's frame and caption), kept on the screen.
void PlaceDialogNearOwner(QWidget& dialog, QWidget& owner, int dx, int dy);

// A placement rule: the window's rectangle placed against its owner's.
using TPlacementRule = TWindowRect (*)(TWindowRect window, const TWindowRect& owner, const TScreenMetrics& screen);

// Places the window against its owner's window by the rule, both measured from
// the top-left corner of the work area of the owner's screen (so a panel at the
// screen's left or top does not shift the result).
void PlaceInWorkArea(QWidget& window, const QWidget& owner, TPlacementRule rule);

} // namespace zev
