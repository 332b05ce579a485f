#pragma once
// "武器战斗图": a sprite sheet of folder BattleWeapon and its animation row (cells of
// 64 x 64). The caller sets FileName and Row, runs the picker modally and reads
// both after OK.
#include "SelCBASheet.h"

namespace zev {

class TFormSelCBAWeapon : public TFormSelCBASheet {
    Q_OBJECT
public:
    explicit TFormSelCBAWeapon(QWidget* owner = nullptr);
};

} // namespace zev
