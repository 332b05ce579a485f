/*
 * Shows a map on which one cell can be picked, and draws a frame on that cell. Presses and left
 * double clicks go to the controller, which keeps the cell; each paint then asks it for the frame.
 */
#include "editor/MapPosSetter.h"

#include "controls/BoardImage.h"
#include "controls/OpaquePaint.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace zev {

TFormMapPosSetter::TFormMapPosSetter(QWidget* owner)
    : TFormMapViewer(owner, [](TViewHost& host) { return std::make_unique<TMapPosSetter>(host); }) {
    setObjectName(QStringLiteral("FormMapPosSetter"));
    PaintBox->setCursor(Qt::ArrowCursor);
    // Connected after the view's own paint handler, which copies the board.
    connect(PaintBox, &TOpaquePaintBox::OnPaint, this, [this] { PaintBoxPaintFrame(); });
}

void TFormMapPosSetter::PaintBoxPaintFrame() {
    QPainter* canvas = PaintBox->Canvas();
    TCindralBoard& board = *View().FrontBoard;
    // No frame without a chosen cell, and none while the board has no pixels.
    if (!canvas || !Setter().HasCell() || board.Width() == 0 || board.Height() == 0) return;
    // The frame is drawn into a copy, so the front board stays unmarked and a later paint shows no
    // old frame.
    QImage image = BoardImage(board).copy();
    Setter().PaintCellFrame(
        {reinterpret_cast<uint16_t*>(image.bits()), image.bytesPerLine(), image.width(), image.height()});
    canvas->drawImage(0, 0, image);
}

bool TFormMapPosSetter::PaintBoxMouseEvent(QMouseEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const QPoint at = event->position().toPoint();
        Setter().PaintBoxMouseDown(ToMouseButton(event->button()), at.x(), at.y());
        return true;
    }
    case QEvent::MouseButtonDblClick:
        if (event->button() == Qt::LeftButton) Setter().PaintBoxDblClick();
        return true;
    default: return false;
    }
}

} // namespace zev
