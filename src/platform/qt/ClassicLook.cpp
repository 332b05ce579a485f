#include "platform/qt/ClassicLook.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <QStyleFactory>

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
    return QColor();
}

QFont ApplicationFont() {
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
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

} // namespace

void ApplyClassicLook(QApplication& app) {
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setPalette(ClassicPalette());
    app.setFont(ApplicationFont());
}

} // namespace zev
