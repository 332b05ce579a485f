/*
 * Previews each weapon picture together with the attack poses of the set. PageShown loads the two
 * pose strips that the slots share and restores the remembered mode, while LoadSlot loads the
 * weapon strip of one slot. DrawSlot then takes a step from the owner's Counter2 and stacks weapon
 * and poses in the layers that WeaponLayers gives for the mode and step.
 */
#include "database/battlers/EDCBAWeapon.h"

#include "database/core/BattlerPreviewRules.h"

#include "controls/FormBuilder.h"
#include "events/pickers/SelCBAWeapon.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Animation2.h"
#include "ZEV_RT/RuntimeData.h"

#include <QComboBox>

namespace zev {

namespace {

constexpr int kCell = 64, kPoseCell = 48;
// Centres the pose in the weapon cell: (64 - 48) / 2 = 8.
constexpr int kPoseLeft = 8, kPoseTop = 8;

TNoxCBAWeaponItem* WeaponOf(const TNoxAnimation2Item* set, int entry) {
    return set ? set->Weapons.Items(entry) : nullptr;
}

} // namespace

TFormEDCBAWeapon::TFormEDCBAWeapon(QWidget* owner)
    : TFormEDCBASlots(owner, {"1~8\n9~16\n17~24\n25~32", kCell, &DataBaseMemory().CbaWeaponTab}) {
    using F = TFormEDCBAWeapon;
    BuildForm<F>(*this, {"", width(), height()},
                 {{TKind::ComboBox, Stored("ComboBox1", &F::ComboBox1),
                   "右手攻击\n左手攻击\n双手攻击(双手装备)\n不显示角色", 404, 0, 180, 20, 0, &F::ComboBox1Change}});
    for (TCindralSheet* strip : {&RightPose, &LeftPose}) strip->Transparent = true;
    for (auto& strip : Strips) strip.Transparent = true;
}

void TFormEDCBAWeapon::PageShown() {
    // DrawSlot reads both pose strips and the combo box, so they are brought up to date before the
    // base class shows the page.
    const TNoxAnimation2Item* set = Set();
    LoadPoseStrip(RightPose, set, TNoxAnimation2Item::poseRightAttack);
    LoadPoseStrip(LeftPose, set, TNoxAnimation2Item::poseLeftAttack);
    {
        const TUpdating updating(*this);
        const int mode = DataBaseMemory().CbaWeaponMode;
        // A remembered mode outside the list, such as -1 from an empty selection, falls back to
        // the first one.
        ComboBox1->setCurrentIndex(mode >= 0 && mode < ComboBox1->count() ? mode : 0);
    }
    TFormEDCBASlots::PageShown();
}

void TFormEDCBAWeapon::ComboBox1Change() {
    DataBaseMemory().CbaWeaponMode = ComboBox1->currentIndex();
    Repaint();
}

std::string TFormEDCBAWeapon::NameOf(int entry) const {
    const TNoxCBAWeaponItem* weapon = WeaponOf(Set(), entry);
    return weapon ? weapon->Name : std::string();
}

void TFormEDCBAWeapon::SetName(int entry, const std::string& name) {
    if (TNoxCBAWeaponItem* weapon = WeaponOf(Set(), entry)) weapon->Name = name;
}

bool TFormEDCBAWeapon::NameEditable(int entry) const { return HasEntry(entry); }

bool TFormEDCBAWeapon::HasEntry(int entry) const { return WeaponOf(Set(), entry) != nullptr; }

void TFormEDCBAWeapon::LoadSlot(int slot) {
    LoadWeaponStrip(Strips[size_t(slot)], Set(), EntryOf(slot));
    Strips[size_t(slot)].Transparent = true;
}

void TFormEDCBAWeapon::DrawSlot(int slot, TCindralBoard& board) {
    const int k = Owner() ? Owner()->Counter2 % 4 : 0;
    // The fourth step keeps the third frame on show.
    if (k == 3) return;
    TCindralSheet& weapon = Strips[size_t(slot)];
    // Wipes the previous step with the weapon strip's first colour before the layers go on.
    board.Fill(weapon.ColorTable[0]);
    // Layers are drawn in the order returned, later ones on top. Step 2 cuts the weapon at x = 128
    // and the poses at x = 96.
    for (const TWeaponLayer layer : WeaponLayers(ComboBox1->currentIndex(), k)) {
        switch (layer) {
        case wlLeftPose:
            board.DrawSheet(kPoseLeft, kPoseTop, Bounds(kPoseCell * k, 0, kPoseCell, kPoseCell), LeftPose);
            break;
        case wlWeapon: board.DrawSheet(0, 0, Bounds(kCell * k, 0, kCell, kCell), weapon); break;
        case wlRightPose:
            board.DrawSheet(kPoseLeft, kPoseTop, Bounds(kPoseCell * k, 0, kPoseCell, kPoseCell), RightPose);
            break;
        }
    }
}

bool TFormEDCBAWeapon::Pick(int entry) { return PickPictureRow<TFormSelCBAWeapon>(WeaponOf(Set(), entry)); }

} // namespace zev
