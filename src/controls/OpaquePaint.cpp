/*
 * Keeps a colour and an erase switch and hands both to SetPaintBackground when the box is built
 * and after each change, so the two never drift apart; painting goes out through the OnPaint
 * signal.
 */
#include "controls/OpaquePaint.h"

#include "controls/ControlPaint.h"
#include "platform/qt/ClassicLook.h"

#include <QMouseEvent>

namespace zev {

TOpaquePaintBox::TOpaquePaintBox(QWidget* parent) : QWidget(parent), FColor(SysColor(TSysColor::AppWorkSpace)) {
    resize(105, 105);
    UpdateErase();
}

void TOpaquePaintBox::SetOpaque(bool opaque) {
    FOpaque = opaque;
    UpdateErase();
    update();
}

void TOpaquePaintBox::SetColor(const QColor& color) {
    FColor = color;
    UpdateErase();
    update();
}

void TOpaquePaintBox::UpdateErase() { SetPaintBackground(*this, FColor, FOpaque); }

void TOpaquePaintBox::paintEvent(QPaintEvent*) {
    PaintThroughCanvas(*this, font(), FColor, FCanvas, [this] { Q_EMIT OnPaint(); });
}

void TOpaquePaintBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QWidget::mouseDoubleClickEvent(event);
    // The base handling runs first, and double clicks of other buttons emit nothing.
    if (event->button() == Qt::RightButton) Q_EMIT OnRightDblClick();
}

} // namespace zev
