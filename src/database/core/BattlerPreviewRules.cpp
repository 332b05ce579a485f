/*
 * Turns preview counters into frame offsets, poses, timer intervals and layer lists, and fills a
 * sheet with one row of a battler or weapon picture. The timing functions work on their arguments
 * alone. The two loaders look up an entry of the animation set, get the row's top from StripOrigin
 * and the path from LocateMaterialFile, then load; a failed lookup leaves the cleared sheet.
 */
#include "database/core/BattlerPreviewRules.h"

#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/ND_Animation2.h"
#include "ZEV_RT/RuntimeData.h"

namespace zev {

// Adding 4 before the second remainder keeps a negative counter inside the array: -1 becomes 3,
// the last cell.
int CellX(int counter, const TCellSequence& sequence) { return sequence[static_cast<size_t>((counter % 4 + 4) % 4)]; }

bool PoseAtSpeed(int pose) {
    return pose == TNoxAnimation2Item::poseRightAttack || pose == TNoxAnimation2Item::poseLeftAttack;
}

// Tick 40 shows pose 2, and tick 512 wraps back to pose 0.
int PoseAt(int tick) { return (tick / 16 % kBattlerPoses + kBattlerPoses) % kBattlerPoses; }

int SpeedInterval(int speed) {
    switch (speed) {
    case 8: return 80;
    case 14: return 140;
    default: return 200;
    }
}

std::vector<TWeaponLayer> WeaponLayers(int mode, int k) {
    if (k == 3) return {};
    switch (mode) {
    case wpLeftHand: return {wlLeftPose, wlWeapon};
    case wpRightHand:
    case wpBothHands: return {wlWeapon, wlRightPose};
    default: return {wlWeapon};
    }
}

std::optional<int> StripOrigin(int row, int height) {
    if (row < 0 || row > 7) return std::nullopt;
    return row * height;
}

void LoadPoseStrip(TCindralSheet& sheet, const TNoxAnimation2Item* set, int poseIndex) {
    constexpr int kStripWidth = 144, kStripHeight = 48;
    sheet.AutoSize = false;
    sheet.SetSize(kStripWidth, kStripHeight);
    // Sized and cleared before the first check, so that the early returns below leave a blank
    // strip and not the previous pose.
    sheet.Clear();
    if (!set || poseIndex < 0) return;
    const TNoxBattleMyCharacterItem* pose = set->Poses.Items(poseIndex);
    if (!pose) return;
    const std::optional<int> top = StripOrigin(pose->Row, kStripHeight);
    if (!top) return;
    // Only a material found on disk is opened, never a bare name from the file.
    const std::string file = LocateMaterialFile(pose->PictureName, "BattleCharSet", kPictureExtensions);
    if (file.empty()) return;
    sheet.LoadFromFileAt(file, {0, *top}, false);
}

void LoadWeaponStrip(TCindralSheet& sheet, const TNoxAnimation2Item* set, int weaponIndex) {
    constexpr int kStripWidth = 192, kStripHeight = 64;
    sheet.AutoSize = false;
    sheet.SetSize(kStripWidth, kStripHeight);
    sheet.Clear();
    if (!set || weaponIndex < 0) return;
    const TNoxCBAWeaponItem* weapon = set->Weapons.Items(weaponIndex);
    if (!weapon) return;
    const std::optional<int> top = StripOrigin(weapon->Row, kStripHeight);
    if (!top) return;
    const std::string file = LocateMaterialFile(weapon->PictureName, "BattleWeapon", kPictureExtensions);
    if (file.empty()) return;
    sheet.LoadFromFileAt(file, {0, *top}, false);
}

} // namespace zev
