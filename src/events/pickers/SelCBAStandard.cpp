#include "SelCBAStandard.h"

namespace zev {

TFormSelCBAStandard::TFormSelCBAStandard(QWidget* owner) : TFormSelCBA(owner, PictureMember("TFormSelCBAStandard")) {}

} // namespace zev
