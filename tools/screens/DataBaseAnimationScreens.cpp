// The database window on the battle animation page: the sample animation on frame 4
// with a cell selected, over the sample's enemy as the example target.
#include "AnimationSample.h"
#include "ScreenRegistry.h"

#include "database/DataBase.h"

namespace {

std::unique_ptr<QWidget> Animation(zevscreens::TSampleProject& project) {
    return zevscreens::AnimationPageWindow(project);
}

} // namespace

ZEV_SCREEN(TFormEDAnimation, Animation);
