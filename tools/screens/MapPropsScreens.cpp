// The map properties dialog (once for a new map, once on the sample map with the
// builder on and its two encounters), the encounter dialog and the vehicle dialog.
#include "ScreenRegistry.h"

#include "ZEV_RT/DataBaseObj.h"
#include "editor/EDMap.h"
#include "editor/EDMapEncount.h"
#include "editor/MapShipPos.h"

using zev::TFormEDMap;
using zevscreens::TSampleProject;

namespace {

// The sample database's chip set carries only its picture's name; the list shows
// record names.
void NameChipSet() {
    if (zev::TNoxChipSetItem* set = zev::DBChipSet().Find(1); set && set->Name.empty()) set->Name = "Fields";
}

std::unique_ptr<QWidget> NewMap(TSampleProject&) {
    NameChipSet();
    auto form = std::make_unique<TFormEDMap>();
    form->MapId = 4;
    form->TopLevel = true;
    form->MapName = "MAP0004";
    return form;
}

std::unique_ptr<QWidget> BuilderMap(TSampleProject& project) {
    NameChipSet();
    auto form = std::make_unique<TFormEDMap>();
    zev::TNoxMap& map = project.Map();
    form->IsNew = false;
    form->MapId = map.Id;
    form->TopLevel = true;
    form->ReadFromMap(map);
    if (const zev::TNoxMapTreeItem* item = project.Tree().Find(map.Id)) ReadItemSettings(*form, *item);
    form->MusicType = 2;
    form->Music.Name = "theme";
    form->Escape = 2;
    form->PanoramaLoopH = true;
    form->PanoramaAutoScrollH = true;
    form->PanoramaSpeedH = 2;
    form->GeneratorUsed = true;
    form->GeneratorMode = 1;
    form->RoomWidth = 5;
    form->RoomHeight = 3;
    form->UseFloorC = false;
    const int cells[zev::kSlotCount][2] = {{0, 3}, {1, 4}, {2, 4}, {4, 3}, {0, 5}, {1, 5}, {0, 0}, {2, 2}, {4, 4}};
    for (int i = 0; i < zev::kSlotCount; ++i) {
        form->SlotColumn[size_t(i)] = cells[i][0];
        form->SlotRow[size_t(i)] = cells[i][1];
    }
    return form;
}

std::unique_ptr<QWidget> EDMapEncount(TSampleProject&) {
    auto form = std::make_unique<zev::TFormEDMapEncount>();
    form->Troop = 2;
    return form;
}

std::unique_ptr<QWidget> MapShipPos(TSampleProject&) { return std::make_unique<zev::TFormMapShipPos>(); }

} // namespace

ZEV_SCREEN(TFormEDMap, NewMap);
static const zevscreens::TScreenRegistrar gScreenEDMapBuilder("TFormEDMap-Builder", BuilderMap);
ZEV_SCREEN(TFormEDMapEncount, EDMapEncount);
ZEV_SCREEN(TFormMapShipPos, MapShipPos);
