/*
 * Paints the frame and its caption back to front, each fill covering what lies under it, and asks
 * for a repaint when the caption or the enabled state changes.
 */
#include "controls/FakeGroupBox.h"

#include "controls/GdiLines.h"
#include "platform/qt/ClassicLook.h"

#include <QEvent>
#include <QPainter>

namespace zev {

TFakeGroupBox::TFakeGroupBox(QWidget* parent) : QFrame(parent) { resize(185, 105); }

void TFakeGroupBox::SetCaption(const QString& caption) {
    FCaption = caption;
    update();
}

QColor TFakeGroupBox::Color() const { return palette().color(QPalette::Window); }

// A text height of 13 puts the line at (13 - 1) / 2 = 6, level with the middle of the caption.
int TFakeGroupBox::LineTop() const { return (TextHeight(font()) - 1) / 2; }

void TFakeGroupBox::paintEvent(QPaintEvent*) {
    using enum TSysColor;
    QPainter p(this);
    const int t = LineTop();
    p.fillRect(0, 0, width(), t, Color());
    QRect f(0, t, width(), height() - t);
    // The second edge lies one pixel further in with the two colours swapped, which makes the pair
    // look like a groove.
    DrawEdge(p, f, SysColor(BtnShadow), SysColor(BtnHighlight));
    f.adjust(1, 1, -1, -1);
    DrawEdge(p, f, SysColor(BtnHighlight), SysColor(BtnShadow));
    p.fillRect(f.adjusted(1, 1, -1, -1), Color());
    if (FCaption.isEmpty()) return;
    p.setFont(font());
    const QRect text(8, 0, TextWidth(font(), FCaption), TextHeight(font()));
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    p.fillRect(text, Color());
    if (isEnabled()) {
        p.setPen(SysColor(BtnText));
        p.drawText(text, flags, FCaption);
    } else {
        // The highlight copy goes first, so that the shadow text drawn over it stays whole.
        p.setPen(SysColor(BtnHighlight));
        p.drawText(text.translated(1, 1), flags, FCaption);
        p.setPen(SysColor(BtnShadow));
        p.drawText(text, flags, FCaption);
    }
}

void TFakeGroupBox::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) update();
}

} // namespace zev
