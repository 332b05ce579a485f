#pragma once
// The battler previews' timing: which 48-pixel frame of a pose strip a counter shows,
// which pose the cycling preview is at, the speed timer's interval, and the draw order
// of the weapon previews.
#include <array>
#include <optional>
#include <vector>

namespace zev {

class TCindralSheet;
class TNoxAnimation2Item;

using TCellSequence = std::array<int, 4>;
// The strip x of the frame for counter mod 4: stepping (actor, class and condition
// pages) and holding the last frame (battler animation pages).
inline constexpr TCellSequence kCellsStep{48, 0, 48, 96};
inline constexpr TCellSequence kCellsHold{0, 48, 96, 96};
int CellX(int counter, const TCellSequence& sequence);
// Whether a pose's frames step with the set's speed counter: the right- and left-hand
// attacks do; every other pose steps with the 200 ms counter.
bool PoseAtSpeed(int pose);

// The cycling battler preview: pose (tick div 16) mod 32; a pose without a picture
// restarts the cycle, so the tick becomes 0 and pose 0 shows.
inline constexpr int kBattlerPoses = 32;
int PoseAt(int tick);
template <typename HasPicture>
int CyclePose(int& tick, HasPicture hasPicture) {
    const int pose = PoseAt(tick);
    if (hasPicture(pose)) return pose;
    tick = 0;
    return 0;
}

// The speed timer's interval in milliseconds: 8 fast, 14 normal, anything else slow.
int SpeedInterval(int speed);

// The weapon previews' modes and what each draws, bottom layer first.
enum TWeaponPreviewMode { wpRightHand = 0, wpLeftHand, wpBothHands, wpNoActor };
enum TWeaponLayer { wlLeftPose, wlWeapon, wlRightPose };
// Frame k = 3 draws nothing (the previews keep the third frame one tick longer).
std::vector<TWeaponLayer> WeaponLayers(int mode, int k);

// The top of a picture row of the given height; none for a row outside 0..7.
std::optional<int> StripOrigin(int row, int height);

// Loads the 144 x 48 strip of a pose (its picture in "BattleCharSet", its row) into the
// sheet; the sheet stays empty for a missing set, pose, picture or row, and nothing
// raises.
void LoadPoseStrip(TCindralSheet& sheet, const TNoxAnimation2Item* set, int poseIndex);
// Loads the 192 x 64 strip of a weapon graphic (its picture in "BattleWeapon", its row
// of 64 pixels) the same way: empty for a missing set, weapon, picture or row.
void LoadWeaponStrip(TCindralSheet& sheet, const TNoxAnimation2Item* set, int weaponIndex);

} // namespace zev
