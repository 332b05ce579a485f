// The game-disk dialog of the editor and the installer's windows: its options
// dialog, its install-root chooser and its background (at 640 x 480).
#include "ScreenRegistry.h"

#include "controls/DialEdits.h"
#include "editor/ProjectPack.h"
#include "setup/Background.h"
#include "setup/InstallForms.h"

#include <memory>

using namespace zev;
using namespace zev::setup;
using zevscreens::TSampleProject;

namespace {

std::unique_ptr<QWidget> FirstDialog(TSampleProject&) {
    auto form = std::make_unique<TFormFirstDialog>();
    form->ProjectName = "Quest";
    form->GameTitle = "勇者之旅";
    return form;
}

std::unique_ptr<QWidget> InstallPath(TSampleProject&) {
    auto form = std::make_unique<TFormInstallPath>();
    form->Path = "/usr/share/";
    return form;
}

std::unique_ptr<QWidget> Background(TSampleProject&) {
    // The options dialog the background runs lives as long as the background.
    auto* first = new TFormFirstDialog();
    auto background = std::make_unique<TFormBackground>(TSetupIni{"Quest", "勇者之旅", 0}, *first);
    first->setParent(background.get(), first->windowFlags());
    background->setFixedSize(640, 480);
    background->OpaquePaintBox1->setGeometry(0, 0, 640, 480);
    return background;
}

} // namespace

ZEV_SCREEN(TFormProjectPack, [](TSampleProject&) { return std::make_unique<TFormProjectPack>(); });
ZEV_SCREEN(TFormFirstDialog, FirstDialog);
ZEV_SCREEN(TFormInstallPath, InstallPath);
ZEV_SCREEN(TFormBackground, Background);
