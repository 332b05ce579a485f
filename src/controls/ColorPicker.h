#pragma once
// A drop-down list whose items are colour numbers as text (red in the lowest byte),
// drawn as colour swatches: the item rectangle shrunk by 2 with a black one-pixel
// frame filled with the colour, and no text. 121 x 20, items 14 pixels high.
#include <QComboBox>
#include <QStyledItemDelegate>

namespace zev {

// The swatches of the drop-down list.
class TColorPickerDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class TColorPicker : public QComboBox {
    Q_OBJECT
public:
    explicit TColorPicker(QWidget* parent = nullptr);

    static constexpr int kItemHeight = 14;

    // The colour of an item text, read as the integer edits read (decimal, or
    // hexadecimal after "$" or "0x"), red in the lowest byte; black for a text that
    // is not an integer.
    static QColor ColorOfText(const QString& text);
    QColor ItemColor(int index) const { return ColorOfText(itemText(index)); }

    // The swatch of an item drawn in rectangle r, whose background is filled with
    // the brush first (selection colours chosen by the caller).
    static void DrawSwatch(QPainter& painter, QRect r, const QBrush& background, const QColor& color);

    // The rectangle of the closed box's own field, where the current item shows.
    QRect EditFieldRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zev
