/*
 * Gives the Qt application a fixed classic appearance: one colour table, one font and a style that
 * repaints scroll bars. ApplyClassicLook installs all three. The palette and the scroll bar
 * painting both draw on SysColor, so a colour changed there reaches ordinary widgets and scroll
 * bars alike. Controls other than scroll bars are left to the Fusion base style, which sees the
 * new colours through the palette.
 */
#include "platform/qt/ClassicLook.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <qdrawutil.h>

namespace zev {

QColor SysColor(TSysColor color) {
    switch (color) {
    case TSysColor::BtnFace: return QColor(212, 208, 200);
    case TSysColor::BtnText: return QColor(0, 0, 0);
    case TSysColor::BtnShadow: return QColor(128, 128, 128);
    case TSysColor::BtnHighlight: return QColor(255, 255, 255);
    case TSysColor::DkShadow3D: return QColor(64, 64, 64);
    case TSysColor::Window: return QColor(255, 255, 255);
    case TSysColor::WindowText: return QColor(0, 0, 0);
    case TSysColor::Highlight: return QColor(10, 36, 106);
    case TSysColor::HighlightText: return QColor(255, 255, 255);
    case TSysColor::GrayText: return QColor(128, 128, 128);
    case TSysColor::AppWorkSpace: return QColor(128, 128, 128);
    case TSysColor::InfoBk: return QColor(255, 255, 225);
    }
    // Reached only by a value with no case above, and gives an invalid QColor. Without a default
    // label the compiler can warn about an enumerator that was left out.
    return QColor();
}

QFont ApplicationFont() {
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    // A pixel size, unlike a point size, does not change with the screen's logical DPI.
    font.setPixelSize(12);
    font.setStyleHint(QFont::SansSerif);
    // Whole-pixel glyph positions keep text widths identical on every machine.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

int TextHeight(const QFont& font) { return QFontMetrics(font).height(); }

int TextWidth(const QFont& font, const QString& text) { return QFontMetrics(font).horizontalAdvance(text); }

namespace {

QPalette ClassicPalette() {
    using enum TSysColor;
    QPalette p;
    // Sets the role in the active, inactive and disabled groups at once, so the disabled text
    // colours have to be set after these calls or they would be overwritten.
    auto all = [&p](QPalette::ColorRole role, QColor c) { p.setColor(QPalette::All, role, c); };
    all(QPalette::Window, SysColor(BtnFace));
    all(QPalette::WindowText, SysColor(WindowText));
    all(QPalette::Base, SysColor(Window));
    all(QPalette::AlternateBase, SysColor(BtnFace));
    all(QPalette::Text, SysColor(WindowText));
    all(QPalette::Button, SysColor(BtnFace));
    all(QPalette::ButtonText, SysColor(BtnText));
    all(QPalette::BrightText, SysColor(BtnHighlight));
    all(QPalette::Light, SysColor(BtnHighlight));
    all(QPalette::Midlight, SysColor(BtnFace));
    all(QPalette::Mid, SysColor(BtnShadow));
    all(QPalette::Dark, SysColor(BtnShadow));
    all(QPalette::Shadow, SysColor(DkShadow3D));
    all(QPalette::Highlight, SysColor(Highlight));
    all(QPalette::HighlightedText, SysColor(HighlightText));
    all(QPalette::ToolTipBase, SysColor(InfoBk));
    all(QPalette::ToolTipText, SysColor(WindowText));
    all(QPalette::PlaceholderText, SysColor(GrayText));
    all(QPalette::Link, QColor(0, 0, 255));
    all(QPalette::LinkVisited, QColor(128, 0, 128));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, SysColor(GrayText));
    return p;
}

// Fusion, with scroll bars drawn as the classic windows draw them. Fusion paints the
// thumb and the track in nearly the same grey, so a thumb almost as long as the track
// reads as empty track and the bit of track beside it as a small thumb at the other
// end. Here the track is a checker of highlight and face, the thumb and the arrows are
// raised buttons, and a disabled bar (nothing to scroll) shows no thumb at all.
class TClassicStyle : public QProxyStyle {
public:
    // QProxyStyle takes ownership of the Fusion style passed to it.
    TClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        // Both tests are needed: ordinary sliders carry a QStyleOptionSlider too, and the cast
        // gives null for an option of another type.
        if (control != CC_ScrollBar || !bar) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        DrawScrollBar(*bar, *painter, widget);
    }

private:
    void DrawScrollBar(const QStyleOptionSlider& bar, QPainter& painter, const QWidget* widget) const {
        const bool enabled = bar.state & State_Enabled;
        const bool horizontal = bar.orientation == Qt::Horizontal;
        // Only the painting is replaced. The rectangles still come from the base style, so the
        // parts are drawn where its hit testing finds them.
        const auto part = [&](SubControl control) { return subControlRect(CC_ScrollBar, &bar, control, widget); };
        const auto pressed = [&](SubControl control) {
            // A part can be active merely because the mouse is over it; State_Sunken tells a press
            // from that.
            return (bar.activeSubControls & control) && (bar.state & State_Sunken);
        };
        // The track, the whole groove; a pressed page part shows in the dark checker.
        painter.fillRect(bar.rect, SysColor(TSysColor::BtnFace));
        // The pattern is laid out from the brush origin, so the track and a pressed page part
        // share one checker grid.
        painter.setBrushOrigin(0, 0);
        painter.fillRect(part(SC_ScrollBarGroove), QBrush(SysColor(TSysColor::BtnHighlight), Qt::Dense4Pattern));
        for (SubControl page : {SC_ScrollBarSubPage, SC_ScrollBarAddPage}) {
            const QRect r = part(page);
            if (r.isEmpty() || !pressed(page)) continue;
            // Dense4Pattern leaves the pixels between its dots untouched. Without this plain fill
            // the highlight dots of the track would show through the dark checker.
            painter.fillRect(r, SysColor(TSysColor::BtnFace));
            painter.fillRect(r, QBrush(SysColor(TSysColor::DkShadow3D), Qt::Dense4Pattern));
        }
        // With a range such as 0 to 0 there is nothing to scroll, so the thumb is left out even on
        // an enabled bar.
        if (enabled && bar.maximum > bar.minimum) {
            const QRect thumb = part(SC_ScrollBarSlider);
            qDrawWinButton(&painter, thumb, bar.palette, false, &bar.palette.brush(QPalette::Button));
        }
        const struct {
            SubControl Control;
            PrimitiveElement Arrow;
        } arrows[] = {{SC_ScrollBarSubLine, horizontal ? PE_IndicatorArrowLeft : PE_IndicatorArrowUp},
                      {SC_ScrollBarAddLine, horizontal ? PE_IndicatorArrowRight : PE_IndicatorArrowDown}};
        for (const auto& arrow : arrows) {
            const QRect r = part(arrow.Control);
            if (r.isEmpty()) continue;
            const bool down = pressed(arrow.Control);
            qDrawWinButton(&painter, r, bar.palette, down, &bar.palette.brush(QPalette::Button));
            // Copies just the base part of the option, so the changes to rectangle, state and
            // palette below leave the bar's own option alone.
            QStyleOption glyph = bar;
            // The arrow sits 3 pixels inside its button, so a 16 by 16 button leaves 10 by 10 for
            // it. While pressed it moves one pixel right and down, along with the sunken button.
            glyph.rect = r.adjusted(3, 3, -3, -3).translated(down ? 1 : 0, down ? 1 : 0);
            glyph.state = enabled ? State_Enabled : State_None;
            const QColor ink = enabled ? SysColor(TSysColor::BtnText) : SysColor(TSysColor::GrayText);
            // The ink goes into all three text roles, so the arrow gets the same colour whichever
            // of them the style draws it with.
            for (auto role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
                glyph.palette.setColor(role, ink);
            // Going through proxy() lets a style wrapped around this one draw the arrow instead.
            proxy()->drawPrimitive(arrow.Arrow, &glyph, &painter, widget);
        }
    }
};

} // namespace

void ApplyClassicLook(QApplication& app) {
    // The application takes ownership of the style, so it is not deleted here.
    app.setStyle(new TClassicStyle);
    app.setPalette(ClassicPalette());
    app.setFont(ApplicationFont());
}

} // namespace zev
