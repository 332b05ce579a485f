#pragma once
// The table-size dialog of the database pages: the new number of entries of a
// table, 1..5000. A smaller number asks before the entries above it go.
#include "controls/NoxBase.h"

namespace zev {

class TDialEdit;

class TFormDataMaxChange : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormDataMaxChange(QWidget* owner = nullptr);

    // The entry count: set before the run (then UpdateControls), the new count after OK.
    int Count = 0;

    void UpdateControls();
    // A value below the count asks "是否确定删除减少的部分数据？"; No keeps the dialog open.
    void ButtonOkClick();

    TDialEdit* DialEdit1 = nullptr;
};

} // namespace zev
