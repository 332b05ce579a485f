#include "database/DataBaseBase.h"

#include <QAction>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

namespace zev {

TFormDataBaseBase::TFormDataBaseBase(QWidget* owner) : TFormNoxBase(owner) {}

void TFormDataBaseBase::DataChanged() {
    if (OnDataChanged) OnDataChanged(this);
    UpdateView();
}

void TFormDataBaseBase::Embed(QWidget& parent) {
    FEmbedded = true;
    setParent(&parent, Qt::Widget);
    // Two F1 shortcuts in one window are ambiguous and neither would fire.
    ActionF1->setEnabled(false);
    ActionF1->setShortcut(QKeySequence());
    for (auto* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    setGeometry(0, 0, parent.width(), parent.height());
    show();
}

void TFormDataBaseBase::Freeze() {
    Updating = true;
    OnDataChanged = nullptr;
    // A page's previews stop animating: nothing of a released page runs again.
    for (QTimer* timer : findChildren<QTimer*>()) timer->stop();
}

void TFormDataBaseBase::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    if (!event->spontaneous()) Dispatch([this] { FormShow(); });
}

} // namespace zev
