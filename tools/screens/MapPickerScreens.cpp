// The panorama, backdrop, picture and chip pickers on the sample project's pictures
// and chip set.
#include "ScreenRegistry.h"

#include "ZEV_RT/DataBaseObj.h"
#include "editor/SelMap.h"
#include "editor/SelPicture.h"

using zev::TFormSelBackdrop;
using zev::TFormSelMap;
using zev::TFormSelPanorama;
using zev::TFormSelPicture;
using zevscreens::TSampleProject;

namespace {

std::unique_ptr<QWidget> SelPanorama(TSampleProject& project) {
    auto form = std::make_unique<TFormSelPanorama>();
    form->PictureName = project.Map().PanoramaName;
    return form;
}

std::unique_ptr<QWidget> SelBackdrop(TSampleProject& project) {
    auto form = std::make_unique<TFormSelBackdrop>();
    // FileName() returns a reference that is assigned through. The tree must have an entry with id
    // 1, as the result of Find is dereferenced at once.
    form->FileName() = project.Tree().Find(1)->BackdropName;
    return form;
}

std::unique_ptr<QWidget> SelPicture(TSampleProject&) {
    auto form = std::make_unique<TFormSelPicture>();
    // The name has no folder or extension, and it is fixed here instead of being read from the
    // project as in the two pickers above.
    form->PictureName = "emblem";
    return form;
}

std::unique_ptr<QWidget> SelMap(TSampleProject& project) {
    auto form = std::make_unique<TFormSelMap>();
    // The map stores only the id of its chip set, so the record is looked up in the database by
    // that id.
    form->ChipSet = zev::DBChipSet().Find(project.Map().ChipSet);
    form->Slot = 0;
    return form;
}

} // namespace

ZEV_SCREEN(TFormSelPanorama, SelPanorama);
ZEV_SCREEN(TFormSelBackdrop, SelBackdrop);
ZEV_SCREEN(TFormSelPicture, SelPicture);
ZEV_SCREEN(TFormSelMap, SelMap);
