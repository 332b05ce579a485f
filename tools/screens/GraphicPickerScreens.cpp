// The character, face and event graphic pickers on the sample project's
// character sets, face set and chip set.
#include "ScreenRegistry.h"

#include "ZEV_RT/GR_ChipSet.h"
#include "events/pickers/SelChar.h"

using zevscreens::TSampleProject;

namespace {

// The map's chip-set renderer; it outlives the pickers that draw with it.
zev::TNoxChipSetGraphic& ChipSetGraphic(TSampleProject& project) {
    static zev::TNoxChipSetGraphic gGraphic;
    gGraphic.SetChipSet(project.DataBase().ChipSet.GetById(project.Map().ChipSet));
    return gGraphic;
}

} // namespace

ZEV_SCREEN(TFormSelChar, [](TSampleProject&) {
    auto form = std::make_unique<zev::TFormSelChar>();
    form->FileName = "townsfolk";
    form->CharIndex = 5;
    return form;
});

ZEV_SCREEN(TFormSelFace, [](TSampleProject&) {
    auto form = std::make_unique<zev::TFormSelFace>();
    form->FileName = "faces";
    form->FaceIndex = 6;
    return form;
});

ZEV_SCREEN(TFormSelEvChar, [](TSampleProject& p) {
    auto form = std::make_unique<zev::TFormSelEvChar>();
    form->ChipSetGraphic = &ChipSetGraphic(p);
    form->FileName = "travellers";
    form->CharIndex = 2;
    form->Direction = 3;
    form->Pattern = 0;
    return form;
});

// The second tile page, a tile of its second row framed.
static const zevscreens::TScreenRegistrar gScreenSelEvCharTiles("TFormSelEvChar-tiles", [](TSampleProject& p) {
    auto form = std::make_unique<zev::TFormSelEvChar>();
    form->ChipSetGraphic = &ChipSetGraphic(p);
    form->TileOffset = 58;
    return std::unique_ptr<QWidget>(std::move(form));
});
