#pragma once
// "武器" of the battler animation page: the 32 weapon pictures of the set, eight at a
// time, each previewed at 64 x 64 with the set's attack pose in the chosen mode
// ("右手攻击", "左手攻击", "双手攻击(双手装备)", "不显示角色"), stepping at the set's
// speed. The mode is only remembered; it never changes the data.
#include "database/battlers/EDCBA.h"

class QComboBox;

namespace zev {

class TFormEDCBAWeapon : public TFormEDCBASlots {
    Q_OBJECT
public:
    explicit TFormEDCBAWeapon(QWidget* owner = nullptr);

    QComboBox* ComboBox1 = nullptr;
    // The strips of the right- and left-hand attack poses, and each slot's weapon strip.
    TCindralSheet RightPose, LeftPose;
    std::array<TCindralSheet, kSlots> Strips;

    void PageShown() override;
    void ComboBox1Change();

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
