/*
 * Rebuilds the style option a scroll bar would paint itself with and asks its style for the
 * rectangle of one part. The result is in the bar's own coordinates.
 */
#include "platform/qt/ScrollBarPart.h"

#include <QScrollBar>
#include <QStyleOptionSlider>

namespace zev {

QRect ScrollBarPart(const QScrollBar& bar, QStyle::SubControl part) {
    // QScrollBar's initStyleOption is protected, so the fields are filled by hand.
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    const bool rightToLeft = bar.layoutDirection() == Qt::RightToLeft;
    // Right-to-left layout flips a horizontal bar, and inverted appearance flips it back: true !=
    // true gives false.
    option.upsideDown =
        bar.orientation() == Qt::Horizontal ? bar.invertedAppearance() != rightToLeft : bar.invertedAppearance();
    if (bar.orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

} // namespace zev
