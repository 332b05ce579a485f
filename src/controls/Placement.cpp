/*
 * Measures a window and its owner through Qt, lets a rule on plain rectangles choose the place and
 * moves the window there. Only the position of the answer is applied, so a rule cannot resize the
 * window.
 */
#include "controls/Placement.h"

#include "ZEV_RT/HelperUtils.h"
#include "platform/qt/WindowPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zev {

namespace {

TWindowRect RectOf(const QRect& r) { return {r.left(), r.top(), r.width(), r.height()}; }

} // namespace

void CenterOnOwnerWindow(QWidget& window, QWidget* owner) {
    if (!owner) return;
    const TWindowRect place = CenterOnOwner(WindowRectOf(&window), WindowRectOf(owner), ScreenMetricsOf(owner));
    MoveWindow(&window, place.Left, place.Top);
}

void CenterPickerOnOwner(QWidget& picker, QWidget& owner) {
    // The size must be settled first, since centring depends on it.
    picker.adjustSize();
    CenterOnOwnerWindow(picker, &owner);
}

void PlaceDialogNearOwner(QWidget& dialog, QWidget& owner, int dx, int dy) {
    dialog.adjustSize();
    QWidget& window = *owner.window();
    // Equal minimum and maximum sizes mark a window of fixed size.
    const bool sizeable = window.minimumSize() != window.maximumSize();
    const TWindowRect placed =
        PlaceNearOwner(WindowRectOf(&dialog), WindowRectOf(&window), sizeable, dx, dy, ScreenMetricsOf(&window));
    MoveWindow(&dialog, placed.Left, placed.Top);
}

void PlaceInWorkArea(QWidget& window, const QWidget& owner, TPlacementRule rule) {
    const QScreen* screen = owner.screen() ? owner.screen() : QGuiApplication::primaryScreen();
    // The rule works relative to the work area's corner: with that corner at x 1920, a frame at
    // 2020 is passed as 100, and the origin is added back for the move.
    const QPoint origin = screen ? screen->availableGeometry().topLeft() : QPoint();
    const TWindowRect placed = rule(RectOf(window.frameGeometry().translated(-origin)),
                                    RectOf(owner.frameGeometry().translated(-origin)), ScreenMetricsOf(&owner));
    window.move(QPoint(placed.Left, placed.Top) + origin);
}

} // namespace zev
