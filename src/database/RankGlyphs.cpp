/*
 * Paints small pictures in code: a coloured square with a white rank letter, and two crossed
 * swords. Each call draws a new picture from constants.
 */
#include "database/RankGlyphs.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>

namespace zev {

QPixmap RankGlyph(int rank) {
    // From A, the strongest effect (deep red), to E, the weakest (blue).
    static const QColor kColours[] = {{176, 32, 32}, {208, 112, 16}, {64, 144, 48}, {32, 112, 176}, {80, 64, 160}};
    // Ranks beyond the ends are pulled to them: -1 draws A and 7 draws E. The same index picks the
    // colour and the letter, so 2 gives the third colour and C.
    const int index = rank < 0 ? 0 : rank > 4 ? 4 : rank;
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setPen(QColor(0, 0, 0));
    p.setBrush(kColours[index]);
    p.drawRect(0, 0, 15, 15);
    QFont font = p.font();
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString(QChar(u'A' + index)));
    return picture;
}

QImage CrossedSwordsGlyph() {
    QImage glyph(24, 24, QImage::Format_ARGB32);
    glyph.fill(Qt::transparent);
    QPainter p(&glyph);
    p.setRenderHint(QPainter::Antialiasing);
    // One upright sword is drawn twice about the centre, turned 45 degrees each way; restoring the
    // painter keeps the second turn from adding to the first.
    for (int side = 0; side < 2; ++side) {
        p.save();
        p.translate(12, 12);
        p.rotate(side == 0 ? 45 : -45);
        // The blade, the guard and the grip, pointing up.
        p.setPen(QPen(QColor(64, 64, 80), 1));
        p.setBrush(QColor(216, 224, 232));
        p.drawPolygon(
            QPolygonF({QPointF(-1.5, 4), QPointF(-1.5, -9), QPointF(0, -11.5), QPointF(1.5, -9), QPointF(1.5, 4)}));
        p.setBrush(QColor(200, 160, 40));
        p.drawRect(QRectF(-4.5, 4, 9, 2));
        p.setBrush(QColor(120, 72, 32));
        p.drawRect(QRectF(-1.5, 6, 3, 5));
        p.restore();
    }
    return glyph;
}

} // namespace zev
