#pragma once
// The main window the program creates.
#include <QWidget>

#include <memory>

namespace zev::app {

std::unique_ptr<QWidget> MakeMainWindow();

} // namespace zev::app
