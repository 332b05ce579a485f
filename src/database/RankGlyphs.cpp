#include "database/RankGlyphs.h"

#include <QFont>
#include <QPainter>

namespace zev {

QPixmap RankGlyph(int rank) {
    // From A, the strongest effect (deep red), to E, the weakest (blue).
    static const QColor kColours[] = {{176, 32, 32}, {208, 112, 16}, {64, 144, 48}, {32, 112, 176}, {80, 64, 160}};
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

} // namespace zev
