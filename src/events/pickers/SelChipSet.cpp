/*
 * Builds the plain picture picker from its own PictureMember, overriding nothing.
 */
#include "SelChipSet.h"

namespace zev {

TFormSelChipSet::TFormSelChipSet(QWidget* owner) : TFormSelPictureBase(owner, PictureMember("TFormSelChipSet")) {
    BuildPicker();
}

} // namespace zev
