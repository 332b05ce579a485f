/*
 * Builds the main form and hands its ownership to the caller.
 */
#include "app/MainWindow.h"

#include "editor/MainUnit.h"

namespace zev::app {

std::unique_ptr<QWidget> MakeMainWindow() { return std::make_unique<TFormNoxMain>(); }

} // namespace zev::app
