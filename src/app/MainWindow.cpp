#include "app/MainWindow.h"

#include "controls/NoxBase.h"
#include "editor/Startup.h"

#include <QString>

namespace zev::app {

// A bare window with the product title stands in until the main window class lands.
std::unique_ptr<QWidget> MakeMainWindow() {
    auto window = std::make_unique<TFormNoxBase>();
    window->setWindowTitle(QString::fromUtf8(kProductTitle));
    window->resize(800, 600);
    window->show();
    return window;
}

} // namespace zev::app
