#pragma once
// The battle animation the screens of the animation page show, and the database
// window opened on it.
#include "SampleProject.h"

#include <QWidget>

#include <memory>

namespace zev {
class TFormDataBase;
class TFormEDAnimation;
} // namespace zev

namespace zevscreens {

// Animation 1 becomes "火焰爆发": 12 frames on "burst", two cells in frame 3 and three
// in frame 4 (the second of them toned and half transparent), and timing rows with a
// sound at frame 1, a target flash at frame 4 and a screen shake at frame 6. Then
// the database window is shown on the animation page, on frame 4 with its second
// cell selected by a click, as a user would.
std::unique_ptr<zev::TFormDataBase> AnimationPageWindow(TSampleProject& project);
// The page of such a window.
zev::TFormEDAnimation& AnimationPageOf(zev::TFormDataBase& window);
// A dialog the page made, taken out of its window so that it is pictured on its own;
// the window lives as long as the dialog.
std::unique_ptr<QWidget> DialogOfPage(std::unique_ptr<zev::TFormDataBase> window, std::unique_ptr<QWidget> dialog);

} // namespace zevscreens
