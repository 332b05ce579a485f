#pragma once
// The weapon dialog's attack preview without drawing: where a thrown weapon flies, which
// cells the pictures show, and the attack cycle (waiting, restarting, attacking) that
// each paint of the scene advances. The dialog feeds it the setting, the troop's target
// points and the animation frame, and draws what it answers.
#include "database/core/TroopLayout.h"

#include "ZEV_RT/CindralSheet.h"

#include <vector>

namespace zev {

// Where the thrower stands: every flight starts here.
inline constexpr TPoint kFlightStart{240, 120};

// The flight position at progress n of duration d towards (a, b): path 1 the boomerang
// (out over the top half of an ellipse, back along the bottom), every other path the
// straight throw. A duration of 0 or below answers the target.
TPoint FlightPosition(int path, int n, int d, int a, int b);

// The flight duration in attack-counter units by speed (fast, normal, slow); a speed the
// combo does not know flies fast.
int FlightDuration(int speed);

// The flying picture's cell at progress counter of duration d: the three cells run twice
// per flight.
int FlyingCell(int counter, int duration);
// The flying picture preview's cell, phases 1, 0, 1, 2 of 200 ms each.
int FlyingPictureCell(int counter);
// The weapon picture preview's cell, 200 ms each.
int WeaponPictureCell(int counter);

// The item's "attack all" option that a thrown weapon's target mode implies: the centre
// of the troop and the whole troop at once attack all, one enemy and one after another
// do not.
bool AttackAllFromTarget(int target);

// The target points of a troop's members in drawing order: each member's centre, half
// its picture above the bottom edge it stands on (kept in h..230, the whole height
// standing on it).
std::vector<TPoint> FlightTargets(const TTroopScene& scene);

enum class TWeaponPreviewPhase { Waiting, Restarting, Attacking };

// What one paint of the scene sees.
struct TWeaponPreviewInputs {
    int Kind = 0;    // 0 weapon picture, 1 battle animation; others count as 0
    int Attacks = 0; // hits minus 1; below 0 counts as one hit
    bool Flying = false;
    int FlyingTarget = 0;        // 0 one, 1 the centre, 2 all at once, 3 one after another; others count as 0
    int Path = 0;                // 0 straight, 1 boomerang; others count as 0
    int Duration = 40;           // FlightDuration of the setting
    std::vector<TPoint> Targets; // the members' target points in drawing order
    int AnimationFrames = 0;     // frames of the setting's animation (kind 1)
    int PoseFrames = 0;          // frames of the actor's attack pose when it is an animation
    int Frame = 0;               // the animation frame the clock shows now
};

// What one paint draws and does.
struct TWeaponPreviewStep {
    std::vector<TPoint> Flights; // centres of the flying picture
    int FlyingCell = 0;
    bool RestartClock = false; // the animation starts again from frame 0 now
};

class TWeaponPreviewState {
public:
    TWeaponPreviewPhase Phase = TWeaponPreviewPhase::Waiting;
    int AttackCounter = 0;
    int PoseCell = 0;
    int HitCounter = 0;
    int TargetIndex = 0;
    bool FlightStarted = false;

    // A changed setting: back to waiting from the start (the target stays).
    void Reset();
    // The 20 ms timer: the attack runs two units a tick.
    void Tick() { AttackCounter += 2; }
    // One paint of the scene.
    TWeaponPreviewStep Step(const TWeaponPreviewInputs& in);

private:
    bool FlightDone(const TWeaponPreviewInputs& in, TWeaponPreviewStep& out) const;
};

} // namespace zev
