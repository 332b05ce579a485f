#pragma once
// The host port of the map view, the map editor and the chip palette over their
// widgets: the scroll frame, the background and paint boxes, the middle-button
// scrolling and the forms' timers.
#include "editor/core/ViewHost.h"

#include <QPointer>

#include <map>

class QTimer;
class QWidget;

namespace zev {

class TOpaquePaintBox;
class TScrollFrame;
class TWheelMaster;

class TWidgetViewHost : public TViewHost {
public:
    TScrollFrame* Frame = nullptr;
    QWidget* Background = nullptr;
    TOpaquePaintBox* PaintBox = nullptr;
    QWidget* DummyPaintBox = nullptr;
    TWheelMaster* Wheel = nullptr;
    std::map<TViewTimer, QTimer*> Timers;
    // Set whenever the paint box is asked to repaint, cleared by its paint handler.
    bool Pending = false;

    ~TWidgetViewHost() override;

    TExtent ClientSize() const override;
    void SetRange(TBarKind bar, int range) override;
    int Range(TBarKind bar) const override;
    void SetPage(TBarKind bar, int page) override;
    int Page(TBarKind bar) const override;
    void SetPosition(TBarKind bar, int position) override;
    int Position(TBarKind bar) const override;
    void ScrollBy(int dx, int dy) override;
    void FocusFrame() override;
    void SetPaintBoxBounds(const TRect& bounds) override;
    TRect PaintBoxBounds() const override;
    void InvalidatePaintBox(const TRect& rect) override;
    void InvalidateBackground() override;
    bool PaintPending() const override { return Pending; }
    TPoint MousePos() const override;
    void CaptureMouse() override;
    void ReleaseMouse() override;
    bool OtherHasCapture() const override;
    void SetCursorId(int id) override;
    void SetBusy(bool busy) override;
    void SetScreenCursor(int id) override;
    void StartWheelScroll() override;
    bool IsWheelScrolling() const override;
    void StartTimer(TViewTimer timer) override;
    void StopTimer(TViewTimer timer) override;
    bool TimerActive(TViewTimer timer) const override;

private:
    bool FScreenCursorSet = false;
    bool FGrabbing = false;
};

// Installs the windowed program's RefreshMouseCursor (once; later calls do nothing).
void InstallMouseRefresh();

} // namespace zev
