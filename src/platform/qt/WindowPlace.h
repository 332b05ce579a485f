#pragma once
// Windows on the screen, for the code that places them: the main form (the main
// window, or the installer's background window, registers itself), the screen's
// work area and frame sizes, and frame rectangles (what the user sees of a
// window, its title bar included).
#include "platform/WindowRect.h"

class QWidget;

namespace zev {

void SetMainForm(QWidget* form);
// The registered main form; null when none is registered or it was destroyed.
QWidget* MainForm();

// The work area of the widget's screen (its available geometry) and the frame
// sizes of its window (all 0 without a window manager, as on the offscreen platform).
TScreenMetrics ScreenMetricsOf(const QWidget* widget);
// The frame rectangle of the widget's window.
TWindowRect WindowRectOf(const QWidget* widget);
// Moves the window's frame to (left, top), keeping its size.
void MoveWindow(QWidget* window, int left, int top);

} // namespace zev
