// The area dialog, the rectangle dialog and the shift dialog on the sample
// project's map.
#include "ScreenRegistry.h"

#include "editor/DataModule1.h"
#include "editor/EDArea.h"
#include "editor/MapSetArea.h"
#include "editor/MapShift.h"

#include "ZEV_RT/DataBaseObj.h"
#include "platform/qt/QtText.h"

using zevscreens::TSampleProject;

namespace {

// The encounters show troop names: the first two troops get names when the sample
// database has none for them.
void NameFirstTroops() {
    zev::TNoxMonGroup& troops = zev::DBMonGroup();
    if (troops.Count() < 2) troops.Reset(2);
    const char* names[2] = {"史莱姆三只", "蝙蝠群"};
    for (int i = 0; i < 2; ++i)
        if (troops[i].Name.empty()) troops[i].Name = zev::ToCp936(zev::Utf8(names[i]));
}

std::unique_ptr<QWidget> EDArea(TSampleProject& project) {
    NameFirstTroops();
    auto form = std::make_unique<zev::TFormEDArea>();
    form->IsNew = false;
    form->AreaId = 2;
    form->MapTree = &project.Tree();
    form->Map = &project.Map();
    form->AreaName = "AREA0002";
    form->AreaRect = {4, 3, 12, 9};
    form->Encounters.Append().Troop = 1;
    form->Encounters.Append().Troop = 2;
    return form;
}

std::unique_ptr<QWidget> MapSetArea(TSampleProject& project) {
    // The zoom buttons take their pictures from the data module's list while it lives.
    auto* images = new zev::TDataModule1;
    auto form = std::make_unique<zev::TFormMapSetArea>();
    QObject::connect(form.get(), &QObject::destroyed, [images] { delete images; });
    form->MapTree = &project.Tree();
    form->Map = &project.Map();
    form->AreaRect = {4, 3, 12, 9};
    return form;
}

std::unique_ptr<QWidget> MapShift(TSampleProject& project) {
    auto form = std::make_unique<zev::TFormMapShift>();
    form->MapWidth = project.Map().Width;
    form->MapHeight = project.Map().Height;
    return form;
}

} // namespace

ZEV_SCREEN(TFormEDArea, EDArea);
ZEV_SCREEN(TFormMapSetArea, MapSetArea);
ZEV_SCREEN(TFormMapShift, MapShift);
