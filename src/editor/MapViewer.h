#pragma once
// TFormMapViewer: the window of the map view, embedded as a child. It forwards the
// frame's, the paint box's and the timer's events to its controller (TMapViewer) and
// copies the controller's front board to the screen; it draws nothing else.
#include "controls/NoxBase.h"
#include "editor/WidgetViewHost.h"
#include "editor/core/MapViewer.h"

#include <functional>
#include <memory>

class QMouseEvent;
class QTimer;

namespace zev {

class TOpaquePaintBox;
class TScrollFrame;
class TWheelMaster;

class TFormMapViewer : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormMapViewer(QWidget* owner = nullptr);
    ~TFormMapViewer() override;

    TMapViewer& View() const { return *FView; }

    TScrollFrame* MapFrame = nullptr;
    TOpaquePaintBox* Background = nullptr;
    QWidget* DummyPaintBox = nullptr;
    TOpaquePaintBox* PaintBox = nullptr;
    QTimer* AutoScrollTimer = nullptr;
    TWheelMaster* WheelMaster1 = nullptr;

    void MapFrameResize();
    void MapFrameChange();
    virtual void PaintBoxPaint();
    void BackgroundPaint();
    void AutoScrollTimerTimer() { View().AutoScrollTimerTimer(); }
    void WheelMaster1Scrolled() { View().WheelMaster1Scrolled(); }

protected:
    using TMakeView = std::function<std::unique_ptr<TMapViewer>(TViewHost&)>;
    TFormMapViewer(QWidget* owner, const TMakeView& make);

    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A mouse event of the paint box; answers whether it was handled.
    virtual bool PaintBoxMouseEvent(QMouseEvent* event);
    virtual void PaintBoxLeave() {}
    // A press on the background (the view: the middle button starts scrolling).
    virtual bool BackgroundMouseEvent(QMouseEvent* event);

    TWidgetViewHost FHost;
    std::unique_ptr<TMapViewer> FView;
};

// The controllers' names of the mouse buttons and modifiers.
TMouseButton ToMouseButton(Qt::MouseButton button);
TShiftState ToShiftState(Qt::KeyboardModifiers modifiers);

} // namespace zev
