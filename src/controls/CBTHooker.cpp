/*
 * Filters the events of the whole application to catch a stock dialog as it is shown and move it
 * over its owner. The filter lasts from constructor to destructor and returns false on every path,
 * so the event still reaches the dialog.
 */
#include "controls/CBTHooker.h"

#include "ZEV_RT/HelperUtils.h"
#include "controls/NoxBase.h"
#include "platform/qt/WindowPlace.h"

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QProgressDialog>

namespace zev {

namespace {
constexpr const char* kShownProperty = "zevCentredOnce";
}

std::optional<TWindowRect> CenterDialogOn(const TWindowRect& dialog, const TWindowRect& owner,
                                          const TScreenMetrics& screen) {
    // With Left -300 and Width 300 the right edge is at 0, and no place is returned.
    if (owner.Left + owner.Width <= 0) return std::nullopt;
    return CenterOnOwner(dialog, owner, screen);
}

TCBTHooker::TCBTHooker(QObject* owner) : QObject(owner) { qApp->installEventFilter(this); }

TCBTHooker::~TCBTHooker() { qApp->removeEventFilter(this); }

bool TCBTHooker::IsSystemDialog(const QObject* o) {
    if (qobject_cast<const TFormNoxBase*>(o)) return false;
    return qobject_cast<const QMessageBox*>(o) || qobject_cast<const QInputDialog*>(o) ||
           qobject_cast<const QColorDialog*>(o) || qobject_cast<const QFontDialog*>(o) ||
           qobject_cast<const QProgressDialog*>(o);
}

bool TCBTHooker::eventFilter(QObject* watched, QEvent* event) {
    // After the dialog's own show handling (its size is final then).
    if (event->type() != QEvent::ShowToParent || !watched->isWidgetType() || !IsSystemDialog(watched)) return false;
    auto* dialog = static_cast<QWidget*>(watched);
    // A dialog embedded as a child widget is not a window of its own and is skipped.
    if (!dialog->isWindow() || dialog->property(kShownProperty).toBool()) return false;
    // Marked before the owner is checked, so a dialog first shown over a minimised owner is not
    // centred on later shows either.
    dialog->setProperty(kShownProperty, true);
    QWidget* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : MainForm();
    if (!owner || owner->isMinimized()) return false;
    const auto place = CenterDialogOn(WindowRectOf(dialog), WindowRectOf(owner), ScreenMetricsOf(owner));
    if (place) MoveWindow(dialog, place->Left, place->Top);
    return false;
}

} // namespace zev
