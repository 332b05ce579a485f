/*
 * Paints a push button with a glyph from an image list and a caption beside, above or below it.
 * The setters store a value and ask for a repaint only when it changes. Painting measures glyph
 * and caption through Places, which hands the sizes to LayoutImageButton; that function needs no
 * widget and returns offsets within the client area, to which paintEvent adds the area's corner.
 */
#include "controls/ImageButton.h"

#include "controls/ControlPaint.h"
#include "controls/ImageListEx.h"
#include "platform/qt/ClassicLook.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace zev {

// A margin or spacing of -1 means "work it out"; other values are taken as pixels. Right to left
// swaps only the left and right layouts, so top and bottom stay as they are.
TImageButtonPlaces LayoutImageButton(QSize client, QSize glyph, QSize caption, TButtonLayout layout, int margin,
                                     int spacing, bool rightToLeft) {
    if (rightToLeft) {
        if (layout == TButtonLayout::blGlyphLeft) layout = TButtonLayout::blGlyphRight;
        else if (layout == TButtonLayout::blGlyphRight) layout = TButtonLayout::blGlyphLeft;
    }
    const bool across = layout == TButtonLayout::blGlyphLeft || layout == TButtonLayout::blGlyphRight;
    TImageButtonPlaces places;
    // Centred on the cross axis.
    if (across) {
        // The added 1 rounds an odd remainder up: a glyph 16 high in a client 23 high sits at (23
        // - 16 + 1) / 2 = 4.
        places.Glyph.setY((client.height() - glyph.height() + 1) / 2);
        places.Caption.setY((client.height() - caption.height() + 1) / 2);
    } else {
        places.Glyph.setX((client.width() - glyph.width() + 1) / 2);
        places.Caption.setX((client.width() - caption.width() + 1) / 2);
    }
    // With one part missing there is no gap to share out. This must come before the -1 cases, so
    // that a lone glyph or caption with margin -1 is centred.
    if (caption.width() == 0 || glyph.width() == 0) spacing = 0;
    // Along the layout axis.
    const int size = across ? client.width() : client.height();
    const int g = across ? glyph.width() : glyph.height();
    const int t = across ? caption.width() : caption.height();
    // Take size 73, glyph 16, caption 30. Both -1: margin and spacing are (73 - 46) / 3 = 9, so
    // the glyph is at 9 and the caption at 34. Margin -1 with spacing 4: the margin is (73 - 50 +
    // 1) / 2 = 12. Spacing -1 with margin 4: the spacing is (53 - 30) / 2 = 11.
    if (margin == -1 && spacing == -1) {
        margin = spacing = (size - (g + t)) / 3;
    } else if (margin == -1) {
        margin = (size - (g + spacing + t) + 1) / 2;
    } else if (spacing == -1) {
        spacing = ((size - margin - g) - t) / 2;
    }
    int glyphAt = 0, captionAt = 0;
    switch (layout) {
    case TButtonLayout::blGlyphLeft:
    case TButtonLayout::blGlyphTop:
        glyphAt = margin;
        captionAt = margin + g + spacing;
        break;
    case TButtonLayout::blGlyphRight:
    case TButtonLayout::blGlyphBottom:
        // Measured from the far edge: size 73, margin 4, glyph 16, spacing 4 and caption 30 put
        // the glyph at 53 and the caption at 19.
        glyphAt = size - margin - g;
        captionAt = glyphAt - spacing - t;
        break;
    }
    if (across) {
        places.Glyph.setX(glyphAt);
        places.Caption.setX(captionAt);
    } else {
        places.Glyph.setY(glyphAt);
        places.Caption.setY(captionAt);
    }
    return places;
}

TImageButton::TImageButton(QWidget* parent) : QPushButton(parent) { resize(75, 25); }

void TImageButton::SetLayout(TButtonLayout layout) {
    if (layout == FLayout) return;
    FLayout = layout;
    update();
}

void TImageButton::SetSpacing(int spacing) {
    if (spacing == FSpacing) return;
    FSpacing = spacing;
    update();
}

void TImageButton::SetMargin(int margin) {
    // -1 is the lowest value with a meaning; anything below it is ignored and the old margin
    // stays.
    if (margin < -1 || margin == FMargin) return;
    FMargin = margin;
    update();
}

void TImageButton::SetImages(TImageListEx* images) {
    if (images == FImages) return;
    FImages = images;
    update();
}

void TImageButton::SetImageIndex(int index) {
    // The index is stored unchecked. One outside the list makes GlyphSize answer 0 x 0, and the
    // button is laid out and painted without a glyph.
    if (index == FImageIndex) return;
    FImageIndex = index;
    update();
}

QSize TImageButton::GlyphSize() const {
    if (FImages && FImageIndex >= 0 && FImageIndex < FImages->Count()) return {FImages->Width(), FImages->Height()};
    return {0, 0};
}

bool TImageButton::DefaultLook() const {
    if (hasFocus()) return true;
    // A default button gives up the look while another push button has the focus, and keeps it
    // when the focus is on some other control or nowhere.
    return isDefault() && !qobject_cast<QPushButton*>(QApplication::focusWidget());
}

TImageButtonPlaces TImageButton::Places() const {
    // The same one-pixel inset as the content rectangle in paintEvent; the offsets fit only while
    // the two agree.
    const QRect r = rect().adjusted(1, 1, -1, -1);
    QSize caption(0, 0);
    if (!text().isEmpty())
        caption = QFontMetrics(font()).boundingRect(QRect(0, 0, r.width(), 0), Qt::TextSingleLine, text()).size();
    return LayoutImageButton(r.size(), GlyphSize(), caption, FLayout, FMargin, FSpacing,
                             layoutDirection() == Qt::RightToLeft);
}

void TImageButton::paintEvent(QPaintEvent*) {
    using enum TSysColor;
    QPainter p(this);
    p.fillRect(rect(), SysColor(BtnFace));
    QRect r = rect();
    const bool pressed = isDown();
    const bool look = DefaultLook();
    if (look) {
        p.setPen(QColor(0, 0, 0));
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen draws the right and bottom lines one pixel beyond the rectangle's size,
        // hence the -1.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    if (!pressed) {
        DrawButtonFace(p, r, false);
    } else {
        p.setPen(SysColor(BtnShadow));
        p.setBrush(SysColor(BtnFace));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    // Starts again from the full rectangle, so glyph and caption do not move when the black frame
    // comes or goes. Only a press shifts them, by one pixel each way.
    r = rect().adjusted(1, 1, -1, -1);
    if (pressed) r.translate(1, 1);
    const TImageButtonPlaces places = Places();
    if (FImages && GlyphSize().width() > 0)
        FImages->Draw(p, r.left() + places.Glyph.x(), r.top() + places.Glyph.y(), FImageIndex, isEnabled());
    if (!text().isEmpty()) {
        p.setFont(font());
        // Measured as in Places, so that the rectangle has the size the offset was worked out for.
        const QSize t = QFontMetrics(font()).boundingRect(QRect(0, 0, r.width(), 0), Qt::TextSingleLine, text()).size();
        const QRect caption(r.topLeft() + places.Caption, t);
        const int flags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
        if (!isEnabled()) {
            // The light copy goes first, one pixel down and right, so that the shadow-coloured
            // text lies over it and looks engraved.
            p.setPen(SysColor(BtnHighlight));
            p.drawText(caption.translated(1, 1), flags, text());
            p.setPen(SysColor(BtnShadow));
            p.drawText(caption, flags, text());
        } else {
            p.setPen(SysColor(BtnText));
            p.drawText(caption, flags, text());
        }
    }
    if (look && hasFocus()) DrawFocusRect(p, rect().adjusted(4, 4, -4, -4));
}

void TImageButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click is a second press.
    mousePressEvent(event);
}

} // namespace zev
