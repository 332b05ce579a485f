#include "editor/SelFind.h"

#include "ZEV_RT/DataBaseObj.h"

namespace zev {

int32_t gLastFindVariable = 1;
int32_t gLastFindSwitch = 1;

// The variable picker's menu neither selects the entry under it nor looks at the
// clipboard; its Paste and Delete redraw the entry's line. The switch picker's menu
// does both, and its Paste and Delete leave the line as it was.
TFormSelFindVariable::TFormSelFindVariable(QWidget* owner)
    : TTablePicker<TNoxVariable>(owner, DBVariable(),
                                 {"寻找变量", "变量", /*Editable*/ false, /*MenuSelectsEntry*/ false,
                                  /*RefreshAfterEdit*/ true}) {
    SelectedId = gLastFindVariable;
}

void TFormSelFindVariable::ButtonOkClick() { gLastFindVariable = SelectedId; }

TFormSelFindSwitch::TFormSelFindSwitch(QWidget* owner)
    : TTablePicker<TNoxSwitch>(owner, DBSwitch(),
                               {"寻找开关", "开关", /*Editable*/ false, /*MenuSelectsEntry*/ true,
                                /*RefreshAfterEdit*/ false}) {
    SelectedId = gLastFindSwitch;
}

void TFormSelFindSwitch::ButtonOkClick() { gLastFindSwitch = SelectedId; }

} // namespace zev
