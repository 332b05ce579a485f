#pragma once
// The battle-animation command of battle events, with its playing preview. The class
// is visible so that the preview's clock can be set (tests, screens).
#include "EvCmdBattleAnimation.h"

namespace zev {

class TFormEvCmd13260 final : public TFormEvCmdBattleAnimation {
    Q_OBJECT
public:
    explicit TFormEvCmd13260(QWidget* owner);

protected:
    void AfterLoad() override;
    void AfterWrite(TNoxEventScriptLine& line) override;
};

} // namespace zev
