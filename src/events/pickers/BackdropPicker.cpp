/*
 * Runs the backdrop picker modally as a local object, so every way out releases it, and writes the
 * name back only after OK.
 */
#include "BackdropPicker.h"

#include "controls/Placement.h"
#include "editor/SelPicture.h"

namespace zev {

bool RunBackdropPicker(QWidget& owner, std::string& name, const QString& caption) {
    TFormSelBackdrop picker(&owner);
    CenterPickerOnOwner(picker, owner);
    if (!caption.isEmpty()) picker.setWindowTitle(caption);
    picker.PictureName = name;
    if (picker.ShowModal() != mrOk) return false;
    name = picker.PictureName;
    return true;
}

} // namespace zev
