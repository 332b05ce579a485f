#pragma once
// The one port through which the map view, the map editor and the chip palette reach
// their window: the scroll frame, the paint box, the mouse, the cursor, the
// middle-button scrolling and the timers. The forms implement it over their widgets;
// tests replace it with a recording host.
#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/EditorUtils.h"

namespace zev {

enum class TBarKind { Horizontal, Vertical };

// The timers of the three windows.
enum class TViewTimer {
    AutoScroll, // the view's and the editor's 40 ms auto-scroll (AutoScrollTimer)
    Trigger,    // the editor's 150 ms one-shot (TriggerTimer)
    Timer1,     // the palette's 150 ms one-shot
    Timer2,     // the palette's 40 ms auto-scroll
};

// Screen cursor ids the controllers show (the forms turn them into cursors).
enum : int {
    crDefaultCursor = 0,
    crSelectCursor = 1,
    crZoomCursor = 2,
    crFillCursor = 3,
    crPenCursor = 4,
    crSelectAreaCursor = 5,
    crPickCursor = 6,
    crSpareCursor = 7,
    crRectangleCursor = 8,
    crEllipseCursor = 9,
};

class TViewHost {
public:
    virtual ~TViewHost() = default;

    // The scroll frame's client area (its viewport).
    virtual TExtent ClientSize() const = 0;
    // Each bar's range (the scrolled extent), page size and position.
    virtual void SetRange(TBarKind bar, int range) = 0;
    virtual int Range(TBarKind bar) const = 0;
    virtual void SetPage(TBarKind bar, int page) = 0;
    virtual int Page(TBarKind bar) const = 0;
    virtual void SetPosition(TBarKind bar, int position) = 0;
    virtual int Position(TBarKind bar) const = 0;
    // Moves both bars by the given pixels (the frame's ScrollBy).
    virtual void ScrollBy(int dx, int dy) = 0;
    // The frame takes the keyboard focus.
    virtual void FocusFrame() = 0;

    // The paint box's bounds in the frame's content (the hidden capture box follows).
    virtual void SetPaintBoxBounds(const TRect& bounds) = 0;
    virtual TRect PaintBoxBounds() const = 0;
    // Invalidates a pixel rectangle of the paint box without erasing.
    virtual void InvalidatePaintBox(const TRect& rect) = 0;
    // Invalidates the whole background around the paint box.
    virtual void InvalidateBackground() = 0;
    // The paint box still has an update region to paint.
    virtual bool PaintPending() const = 0;

    // The pointer in paint-box coordinates.
    virtual TPoint MousePos() const = 0;
    // Mouse grab on the hidden capture box; whether another control holds the grab.
    virtual void CaptureMouse() = 0;
    virtual void ReleaseMouse() = 0;
    virtual bool OtherHasCapture() const = 0;
    // The cursor shown over the paint box, and the busy cursor during long work.
    virtual void SetCursorId(int id) = 0;
    virtual void SetBusy(bool busy) = 0;
    // The cursor of the whole screen while a pick runs (crDefaultCursor: none).
    virtual void SetScreenCursor(int id) = 0;

    // The middle-button scrolling of the frame.
    virtual void StartWheelScroll() = 0;
    virtual bool IsWheelScrolling() const = 0;

    virtual void StartTimer(TViewTimer timer) = 0;
    virtual void StopTimer(TViewTimer timer) = 0;
    virtual bool TimerActive(TViewTimer timer) const = 0;
};

// Sets the busy cursor for the lifetime of the object, also when an exception leaves.
class THostBusyCursor {
public:
    explicit THostBusyCursor(TViewHost& host) : FHost(host) { FHost.SetBusy(true); }
    ~THostBusyCursor() { FHost.SetBusy(false); }
    THostBusyCursor(const THostBusyCursor&) = delete;
    THostBusyCursor& operator=(const THostBusyCursor&) = delete;

private:
    TViewHost& FHost;
};

} // namespace zev
