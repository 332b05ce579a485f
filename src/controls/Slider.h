#pragma once
// The editor's own track bar: a sunken groove, a pointed thumb and a row of tick
// marks. Every change of the position (program, mouse, keys) goes through
// SetPosition, which fires OnChange only when the position really changes. A
// focused slider's thumb blinks. Page Up, Left and Up move the position down.
#include <QTimer>
#include <QWidget>

namespace zev {

// The pixel of a value in a slider of that client width: 4 for Min >= Max, else
// the nearest integer (halves to even) to (width - 9) * (v - min) / (max - min) + 4.
int SliderValueToX(int width, int min, int max, int value);
// The inverse used while dragging: min + nearest integer to x * (max - min) / (width - 9),
// x being the pointer less the grab offset and 4.
int SliderXToValue(int width, int min, int max, int x);

class TSlider : public QWidget {
    Q_OBJECT
public:
    explicit TSlider(QWidget* parent = nullptr);

    int Min() const { return FMin; }
    void SetMin(int min);
    int Max() const { return FMax; }
    void SetMax(int max);
    int Position() const { return FPosition; }
    void SetPosition(int position);
    int PageSize() const { return FPageSize; }
    void SetPageSize(int pageSize);

    int ValueToX(int value) const { return SliderValueToX(width(), FMin, FMax, value); }
    QRect ThumbRect() const;
    bool Dragging() const { return FDragging; }
    bool Blink() const { return FBlink; }
    QTimer* BlinkTimer() { return &FTimer; }
    // The blink timer's tick: toggles the highlighted phase while focused.
    void BlinkTimerTick();

Q_SIGNALS:
    void OnChange();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void PaintThumb(QPainter& p);
    int FMin = 0;
    int FMax = 10;
    int FPosition = 0;
    int FPageSize = 1;
    bool FDragging = false;
    bool FCaptured = false;
    int FGrab = 0;
    bool FBlink = false;
    QTimer FTimer;
};

} // namespace zev
