/*
 * Passes the base class this picker's picture settings, then builds the controls.
 */
#include "SelAccessory.h"

namespace zev {

TFormSelAccessory::TFormSelAccessory(QWidget* owner) : TFormSelPictureBase(owner, PictureMember("TFormSelAccessory")) {
    BuildPicker();
}

} // namespace zev
