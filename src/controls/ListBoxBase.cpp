/*
 * Wraps the inherited press, move and key handlers in UserInput, which compares the current row
 * before and after. A drag can therefore fire OnClick at several rows, while a press on the
 * current row fires nothing.
 */
#include "controls/ListBoxBase.h"

#include <QMouseEvent>

namespace zev {

TListBoxBase::TListBoxBase(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
}

void TListBoxBase::mousePressEvent(QMouseEvent* event) {
    UserInput([&] { QListWidget::mousePressEvent(event); });
}

void TListBoxBase::mouseMoveEvent(QMouseEvent* event) {
    UserInput([&] { QListWidget::mouseMoveEvent(event); });
}

void TListBoxBase::keyPressEvent(QKeyEvent* event) {
    UserInput([&] { QListWidget::keyPressEvent(event); });
}

} // namespace zev
