// The table-size and multi-copy dialogs of the database pages.
#include "ScreenRegistry.h"

#include "controls/DataMaxChg.h"
#include "controls/DataMultiCopy.h"

using zev::TFormDataMaxChange;
using zev::TFormDataMultiCopy;
using zevscreens::TSampleProject;

namespace {

std::unique_ptr<QWidget> MaxChange(TSampleProject& project) {
    auto form = std::make_unique<TFormDataMaxChange>();
    // The dialog starts from the real size of the sample item table, and UpdateControls then
    // brings its controls in line with that number.
    form->Count = project.DataBase().Item.Count();
    form->UpdateControls();
    return form;
}

std::unique_ptr<QWidget> MultiCopy(TSampleProject&) {
    auto form = std::make_unique<TFormDataMultiCopy>();
    // Both fields take 7, so the dialog shows a count that equals its maximum.
    form->MaxCount = form->Count = 7;
    form->UpdateControls();
    return form;
}

} // namespace

ZEV_SCREEN(TFormDataMaxChange, MaxChange);
ZEV_SCREEN(TFormDataMultiCopy, MultiCopy);
