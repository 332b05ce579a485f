#pragma once
// The switch picker: chooses a switch, renames switches and changes their number.
// Callers run it through RunTablePicker<TFormSelSwitch>.
#include "ZEV_RT/ND_Switch.h"
#include "controls/TablePicker.h"

namespace zev {

class TFormSelSwitch : public TTablePicker<TNoxSwitch> {
    Q_OBJECT
public:
    explicit TFormSelSwitch(QWidget* owner = nullptr);
};

} // namespace zev
