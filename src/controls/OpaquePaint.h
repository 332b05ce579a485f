#pragma once
// A windowed paint box: the window paints everything itself in OnPaint, through
// Canvas(). While Opaque is on the background is not erased first, so a full
// repaint does not flicker (and the handler must cover the whole box).
#include <QColor>
#include <QWidget>

class QPainter;

namespace zev {

class TOpaquePaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TOpaquePaintBox(QWidget* parent = nullptr);

    bool Opaque() const { return FOpaque; }
    void SetOpaque(bool opaque);
    QColor Color() const { return FColor; }
    void SetColor(const QColor& color);
    // The painter of the paint in progress (valid inside OnPaint only): it holds the
    // box's font and a brush of its colour.
    QPainter* Canvas() const { return FCanvas; }

Q_SIGNALS:
    void OnPaint();
    void OnRightDblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void UpdateErase();
    bool FOpaque = true;
    QColor FColor;
    QPainter* FCanvas = nullptr;
};

} // namespace zev
