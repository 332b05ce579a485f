/*
 * Builds the plain picture picker from its own PictureMember, without overrides.
 */
#include "SelGameOver.h"

namespace zev {

TFormSelGameOver::TFormSelGameOver(QWidget* owner) : TFormSelPictureBase(owner, PictureMember("TFormSelGameOver")) {
    BuildPicker();
}

} // namespace zev
