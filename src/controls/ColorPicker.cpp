/*
 * Paints a combo box whose item texts are colour numbers. The open list goes through the delegate
 * and the closed box through paintEvent; both turn the text into a colour with ColorOfText and
 * share DrawSwatch, so they look alike. Each picks the background itself: the list by selection,
 * the closed box by focus.
 */
#include "controls/ColorPicker.h"

#include "controls/DialEdits.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace zev {

void TColorPickerDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    const QBrush background = option.palette.brush(selected ? QPalette::Highlight : QPalette::Base);
    TColorPicker::DrawSwatch(*painter, option.rect, background,
                             TColorPicker::ColorOfText(index.data(Qt::DisplayRole).toString()));
}

QSize TColorPickerDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return QSize(option.rect.width(), TColorPicker::kItemHeight);
}

TColorPicker::TColorPicker(QWidget* parent) : QComboBox(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setEditable(false);
    setMaxVisibleItems(8);
    // The combo box does not take ownership of a delegate; the parent given here is what deletes
    // it.
    setItemDelegate(new TColorPickerDelegate(this));
    resize(121, 20);
}

QColor TColorPicker::ColorOfText(const QString& text) {
    // "255" gives pure red and "$FF0000" pure blue, as blue is in the third byte. Bits above the
    // lowest 24 are ignored.
    const unsigned value = unsigned(ParseInteger(text).value_or(0));
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

void TColorPicker::DrawSwatch(QPainter& painter, QRect r, const QBrush& background, const QColor& color) {
    painter.fillRect(r, background);
    // A 40 x 14 item leaves a black 36 x 10 block, and the colour then covers all but its outer
    // pixel, 34 x 8.
    r.adjust(2, 2, -2, -2);
    if (r.width() <= 0 || r.height() <= 0) return;
    // A one-pixel black frame around the colour.
    painter.fillRect(r, Qt::black);
    painter.fillRect(r.adjusted(1, 1, -1, -1), color);
}

QRect TColorPicker::EditFieldRect() const {
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    return style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
}

// The closed box: the style's frame and arrow without text, and the current item's
// swatch in the field (the field's rectangle grown by 1, then shrunk by 2).
void TColorPicker::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.currentText.clear();
    opt.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    // Without a current item the field stays empty.
    if (currentIndex() < 0) return;
    const QBrush background = palette().brush(hasFocus() ? QPalette::Highlight : QPalette::Base);
    DrawSwatch(painter, EditFieldRect().adjusted(-1, -1, 1, 1), background, ItemColor(currentIndex()));
}

} // namespace zev
