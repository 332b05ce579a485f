/*
 * Leaves all behaviour to the sheet base, passing it only this picker's PictureMember.
 */
#include "SelCBAStandard.h"

namespace zev {

TFormSelCBAStandard::TFormSelCBAStandard(QWidget* owner)
    : TFormSelCBASheet(owner, PictureMember("TFormSelCBAStandard")) {}

} // namespace zev
