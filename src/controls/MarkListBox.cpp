/*
 * Keeps one integer per row beside the inherited list and has a delegate paint it in front of the
 * text. A left press or a key runs the base handler first, so the selection moves and OnClick
 * fires before the mark changes. ClickMark then works out the new mark, SetMark stores and
 * repaints it, and OnClickMark comes last. SyncMarks fits the vector to the number of lines before
 * marks are read or written.
 */
#include "controls/MarkListBox.h"

#include "controls/MarkArt.h"
#include "platform/qt/ClassicLook.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace zev {

namespace {

class TMarkDelegate : public QStyledItemDelegate {
public:
    explicit TMarkDelegate(TMarkListBox& list) : QStyledItemDelegate(&list), FList(list) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {FList.viewport()->width(), TextHeight(FList.font())};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QRect item = option.rect;
        const int row = index.row();
        // The mark: an 11 x 11 box centred in the mark column, the picture at +2, +2.
        const QRect cell(item.left(), item.top(), kMarkColumnWidth, item.height());
        p->fillRect(cell, SysColor(TSysColor::Window));
        // In a row 16 high the box starts (13 - 11) / 2 = 1 pixel right and (16 - 11) / 2 = 2
        // down.
        const QRect box(cell.left() + (cell.width() - 11) / 2, cell.top() + (cell.height() - 11) / 2, 11, 11);
        p->setPen(SysColor(TSysColor::BtnShadow));
        p->setBrush(Qt::NoBrush);
        // A one-pixel pen draws one pixel past the rectangle's width and height, hence the
        // shrinking by 1 to cover 11 x 11.
        p->drawRect(box.adjusted(0, 0, -1, -1));
        const int mark = FList.GetMark(row);
        // In rank mode the mark itself is the picture's index; in check mode 0 leaves the box
        // empty.
        if (FList.Mode() == TMarkMode::mmRank) p->drawImage(box.topLeft() + QPoint(2, 2), MarkPicture(mark));
        else if (mark != 0) p->drawImage(box.topLeft() + QPoint(2, 2), MarkPicture(5));
        // The text: highlighted only for the focused list's current selected line.
        const QRect text = item.adjusted(kMarkColumnWidth, 0, 0, 0);
        const bool lit = (option.state & QStyle::State_Selected) && FList.hasFocus() && FList.currentRow() == row;
        p->fillRect(text, SysColor(lit ? TSysColor::Highlight : TSysColor::Window));
        p->setPen(SysColor(lit ? TSysColor::HighlightText : TSysColor::WindowText));
        p->setFont(FList.font());
        p->drawText(text.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    index.data().toString());
    }

private:
    TMarkListBox& FList;
};

} // namespace

TMarkListBox::TMarkListBox(QWidget* parent) : TListBoxBase(parent) {
    // The view does not take ownership of a delegate; the list frees it as its QObject parent.
    setItemDelegate(new TMarkDelegate(*this));
    ApplyItemHeight();
}

void TMarkListBox::ApplyItemHeight() {
    // The delegate answers TextHeight; a new font re-measures every line.
    doItemsLayout();
}

void TMarkListBox::changeEvent(QEvent* event) {
    TListBoxBase::changeEvent(event);
    if (event->type() == QEvent::FontChange) ApplyItemHeight();
}

void TMarkListBox::SetMode(TMarkMode mode) {
    if (mode == FMode) return;
    FMode = mode;
    viewport()->update();
}

void TMarkListBox::SyncMarks() {
    // Added entries start at 0; with fewer lines the tail is cut off.
    if (FMarks.size() != size_t(count())) FMarks.resize(size_t(count()), 0);
}

int TMarkListBox::GetMark(int index) {
    SyncMarks();
    return index >= 0 && index < int(FMarks.size()) ? FMarks[size_t(index)] : 0;
}

QRect TMarkListBox::MarkCell(int index) const {
    const QRect r = visualRect(model()->index(index, 0));
    return {r.left(), r.top(), kMarkColumnWidth, r.height()};
}

// Sends no signal, so marks set by the program stay silent. An unchanged mark returns before the
// repaint.
void TMarkListBox::SetMark(int index, int mark) {
    SyncMarks();
    if (index < 0 || index >= int(FMarks.size()) || FMarks[size_t(index)] == mark) return;
    FMarks[size_t(index)] = mark;
    viewport()->repaint(MarkCell(index));
}

void TMarkListBox::SetChecked(int index, bool checked) {
    // Compared as true or false: a line whose mark is 3 already counts as checked and keeps the 3.
    if (checked != GetChecked(index)) SetMark(index, checked ? 1 : 0);
}

void TMarkListBox::ClickMark(int index, bool forward) {
    SyncMarks();
    if (index < 0 || index >= int(FMarks.size())) return;
    const int mark = FMarks[size_t(index)];
    if (FMode == TMarkMode::mmCheck) {
        SetMark(index, mark == 0 ? 1 : 0);
    } else {
        // Adding 4 is one step back without a negative remainder: 0 goes to 4 and 3 to 2. Forward,
        // 4 wraps to 0.
        SetMark(index, forward ? (mark + 1) % 5 : (mark + 4) % 5);
    }
    Q_EMIT OnClickMark();
}

void TMarkListBox::mousePressEvent(QMouseEvent* event) {
    // Only the left button moves the selection, as in the native list.
    if (event->button() == Qt::LeftButton) TListBoxBase::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    const QModelIndex index = indexAt(at);
    // The distance is taken from the line's own left edge, so horizontal scrolling does not shift
    // the column. A right press here changes the mark without moving the selection.
    if (index.isValid() && at.x() - visualRect(index).left() < kMarkColumnWidth)
        ClickMark(index.row(), event->button() == Qt::RightButton);
}

void TMarkListBox::keyPressEvent(QKeyEvent* event) {
    TListBoxBase::keyPressEvent(event);
    // The base handler may have moved the current line already. Without a current line the row is
    // -1, and ClickMark returns with no signal.
    if (event->text() == QStringLiteral(" ")) ClickMark(currentRow(), false);
}

} // namespace zev
