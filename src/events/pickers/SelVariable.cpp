/*
 * Binds the generic table picker to the variable table; the base does the work.
 */
#include "SelVariable.h"

#include "ZEV_RT/DataBaseObj.h"

namespace zev {

TFormSelVariable::TFormSelVariable(QWidget* owner)
    : TTablePicker<TNoxVariable>(owner, DBVariable(), {"变量", "变量"}) {}

} // namespace zev
