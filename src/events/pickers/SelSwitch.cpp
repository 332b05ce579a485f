/*
 * Binds the generic table picker to the switch table DBSwitch().
 */
#include "SelSwitch.h"

#include "ZEV_RT/DataBaseObj.h"

namespace zev {

TFormSelSwitch::TFormSelSwitch(QWidget* owner) : TTablePicker<TNoxSwitch>(owner, DBSwitch(), {"开关", "开关"}) {}

} // namespace zev
