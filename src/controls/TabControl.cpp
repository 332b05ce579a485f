/*
 * Draws just the pane frame of a tab widget through the current style; the zero tab bar size
 * leaves no room for tabs.
 */
#include "controls/TabControl.h"

#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

namespace zev {

TTabControl::TTabControl(QWidget* parent) : QWidget(parent) {}

void TTabControl::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame opt;
    opt.initFrom(this);
    opt.rect = rect();
    opt.shape = QTabBar::RoundedNorth;
    opt.tabBarSize = QSize(0, 0);
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, opt);
}

} // namespace zev
