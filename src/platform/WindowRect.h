#pragma once
// The shapes window placement works on: a frame rectangle and what placement
// needs to know of the screen. Plain values, shared by the placement routines
// and the window layer that measures real windows.

namespace zev {

struct TWindowRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const TWindowRect&) const = default;
};

// What placement needs to know of the screen: the size of the work area a maximised
// window fills inside its frame, and the frame and caption sizes of windows.
struct TScreenMetrics {
    int WorkWidth = 800;
    int WorkHeight = 600;
    int SizeFrameX = 0; // frame of a sizeable window
    int SizeFrameY = 0;
    int FixedFrameX = 0; // frame of a window with a fixed border
    int FixedFrameY = 0;
    int CaptionHeight = 0;
};

} // namespace zev
