/*
 * Paints a caption inside a one-pixel edge; paintEvent fits the font to a picture of twice the
 * inner size, and ReduceDeluxe halves that picture for the screen.
 */
#include "controls/DeluxeLabel.h"

#include "controls/GdiLines.h"
#include "platform/qt/ClassicLook.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

namespace zev {

QList<QRgb> DeluxePalette() {
    return {qRgb(0, 0, 0), qRgb(128, 128, 128), qRgb(160, 160, 164), qRgb(192, 192, 192), qRgb(255, 255, 255)};
}

QImage ReduceDeluxe(const QImage& big) {
    QImage small(big.width() / 2, big.height() / 2, QImage::Format_Indexed8);
    small.setColorTable(DeluxePalette());
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            int lit = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) lit += (big.pixel(2 * x + dx, 2 * y + dy) & 0xFFFFFF) != 0;
            small.setPixel(x, y, uint(lit));
        }
    return small;
}

TDeluxeLabel::TDeluxeLabel(QWidget* parent) : QWidget(parent) { resize(121, 21); }

void TDeluxeLabel::SetCaption(const QString& caption) {
    FCaption = caption;
    update();
}

void TDeluxeLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DrawEdge(p, rect(), SysColor(TSysColor::BtnShadow), SysColor(TSysColor::BtnHighlight));
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    if (inside.isEmpty()) return;
    QImage big(inside.width() * 2, inside.height() * 2, QImage::Format_RGB32);
    big.fill(Qt::black);
    {
        // The application font scaled so that a line is as high as the big picture.
        QFont font = QApplication::font();
        // pixelSize() is -1 for a font set in points; 12 is used then.
        const int pixel = font.pixelSize() > 0 ? font.pixelSize() : 12;
        // A label 21 pixels high has 19 inside and 38 in the picture; a 12 pixel font with lines
        // of 16 becomes 38 * 12 / 16 = 28.
        font.setPixelSize(std::max(1, big.height() * pixel / std::max(1, TextHeight(QApplication::font()))));
        font.setStyleStrategy(QFont::NoAntialias);
        QPainter b(&big);
        b.setRenderHint(QPainter::TextAntialiasing, false);
        b.setFont(font);
        b.setPen(Qt::white);
        const QFontMetrics metrics(font);
        // A caption wider than the picture gives a negative x and is cut at both ends.
        const int x = (big.width() - metrics.horizontalAdvance(FCaption)) / 2;
        b.drawText(x, metrics.ascent(), FCaption);
    }
    p.drawImage(inside.topLeft(), ReduceDeluxe(big));
}

} // namespace zev
