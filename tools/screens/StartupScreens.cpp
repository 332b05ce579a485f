// The splash window and the about box of the start-up.
#include "ScreenRegistry.h"

#include "editor/AboutBox.h"
#include "editor/Splash.h"

#include <memory>

using namespace zev;
using zevscreens::TSampleProject;

namespace {

// The about box copies its picture from the splash of the run.
std::unique_ptr<QWidget> AboutBox(TSampleProject&) {
    TFormSplash splash;
    TFormSplash* old = SetFormSplash(&splash);
    auto box = std::make_unique<TFormAboutBox>();
    SetFormSplash(old);
    return box;
}

} // namespace

ZEV_SCREEN(TFormSplash, [](TSampleProject&) { return std::make_unique<TFormSplash>(); });
ZEV_SCREEN(TFormAboutBox, AboutBox);
