/*
 * Places the children of a container by their alignment. The alignment is a dynamic property on
 * each child; setGeometry reads it together with the child's present geometry, so the result of
 * one run is the input of the next. SetAlign starts a new run through Realign when the parent has
 * this layout. The arithmetic sits in AlignRects, which touches no widget.
 */
#include "controls/AlignLayout.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <numeric>

namespace zev {

namespace {
constexpr const char* kAlignProperty = "zevAlign";
}

// A widget without the property yields an invalid QVariant, which converts to 0, so it counts as
// alNone.
TAlign AlignOf(const QWidget* widget) { return static_cast<TAlign>(widget->property(kAlignProperty).toInt()); }

void SetAlign(QWidget* widget, TAlign align) {
    widget->setProperty(kAlignProperty, static_cast<int>(align));
    if (QWidget* parent = widget->parentWidget())
        if (TAlignLayout* layout = TAlignLayout::Of(parent)) layout->Realign();
}

void AlignIn(QWidget* container, QWidget* child, TAlign align) {
    TAlignLayout* layout = TAlignLayout::Of(container);
    if (!layout) layout = new TAlignLayout(container);
    // Adding comes first because it makes the child a child of the container; SetAlign then finds
    // the layout through the parent.
    layout->addWidget(child);
    SetAlign(child, align);
}

std::vector<QRect> AlignRects(const QRect& client, const std::vector<TAlign>& aligns, const std::vector<QRect>& rects,
                              const std::vector<bool>& visible) {
    std::vector<QRect> out = rects;
    int left = client.left(), top = client.top();
    // Right and bottom are exclusive edges, one past the last pixel, unlike QRect::right() and
    // QRect::bottom().
    int right = client.left() + client.width(), bottom = client.top() + client.height();
    // Each pass sorts by the incoming rectangles, while its place function narrows the shared
    // edges. The order of passes therefore decides who gets the corners: in a 100 x 80 client, a
    // top child 20 high gets (0, 0, 100, 20), a left child 30 wide then gets (0, 20, 30, 60), and
    // a client child gets (30, 20, 70, 60).
    auto pass = [&](TAlign align, auto before, auto place) {
        std::vector<size_t> order;
        for (size_t i = 0; i < aligns.size(); ++i)
            if (aligns[i] == align && visible[i]) order.push_back(i);
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return before(rects[a], rects[b]); });
        for (size_t i : order) out[i] = place(rects[i]);
    };
    pass(
        TAlign::alTop, [](const QRect& a, const QRect& b) { return a.top() < b.top(); },
        [&](const QRect& r) {
            QRect g(left, top, right - left, r.height());
            top += r.height();
            return g;
        });
    pass(
        TAlign::alBottom, [](const QRect& a, const QRect& b) { return a.bottom() > b.bottom(); },
        [&](const QRect& r) {
            bottom -= r.height();
            return QRect(left, bottom, right - left, r.height());
        });
    pass(
        TAlign::alLeft, [](const QRect& a, const QRect& b) { return a.left() < b.left(); },
        [&](const QRect& r) {
            QRect g(left, top, r.width(), bottom - top);
            left += r.width();
            return g;
        });
    pass(
        TAlign::alRight, [](const QRect& a, const QRect& b) { return a.right() > b.right(); },
        [&](const QRect& r) {
            right -= r.width();
            return QRect(right, top, r.width(), bottom - top);
        });
    // Nothing is narrowed here, so several client children share one rectangle. The clamp gives an
    // empty size when the others took more than there was.
    pass(
        TAlign::alClient, [](const QRect&, const QRect&) { return false; },
        [&](const QRect&) { return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top)); });
    return out;
}

TAlignLayout::TAlignLayout(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    setSizeConstraint(QLayout::SetNoConstraint);
}

TAlignLayout::~TAlignLayout() {
    // The layout owns its items but not the widgets in them, which belong to their parent widget.
    for (QLayoutItem* item : FItems) delete item;
}

TAlignLayout* TAlignLayout::Of(QWidget* container) { return qobject_cast<TAlignLayout*>(container->layout()); }

void TAlignLayout::addItem(QLayoutItem* item) { FItems.push_back(item); }

QLayoutItem* TAlignLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? FItems[size_t(index)] : nullptr;
}

QLayoutItem* TAlignLayout::takeAt(int index) {
    if (index < 0 || index >= count()) return nullptr;
    QLayoutItem* item = FItems[size_t(index)];
    FItems.erase(FItems.begin() + index);
    // The item leaves the list undeleted, so the caller owns it from here.
    return item;
}

QSize TAlignLayout::sizeHint() const {
    const QWidget* w = parentWidget();
    return w ? w->size() : QSize(0, 0);
}

void TAlignLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    // Controls in the order they were created in the container.
    std::vector<QWidget*> widgets;
    for (QLayoutItem* item : FItems)
        if (QWidget* w = item->widget()) widgets.push_back(w);
    if (QWidget* container = parentWidget()) {
        const QObjectList& children = container->children();
        std::stable_sort(widgets.begin(), widgets.end(),
                         [&](QWidget* a, QWidget* b) { return children.indexOf(a) < children.indexOf(b); });
    }
    std::vector<TAlign> aligns;
    std::vector<QRect> rects;
    std::vector<bool> visible;
    for (QWidget* w : widgets) {
        aligns.push_back(AlignOf(w));
        rects.push_back(w->geometry());
        visible.push_back(!w->isHidden());
    }
    const std::vector<QRect> placed = AlignRects(rect, aligns, rects, visible);
    // Hidden and unaligned children come back unchanged and are not touched.
    for (size_t i = 0; i < widgets.size(); ++i)
        if (placed[i] != rects[i]) widgets[i]->setGeometry(placed[i]);
}

void TAlignLayout::Realign() {
    if (QWidget* w = parentWidget()) setGeometry(w->rect());
}

} // namespace zev
