/*
 * Paints small fixed pictures in code. Each public function passes a lambda to Draw, which fills a
 * square with the mask colour and runs the lambda on it. The import and export pictures use the
 * same folder and arrow and differ only in where the arrow's tip lies. Later shapes cover earlier
 * ones, so the order of the calls within a picture matters.
 */
#include "editor/MaterialBaseGlyphs.h"

#include "editor/PickerGlyphs.h"

#include <QPainter>
#include <QPolygon>

namespace zev {

namespace {

// Draws on the mask colour without antialiasing, so no pixel blends with it.
template <class F>
QImage Draw(int size, F draw) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(kGlyphMask);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    draw(painter);
    return image;
}

// A yellow folder, 16 x 16, its front lower half open to the right.
void DrawFolder(QPainter& p) {
    p.setPen(QColor(128, 96, 0));
    p.setBrush(QColor(240, 200, 64));
    p.drawPolygon(QPolygon({QPoint(0, 5), QPoint(5, 5), QPoint(6, 6), QPoint(11, 6), QPoint(11, 15), QPoint(0, 15)}));
}

// A green arrow pointing right with its tip at (tipX, 5).
void DrawArrow(QPainter& p, int tipX) {
    p.setPen(QColor(0, 96, 0));
    p.setBrush(QColor(0, 176, 0));
    // The arrow is 8 pixels long from tail to tip: tip 10 puts the tail at x = 2, tip 15 at x = 7.
    // The folder's right edge is at x = 11, so the first arrow ends inside it and the second
    // sticks out.
    p.drawPolygon(QPolygon({QPoint(tipX - 8, 3), QPoint(tipX - 4, 3), QPoint(tipX - 4, 1), QPoint(tipX, 5),
                            QPoint(tipX - 4, 9), QPoint(tipX - 4, 7), QPoint(tipX - 8, 7)}));
}

} // namespace

QImage MovieGlyph() {
    return Draw(14, [](QPainter& p) {
        p.setPen(Qt::black);
        p.setBrush(QColor(64, 64, 64));
        // With a one-pixel pen drawRect covers one pixel more each way, here 12 x 10. Without a
        // pen, as below, it fills exactly the given size.
        p.drawRect(1, 2, 11, 9);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // Holes at x = 2, 5, 8 and 11, in the rows 3 and 9.
        for (int x = 2; x < 12; x += 3) {
            p.drawRect(x, 3, 1, 1);
            p.drawRect(x, 9, 1, 1);
        }
        p.setBrush(QColor(96, 160, 224));
        p.drawRect(3, 5, 7, 3);
    });
}

QImage PictureGlyph() {
    return Draw(14, [](QPainter& p) {
        p.setPen(QColor(96, 64, 0));
        p.setBrush(QColor(160, 208, 255));
        p.drawRect(0, 1, 12, 11);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 208, 0));
        p.drawRect(8, 3, 2, 2);
        p.setBrush(QColor(0, 144, 48));
        p.drawPolygon(QPolygon({QPoint(1, 11), QPoint(5, 5), QPoint(8, 9), QPoint(9, 8), QPoint(11, 11)}));
    });
}

QImage ImportGlyph() {
    return Draw(16, [](QPainter& p) {
        DrawFolder(p);
        DrawArrow(p, 10);
    });
}

QImage ExportGlyph() {
    return Draw(16, [](QPainter& p) {
        DrawFolder(p);
        DrawArrow(p, 15);
    });
}

QImage DeleteGlyph() {
    return Draw(16, [](QPainter& p) {
        p.setPen(QPen(QColor(192, 0, 0), 2));
        p.drawLine(3, 3, 12, 12);
        p.drawLine(12, 3, 3, 12);
    });
}

} // namespace zev
