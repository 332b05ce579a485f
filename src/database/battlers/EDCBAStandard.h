#pragma once
// "基本" of the battler animation page: the 32 poses of the set, eight at a time. A pose
// shows its picture row (frames 0, 48, 96, 96 by the counter: the attack poses at the
// set's speed, the others every 200 ms) or, for a battle-animation pose, that animation
// on its own 33 ms clock with frame 0 left black. Names of the twelve standard poses are
// read-only; "设定" picks a picture and its row.
#include "database/battlers/EDCBA.h"

#include "events/core/AnimationPreview.h"

namespace zev {

class TFormEDCBAStandard : public TFormEDCBASlots {
    Q_OBJECT
public:
    explicit TFormEDCBAStandard(QWidget* owner = nullptr);
    ~TFormEDCBAStandard() override;

    QTimer* AnimationTimer = nullptr; // 33 ms
    // The slots' pose strips and animation previews.
    std::array<TCindralSheet, kSlots> Strips;
    std::array<std::unique_ptr<TBattleAnimationPreview>, kSlots> Previews;

    // Steps the clocks of the battle-animation poses and repaints them.
    void AnimationTimerTimer();

protected:
    std::string NameOf(int entry) const override;
    void SetName(int entry, const std::string& name) override;
    bool NameEditable(int entry) const override;
    bool HasEntry(int entry) const override;
    void LoadSlot(int slot) override;
    void DrawSlot(int slot, TCindralBoard& board) override;
    bool Pick(int entry) override;
};

} // namespace zev
