#pragma once
// The variable picker: chooses a variable, renames variables and changes their number.
// Callers run it through RunTablePicker<TFormSelVariable>.
#include "ZEV_RT/ND_Variable.h"
#include "controls/TablePicker.h"

namespace zev {

class TFormSelVariable : public TTablePicker<TNoxVariable> {
    Q_OBJECT
public:
    explicit TFormSelVariable(QWidget* owner = nullptr);
};

} // namespace zev
