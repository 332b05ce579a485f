#pragma once
// "角色战斗图": a sprite sheet of folder BattleCharSet and its animation row (cells of
// 48 x 48). The caller sets FileName and Row, runs the picker modally and reads
// both after OK.
#include "SelCBASheet.h"

namespace zev {

class TFormSelCBAStandard : public TFormSelCBASheet {
    Q_OBJECT
public:
    explicit TFormSelCBAStandard(QWidget* owner = nullptr);
};

} // namespace zev
