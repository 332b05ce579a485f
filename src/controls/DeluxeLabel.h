#pragma once
// A sunken black title bar with large, smoothed white text: the caption is drawn
// at twice the size without antialiasing and reduced to a five-entry grey
// palette, each pixel taking the number of lit pixels of its 2 x 2 block.
#include <QImage>
#include <QWidget>

namespace zev {

// The five-entry palette: black, three greys, white.
QList<QRgb> DeluxePalette();
// Reduces a picture of twice the size: each pixel's palette index is the number
// of non-black pixels in its 2 x 2 block (4 is white).
QImage ReduceDeluxe(const QImage& big);

class TDeluxeLabel : public QWidget {
    Q_OBJECT
public:
    explicit TDeluxeLabel(QWidget* parent = nullptr);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString FCaption;
};

} // namespace zev
