#include "database/core/BattlerPreviewRules.h"

namespace zev {

int CellX(int counter, const TCellSequence& sequence) { return sequence[static_cast<size_t>((counter % 4 + 4) % 4)]; }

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

} // namespace zev
