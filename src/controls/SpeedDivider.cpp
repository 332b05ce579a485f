/*
 * Paints a two-pixel groove down the middle of the widget; at the initial width of 8 it covers
 * columns 3 and 4.
 */
#include "controls/SpeedDivider.h"

#include "platform/qt/ClassicLook.h"

#include <QPainter>

namespace zev {

TSpeedDivider::TSpeedDivider(QWidget* parent) : QWidget(parent) { resize(8, 50); }

void TSpeedDivider::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int x = width() / 2;
    p.fillRect(x - 1, 0, 1, height(), SysColor(TSysColor::BtnShadow));
    p.fillRect(x, 0, 1, height(), SysColor(TSysColor::BtnHighlight));
}

} // namespace zev
