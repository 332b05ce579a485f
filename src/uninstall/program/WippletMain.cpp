// The uninstaller program: removes the game whose install-data file is the first
// argument. The application object (and with it a display) is made only when the
// question is actually asked.
#include "platform/MessageBoxScript.h"
#include "platform/qt/QtMessageBox.h"
#include "uninstall/Uninstall.h"

#include <QApplication>

#include <memory>

namespace {

// Shows the boxes as Qt message boxes, creating the application object first.
class TLazyQtPresenter : public zev::IMessageBoxPresenter {
public:
    TLazyQtPresenter(int& argc, char** argv) : FArgc(argc), FArgv(argv) {}
    int Show(const zev::TMessageBoxRequest& request) override {
        if (!FApp) FApp = std::make_unique<QApplication>(FArgc, FArgv);
        return FBoxes.Show(request);
    }

private:
    int& FArgc;
    char** FArgv;
    std::unique_ptr<QApplication> FApp;
    zev::TQtMessageBoxPresenter FBoxes;
};

} // namespace

int main(int argc, char** argv) {
    TLazyQtPresenter presenter(argc, argv);
    zev::IMessageBoxPresenter* script = zev::MessageBoxScriptFromEnvironment();
    zev::SetMessageBoxPresenter(script ? script : &presenter);
    const int code = zev::uninstall::WippletMain(argc, argv);
    zev::SetMessageBoxPresenter(nullptr);
    return code;
}
