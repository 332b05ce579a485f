// The materials manager on the sample project's picture folder, and its
// transparent-colour dialog on a sample picture at zoom 2.
#include "ScreenRegistry.h"

#include "ZEV_RT/CindralSheet.h"
#include "controls/IconListBox.h"
#include "editor/MaterialBase.h"
#include "editor/MaterialBase2.h"

#include <memory>

using namespace zev;
using zevscreens::TSampleProject;

namespace {

int FolderIndex(const char* name) {
    for (int i = 0; i < kMaterialFolderCount; ++i)
        if (std::string(name) == kMaterialFolders[size_t(i)].Name) return i;
    return 0;
}

std::unique_ptr<QWidget> MaterialBase(TSampleProject&) {
    gKeptFolderIndex = FolderIndex("Picture");
    auto form = std::make_unique<TFormMaterialBase>();
    form->show(); // lists the folder
    form->IconListBox2->setCurrentRow(0);
    form->UpdateButtons();
    return form;
}

// The dialog with the picture it shows.
class TColourDialogScreen : public TFormMaterialBase2 {
public:
    TBitmap Picture;
};

std::unique_ptr<QWidget> MaterialBase2(TSampleProject& project) {
    auto form = std::make_unique<TColourDialogScreen>();
    LoadGraphicFile(form->Picture, project.Folder() + "Picture/window.png");
    form->Source = &form->Picture;
    form->show();
    form->ButtonZoomInClick();
    return form;
}

} // namespace

ZEV_SCREEN(TFormMaterialBase, MaterialBase);
ZEV_SCREEN(TFormMaterialBase2, MaterialBase2);
