#include "SelCBAWeapon.h"

namespace zev {

TFormSelCBAWeapon::TFormSelCBAWeapon(QWidget* owner) : TFormSelCBA(owner, PictureMember("TFormSelCBAWeapon")) {}

} // namespace zev
