// The sound and music pickers, each on a file of the sample project.
#include "ScreenRegistry.h"

#include "editor/SelMusic.h"
#include "editor/SelSound.h"

using zev::TFormSelMusic;
using zev::TFormSelSound;
using zevscreens::TSampleProject;

namespace {

std::unique_ptr<QWidget> SelSound(TSampleProject&) {
    auto form = std::make_unique<TFormSelSound>();
    form->Sound.Name = "hit";
    form->Sound.Volume = 80;
    return form;
}

std::unique_ptr<QWidget> SelMusic(TSampleProject&) {
    auto form = std::make_unique<TFormSelMusic>();
    form->Music.Name = "theme";
    form->Music.FadeIn = 2000;
    form->Music.Tempo = 120;
    return form;
}

} // namespace

ZEV_SCREEN(TFormSelSound, SelSound);
ZEV_SCREEN(TFormSelMusic, SelMusic);
