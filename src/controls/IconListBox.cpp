/*
 * Paints list lines with one shared glyph before the text. SetGlyph prepares the picture once, and
 * the delegate reads it back from the list at each paint, so a repaint of the viewport is enough
 * to show a new one.
 */
#include "controls/IconListBox.h"

#include "platform/qt/ClassicLook.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace zev {

namespace {

class TIconDelegate : public QStyledItemDelegate {
public:
    // The list is the delegate's parent and so deletes it; setItemDelegate does not take
    // ownership.
    explicit TIconDelegate(TIconListBox& list) : QStyledItemDelegate(&list), FList(list) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {FList.viewport()->width(), kIconItemHeight};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QRect r = option.rect;
        const bool selected = option.state & QStyle::State_Selected;
        p->fillRect(r, SysColor(selected ? TSysColor::Highlight : TSysColor::Window));
        if (!FList.Glyph().isNull()) p->drawImage(r.topLeft() + QPoint(1, 1), FList.Glyph());
        p->setPen(SysColor(selected ? TSysColor::HighlightText : TSysColor::WindowText));
        p->setFont(FList.font());
        p->drawText(QRect(r.left() + 16, r.top() + FList.TextOffset(), r.width() - 16, r.height()),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, index.data().toString());
    }

private:
    TIconListBox& FList;
};

} // namespace

TIconListBox::TIconListBox(QWidget* parent) : TListBoxBase(parent) { setItemDelegate(new TIconDelegate(*this)); }

// A text height of 13 gives (16 - 13) / 2 = 1.
int TIconListBox::TextOffset() const { return (kIconItemHeight - TextHeight(font())) / 2; }

void TIconListBox::SetGlyph(const QImage& glyph) {
    QImage cut(14, 14, QImage::Format_ARGB32);
    // White fills what a smaller picture leaves uncovered. If row 13 is uncovered, white becomes
    // the transparent colour.
    cut.fill(Qt::white);
    {
        QPainter p(&cut);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, glyph.convertToFormat(QImage::Format_ARGB32), 0, 0, 14, 14);
    }
    // Read before the loop, which overwrites this pixel too. The comparison includes alpha, so
    // only exact matches turn transparent.
    const QRgb transparent = cut.pixel(0, 13);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 14; ++x)
            if (cut.pixel(x, y) == transparent) cut.setPixel(x, y, qRgba(0, 0, 0, 0));
    FGlyph = cut;
    viewport()->update();
}

} // namespace zev
