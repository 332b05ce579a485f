#include "controls/OpaquePaint.h"

#include "platform/qt/ClassicLook.h"

#include <QMouseEvent>
#include <QPainter>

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

void TOpaquePaintBox::UpdateErase() {
    QPalette p = palette();
    p.setColor(QPalette::Window, FColor);
    setPalette(p);
    setAutoFillBackground(!FOpaque);
    setAttribute(Qt::WA_OpaquePaintEvent, FOpaque);
}

void TOpaquePaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setBrush(FColor);
    FCanvas = &painter;
    emit OnPaint();
    FCanvas = nullptr;
}

void TOpaquePaintBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::RightButton) emit OnRightDblClick();
}

} // namespace zev
