/*
 * Gives the sheet base this picker's PictureMember and adds no behaviour.
 */
#include "SelCBAWeapon.h"

namespace zev {

TFormSelCBAWeapon::TFormSelCBAWeapon(QWidget* owner) : TFormSelCBASheet(owner, PictureMember("TFormSelCBAWeapon")) {}

} // namespace zev
