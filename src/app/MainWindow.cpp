#include "app/MainWindow.h"

#include "ZEV_RT/DataBaseObj.h"
#include "controls/NoxBase.h"
#include "editor/Startup.h"

#include <QString>

namespace zev::app {

namespace {

// A bare window with the product title and the installed database stands in until
// the main window class lands.
class TStandInMainWindow : public TFormNoxBase {
    TScopedGlobalDataBase FDataBase;
};

} // namespace

std::unique_ptr<QWidget> MakeMainWindow() {
    auto window = std::make_unique<TStandInMainWindow>();
    window->setWindowTitle(QString::fromUtf8(kProductTitle));
    window->resize(800, 600);
    window->show();
    return window;
}

} // namespace zev::app
