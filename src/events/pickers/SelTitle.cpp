/*
 * The constructor only builds the picker; all behaviour comes from the picture base.
 */
#include "SelTitle.h"

namespace zev {

TFormSelTitle::TFormSelTitle(QWidget* owner) : TFormSelPictureBase(owner, PictureMember("TFormSelTitle")) {
    BuildPicker();
}

} // namespace zev
