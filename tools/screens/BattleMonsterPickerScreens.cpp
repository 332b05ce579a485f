// The battle-animation and monster pickers on the shared package's materials of
// the sample project (each name found only there, so listed with " <QRB>").
#include "ScreenRegistry.h"

#include "events/pickers/SelBattle.h"
#include "events/pickers/SelMonster.h"

using zevscreens::TSampleProject;

ZEV_SCREEN(TFormSelBattle, [](TSampleProject&) {
    auto form = std::make_unique<zev::TFormSelBattle>();
    form->FileName = "Burst";
    return form;
});

// The second tab: a picture of folder Battle2, its top-left 640 x 640 at half size.
static const zevscreens::TScreenRegistrar gScreenSelBattleLarge("TFormSelBattle-large", [](TSampleProject&) {
    auto form = std::make_unique<zev::TFormSelBattle>();
    form->Large = 1;
    form->FileName = "BigBurst";
    return std::unique_ptr<QWidget>(std::move(form));
});

// The monster turned by 120 degrees.
ZEV_SCREEN(TFormSelMonster, [](TSampleProject&) {
    auto form = std::make_unique<zev::TFormSelMonster>();
    form->FileName = "Jelly";
    form->Hue = 120;
    return form;
});
