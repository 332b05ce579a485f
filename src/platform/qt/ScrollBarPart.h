#pragma once
// Where a scroll bar's style lays out one of its parts (groove, thumb, arrows, page
// areas) for the bar's present numbers: where a user sees and clicks it.
#include <QRect>
#include <QStyle>

class QScrollBar;

namespace zev {

QRect ScrollBarPart(const QScrollBar& bar, QStyle::SubControl part);

} // namespace zev
