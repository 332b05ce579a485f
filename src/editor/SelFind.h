#pragma once
// The two pickers of the search window: they choose the variable or the switch to
// search for, start at the id last confirmed in them and never change the table
// (names typed, pasted or deleted in them are dropped when they close).
#include "ZEV_RT/ND_Switch.h"
#include "ZEV_RT/ND_Variable.h"
#include "controls/TablePicker.h"

#include <cstdint>

namespace zev {

// The ids last confirmed in the find pickers, for the editor's whole run (1 at start).
extern int32_t gLastFindVariable;
extern int32_t gLastFindSwitch;

class TFormSelFindVariable : public TTablePicker<TNoxVariable> {
    Q_OBJECT
public:
    explicit TFormSelFindVariable(QWidget* owner = nullptr);
    // OK keeps the chosen id in gLastFindVariable.
    void ButtonOkClick() override;
};

class TFormSelFindSwitch : public TTablePicker<TNoxSwitch> {
    Q_OBJECT
public:
    explicit TFormSelFindSwitch(QWidget* owner = nullptr);
    // OK keeps the chosen id in gLastFindSwitch.
    void ButtonOkClick() override;
};

} // namespace zev
