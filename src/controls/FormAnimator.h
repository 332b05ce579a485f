#pragma once
// The main window declares a window animator, which on the original desktop made
// minimising and restoring animate from the main window's rectangle and play the
// system's sounds. It does nothing here on purpose: the window manager already
// animates a top-level window's minimise and restore from its own rectangle,
// there is no hidden application window to stand in for it, and the sounds
// "MINIMIZE" and "RESTOREUP" have no counterpart on the desktop.
#include <QObject>

namespace zev {

class TFormAnimator : public QObject {
    Q_OBJECT
public:
    explicit TFormAnimator(QObject* owner = nullptr) : QObject(owner) {}
};

} // namespace zev
