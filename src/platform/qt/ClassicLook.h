#pragma once
// The fixed look of every window: the Fusion style (with classic scroll bars) in the
// classic system colours and one CJK font of 12 pixels, so that the windows (and screenshots)
// look the same on every machine whatever the desktop's theme.
#include <QColor>
#include <QFont>

class QApplication;
class QString;

namespace zev {

// The system colours the windows name.
enum class TSysColor {
    BtnFace,
    BtnText,
    BtnShadow,
    BtnHighlight,
    DkShadow3D,
    Window,
    WindowText,
    Highlight,
    HighlightText,
    GrayText,
    AppWorkSpace,
    InfoBk,
};
QColor SysColor(TSysColor color);

// The font of every window: WenQuanYi Micro Hei, 12 pixels.
QFont ApplicationFont();

// The one text-metric rule of the windows: the height of a line of text in the
// font (ascent plus descent), whatever the text.
int TextHeight(const QFont& font);
// The width of a text in the font.
int TextWidth(const QFont& font, const QString& text);

// Sets the Fusion style with classic scroll bars (a checkered track, a raised thumb,
// no thumb on a disabled bar), the classic palette and the application font.
void ApplyClassicLook(QApplication& app);

} // namespace zev
