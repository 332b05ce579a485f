/*
 * Pushes and pops Qt's override cursor stack, so each ShowBusy needs one matching Restore.
 */
#include "platform/qt/QtCursorHook.h"

#include <QCursor>
#include <QGuiApplication>

namespace zev {

void TQtCursorHook::ShowBusy() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

void TQtCursorHook::Restore() { QGuiApplication::restoreOverrideCursor(); }

} // namespace zev
