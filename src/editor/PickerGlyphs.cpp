#include "editor/PickerGlyphs.h"

#include <QPainter>
#include <QPolygon>

namespace zev {

namespace {

QImage Blank(int size) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(kGlyphMask);
    return image;
}

// Draws without antialiasing, so that no pixel blends with the mask colour.
template <class F>
QImage Draw(int size, F draw) {
    QImage image = Blank(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    draw(painter);
    return image;
}

} // namespace

QImage PlayGlyph() {
    return Draw(kButtonGlyphSize, [](QPainter& p) {
        p.setPen(QColor(0, 96, 0));
        p.setBrush(QColor(0, 160, 0));
        p.drawPolygon(QPolygon({QPoint(3, 1), QPoint(9, 5), QPoint(9, 6), QPoint(3, 10)}));
    });
}

QImage StopGlyph() {
    return Draw(kButtonGlyphSize, [](QPainter& p) {
        p.setPen(QColor(96, 0, 0));
        p.setBrush(QColor(176, 0, 0));
        p.drawRect(2, 2, 7, 7);
    });
}

QImage SpeakerGlyph() {
    return Draw(14, [](QPainter& p) {
        p.setPen(Qt::black);
        p.setBrush(QColor(128, 128, 128));
        p.drawPolygon(QPolygon({QPoint(1, 5), QPoint(4, 5), QPoint(7, 2), QPoint(7, 11), QPoint(4, 8), QPoint(1, 8)}));
        p.setPen(QColor(0, 0, 160));
        p.drawLine(9, 5, 9, 8);
        p.drawLine(11, 3, 11, 10);
    });
}

QImage NoteGlyph() {
    return Draw(14, [](QPainter& p) {
        // Teal shows on the white lines and on the selection's dark blue alike.
        p.setPen(QColor(0, 128, 128));
        p.setBrush(QColor(0, 128, 128));
        p.drawEllipse(1, 9, 3, 2);
        p.drawEllipse(8, 8, 3, 2);
        p.drawLine(4, 2, 4, 10);
        p.drawLine(11, 1, 11, 9);
        p.drawLine(4, 2, 11, 1);
        p.drawLine(4, 3, 11, 2);
    });
}

QImage FilmGlyph() {
    return Draw(14, [](QPainter& p) {
        // A dark strip with sprocket holes down both edges and a frame between them.
        p.setPen(QColor(48, 48, 48));
        p.setBrush(QColor(48, 48, 48));
        p.drawRect(1, 1, 11, 11);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255));
        for (int y = 2; y <= 10; y += 3) {
            p.drawRect(2, y, 1, 1);
            p.drawRect(10, y, 1, 1);
        }
        p.setBrush(QColor(96, 160, 224));
        p.drawRect(4, 3, 5, 7);
    });
}

} // namespace zev
