// The map properties dialog (once for a new map, once on the sample map with the
// builder on and two encounters), the encounter dialog and the vehicle dialog.
#include "ScreenRegistry.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/DataBaseObj.h"
#include "art/ArtLibrary.h"
#include "editor/EDMap.h"
#include "editor/EDMapEncount.h"
#include "editor/MapShipPos.h"

#include <filesystem>

using zev::TFormEDMap;
using zevscreens::TSampleProject;

namespace {

// The first two troops and the chip set of the sample database, named where they have no name.
void NameSampleRecords() {
    zev::TNoxMonGroup& troops = zev::DBMonGroup();
    const char* names[] = {"Slime x2", "Bat x3"};
    // Ids start at 1 and the array at 0, so i = 0 names troop 1 "Slime x2". A missing troop is
    // added, and a name already there stays, so repeated calls change nothing more.
    for (int i = 0; i < 2; ++i)
        if (zev::TNoxMonGroupItem& troop = troops.GetOrAdd(i + 1); troop.Name.empty()) troop.Name = names[i];
    // The chip set is only looked up, so a missing one is skipped and not created.
    if (zev::TNoxChipSetItem* set = zev::DBChipSet().Find(1); set && set->Name.empty()) set->Name = "Fields";
}

std::unique_ptr<QWidget> NewMap(TSampleProject&) {
    NameSampleRecords();
    auto form = std::make_unique<TFormEDMap>();
    form->MapId = 2;
    form->TopLevel = true;
    form->MapName = "MAP0002";
    return form;
}

std::unique_ptr<QWidget> BuilderMap(TSampleProject& project) {
    NameSampleRecords();
    auto form = std::make_unique<TFormEDMap>();
    form->IsNew = false;
    form->MapId = project.Map().Id;
    // The map and its tree entry are read first, because the assignments further down replace some
    // of the values. Without a tree entry the form keeps its own settings.
    form->ReadFromMap(project.Map());
    if (const zev::TNoxMapTreeItem* item = project.Tree().Find(project.Map().Id)) ReadItemSettings(*form, *item);
    form->MusicType = 2;
    form->Music.Name = "theme";
    form->BackdropType = 2;
    form->BackdropName = "grass";
    form->Teleport = 1;
    form->Escape = 2;
    form->Save = 1;
    // Drops the encounters the form holds by now, so that just the two added below remain. They
    // use troops 1 and 2, which NameSampleRecords has made sure exist.
    form->Encounters.Clear();
    form->EncounterSteps = 30;
    form->Encounters.Append().Troop = 1;
    form->Encounters.Append().Troop = 2;
    // The panorama of the art library, in the sample project's folder.
    const std::filesystem::path panoramas = std::filesystem::path(project.Folder()) / "Panorama";
    std::filesystem::create_directories(panoramas);
    // The picture is written only if it is absent, so a file already in the folder is kept. It
    // must be there under the name that PanoramaName gets below, without the extension.
    if (!std::filesystem::exists(panoramas / "Sky.png"))
        zev::SavePngFile(zev::art::PanoramaPicture(), (panoramas / "Sky.png").string());
    form->PanoramaUsed = true;
    form->PanoramaName = "Sky";
    form->PanoramaLoopH = true;
    form->PanoramaAutoScrollH = true;
    form->PanoramaSpeedH = 2;
    form->GeneratorUsed = true;
    form->GeneratorMode = 1;
    form->RoomWidth = 5;
    form->RoomHeight = 3;
    form->UseFloorC = false;
    // One pair of column and row for each slot, in slot order: slot 0 gets column 0 and row 3,
    // slot 3 gets column 4 and row 3.
    const int cells[zev::kSlotCount][2] = {{0, 3}, {1, 4}, {2, 4}, {4, 3}, {0, 5}, {1, 5}, {0, 0}, {2, 2}, {4, 4}};
    for (int i = 0; i < zev::kSlotCount; ++i) {
        form->SlotColumn[size_t(i)] = cells[i][0];
        form->SlotRow[size_t(i)] = cells[i][1];
    }
    return form;
}

std::unique_ptr<QWidget> EDMapEncount(TSampleProject&) {
    NameSampleRecords();
    auto form = std::make_unique<zev::TFormEDMapEncount>();
    form->Troop = 2;
    return form;
}

std::unique_ptr<QWidget> MapShipPos(TSampleProject&) { return std::make_unique<zev::TFormMapShipPos>(); }

} // namespace

ZEV_SCREEN(TFormEDMap, NewMap);
// The same form class has a second screen here, so it is registered directly under a name with a
// suffix of its own.
static const zevscreens::TScreenRegistrar gScreenEDMapBuilder("TFormEDMap-Builder", BuilderMap);
ZEV_SCREEN(TFormEDMapEncount, EDMapEncount);
ZEV_SCREEN(TFormMapShipPos, MapShipPos);
