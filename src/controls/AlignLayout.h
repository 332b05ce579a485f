#pragma once
// The class library's align system as a Qt layout. Each child has an Align. From
// the container's rectangle, visible top-aligned children take its top (their
// own height, the full width) and shrink it, then bottom-aligned ones take the
// bottom, left-aligned the left and right-aligned the right; client-aligned
// children fill what is left; unaligned children keep their geometry. Within
// one alignment the order is by current position (top by top, bottom lowest
// first, left by left, right rightmost first), ties in control order, so a
// splitter stays beside its pane while it is dragged.
#include <QLayout>

#include <vector>

namespace zev {

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// The alignment of a widget (kept as a property of the widget).
TAlign AlignOf(const QWidget* widget);
void SetAlign(QWidget* widget, TAlign align);
// Puts Child into Container's align layout (made when missing) with the alignment.
void AlignIn(QWidget* container, QWidget* child, TAlign align);

// The rectangles the rule gives: one per widget, in their order, for a container
// rectangle (unaligned and hidden widgets keep theirs).
std::vector<QRect> AlignRects(const QRect& client, const std::vector<TAlign>& aligns, const std::vector<QRect>& rects,
                              const std::vector<bool>& visible);

class TAlignLayout : public QLayout {
    Q_OBJECT
public:
    explicit TAlignLayout(QWidget* parent = nullptr);
    ~TAlignLayout() override;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override { return int(FItems.size()); }
    QSize sizeHint() const override;
    QSize minimumSize() const override { return {0, 0}; }
    void setGeometry(const QRect& rect) override;
    // Runs the rule again over the current rectangle (after a child's size changed).
    void Realign();
    // The container of a widget's alignment, if it has one.
    static TAlignLayout* Of(QWidget* container);

private:
    std::vector<QLayoutItem*> FItems;
};

} // namespace zev
