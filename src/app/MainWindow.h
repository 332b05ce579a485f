#pragma once
// The main window the program creates: TFormNoxMain, which shows itself and
// opens the last project.
#include <QWidget>

#include <memory>

namespace zev::app {

std::unique_ptr<QWidget> MakeMainWindow();

} // namespace zev::app
