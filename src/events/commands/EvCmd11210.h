#pragma once
// The battle animation shown on the map, with its playing preview. The class is
// visible so that the preview's clock can be set (tests, screens, benchmarks).
#include "EvCmdBattleAnimation.h"

namespace zev {

class TFormEvCmd11210 final : public TFormEvCmdBattleAnimation {
    Q_OBJECT
public:
    explicit TFormEvCmd11210(QWidget* owner);
};

} // namespace zev
