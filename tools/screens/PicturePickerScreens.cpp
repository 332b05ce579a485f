// Seven of the database field pickers on the shared package's materials of the
// sample project (each name found only there, so listed with " <QRB>").
#include "ScreenRegistry.h"

#include "events/pickers/SelAccessory.h"
#include "events/pickers/SelCBAStandard.h"
#include "events/pickers/SelCBAWeapon.h"
#include "events/pickers/SelChipSet.h"
#include "events/pickers/SelGameOver.h"
#include "events/pickers/SelSystem.h"
#include "events/pickers/SelTitle.h"

using zevscreens::TSampleProject;

namespace {

template <class TForm>
std::unique_ptr<QWidget> Picker(const char* name) {
    auto form = std::make_unique<TForm>();
    form->FileName = name;
    return form;
}

} // namespace

ZEV_SCREEN(TFormSelTitle, [](TSampleProject&) { return Picker<zev::TFormSelTitle>("Castle"); });
ZEV_SCREEN(TFormSelGameOver, [](TSampleProject&) { return Picker<zev::TFormSelGameOver>("Grave"); });
ZEV_SCREEN(TFormSelAccessory, [](TSampleProject&) { return Picker<zev::TFormSelAccessory>("Gilt"); });
ZEV_SCREEN(TFormSelChipSet, [](TSampleProject&) { return Picker<zev::TFormSelChipSet>("Field"); });

ZEV_SCREEN(TFormSelSystem, [](TSampleProject&) {
    auto form = std::make_unique<zev::TFormSelSystem>();
    form->FileName = "Blue";
    form->BackgroundMode = 1;
    form->FontKind = 0;
    return form;
});

// The battle system graphic mode: no options, the whole 80 x 112 graphic.
static const zevscreens::TScreenRegistrar gScreenSelSystem2("TFormSelSystem-second", [](TSampleProject&) {
    auto form = std::make_unique<zev::TFormSelSystem>();
    form->SecondGraphic = 1;
    form->FileName = "Gauges";
    return std::unique_ptr<QWidget>(std::move(form));
});

ZEV_SCREEN(TFormSelCBAWeapon, [](TSampleProject&) {
    auto form = std::make_unique<zev::TFormSelCBAWeapon>();
    form->FileName = "Weapons";
    form->Row = 5;
    return form;
});

ZEV_SCREEN(TFormSelCBAStandard, [](TSampleProject&) {
    auto form = std::make_unique<zev::TFormSelCBAStandard>();
    form->FileName = "Fighter";
    form->Row = 2;
    return form;
});
