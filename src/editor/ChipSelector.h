#pragma once
// TFormChipSelector: the chip palette's window, embedded as a child. It forwards the
// frame's, the paint box's, the timers' and the wheel's events to its controller
// (TChipSelector) and copies the palette board to the screen.
#include "controls/NoxBase.h"
#include "editor/WidgetViewHost.h"
#include "editor/core/ChipSelector.h"

#include <memory>

class QMouseEvent;
class QTimer;

namespace zev {

class TOpaquePaintBox;
class TScrollFrame;
class TWheelMaster;

class TFormChipSelector : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormChipSelector(QWidget* owner = nullptr);
    ~TFormChipSelector() override;

    TChipSelector& Palette() const { return *FPalette; }

    TScrollFrame* ScrollFrame1 = nullptr;
    TOpaquePaintBox* Background = nullptr;
    TOpaquePaintBox* PaintBox = nullptr;
    QWidget* DummyPaintBox = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    TWheelMaster* WheelMaster1 = nullptr;

    void FormResize();
    void ScrollFrame1Resize();
    void ScrollFrame1Change() { Palette().ScrollFrame1Change(); }
    void PaintBoxPaint();
    void BackgroundPaint();
    void PaintBoxMouseDown(QMouseEvent* event);
    void FormMouseWheel(int delta);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int BarAndBorder() const;

    TWidgetViewHost FHost;
    std::unique_ptr<TChipSelector> FPalette;
    int FWheelRest = 0;
};

} // namespace zev
