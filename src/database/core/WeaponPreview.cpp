/*
 * Computes the weapon preview's flights and picture cells and drives its attack cycle. Ticks
 * advance AttackCounter, and each paint calls Step, which reads the counter, moves the phase on
 * and returns what to draw. While a thrown weapon is in the air, Step asks FlightDone for the
 * flight positions and whether the flight is over. The targets come from FlightTargets in drawing
 * order, and TargetIndex points into that list.
 */
#include "database/core/WeaponPreview.h"

#include "database/core/BattleScene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zev {

TPoint FlightPosition(int path, int n, int d, int a, int b) {
    if (d <= 0) return {a, b};
    const int x0 = kFlightStart.X, y0 = kFlightStart.Y;
    // Multiplying before dividing keeps the precision: towards (40, 60) at n 10 of d 40 this gives
    // (190, 105).
    if (path != 1) return {(a - x0) * n / d + x0, (b - y0) * n / d + y0};
    const auto angle = static_cast<uint8_t>(n * 255 / d);
    // The ellipse is centred midway between thrower and target, with half the distance as
    // horizontal radius and half of that as vertical. For target (40, 120) the centre is (140,
    // 120) and the radii are 100 and 50.
    const double r = std::hypot(a - x0, b - y0) / 2;
    const int cx = (a + x0) / 2, cy = (b + y0) / 2;
    const int dx = static_cast<int>(FastCos(angle) * r);
    return {a < x0 ? cx + dx : cx - dx, cy - static_cast<int>(FastSin(angle) * r / 2)};
}

int FlightDuration(int speed) {
    // The counter gains 2 every 20 ms, so 40, 80 and 120 units last 400, 800 and 1200 ms.
    switch (speed) {
    case 1: return 80;
    case 2: return 120;
    default: return 40;
    }
}

int FlyingCell(int counter, int duration) { return duration > 0 ? counter * 6 / duration % 3 : 0; }

int FlyingPictureCell(int counter) {
    static constexpr int kPhases[] = {1, 0, 1, 2};
    // Adding 4 before the second remainder keeps the index in 0..3 for a negative counter too.
    return kPhases[(counter / 10 % 4 + 4) % 4];
}

int WeaponPictureCell(int counter) { return counter / 10 % 3; }

bool AttackAllFromTarget(int target) { return target == 1 || target == 2; }

std::vector<TPoint> FlightTargets(const TTroopScene& scene) {
    std::vector<TPoint> targets;
    for (int index : SortTroopMembers(scene)) {
        const TMemberSize size = scene.SizeOf(index);
        const TMemberRect rect = PlaceTroopMember(scene, index, MemberSpan(TMemberSpan::FullHeight, size.Height)).Rect;
        targets.push_back(
            {static_cast<int>(rect.Left + size.Width / 2), static_cast<int>(rect.Bottom - size.Height / 2)});
    }
    return targets;
}

// HitCounter is left alone because the Restarting phase clears it before the next attack.
void TWeaponPreviewState::Reset() {
    Phase = TWeaponPreviewPhase::Waiting;
    AttackCounter = 0;
    PoseCell = 0;
    FlightStarted = false;
}

bool TWeaponPreviewState::FlightDone(const TWeaponPreviewInputs& in, TWeaponPreviewStep& out) const {
    const auto& targets = in.Targets;
    if (targets.empty()) return true;
    out.FlyingCell = FlyingCell(AttackCounter, in.Duration);
    if (AttackCounter > in.Duration - 1) return true;
    const int path = in.Path == 1 ? 1 : 0;
    auto fly = [&](TPoint to) { out.Flights.push_back(FlightPosition(path, AttackCounter, in.Duration, to.X, to.Y)); };
    switch (in.FlyingTarget) {
    case 1: {
        long long sumX = 0, sumY = 0;
        for (const auto& p : targets) {
            sumX += p.X;
            sumY += p.Y;
        }
        const auto count = static_cast<long long>(targets.size());
        fly({static_cast<int>(sumX / count), static_cast<int>(sumY / count)});
        break;
    }
    case 2:
        for (const auto& p : targets) fly(p);
        break;
    // Relies on Step having brought TargetIndex into range first.
    default: fly(targets[static_cast<size_t>(TargetIndex)]); break;
    }
    return false;
}

TWeaponPreviewStep TWeaponPreviewState::Step(const TWeaponPreviewInputs& in) {
    TWeaponPreviewStep out;
    const int members = static_cast<int>(in.Targets.size());
    // A troop changed under the preview (or emptied) never points past its members.
    if (TargetIndex < 0 || TargetIndex >= members) TargetIndex = 0;
    const int target = in.FlyingTarget >= 0 && in.FlyingTarget <= 3 ? in.FlyingTarget : 0;
    auto nextTarget = [&] { TargetIndex = members > 0 ? (TargetIndex + 1) % members : 0; };
    switch (Phase) {
    case TWeaponPreviewPhase::Waiting:
        // The counter first exceeds 120 at 122, after 61 ticks or about 1.2 seconds.
        if (AttackCounter > 120) {
            AttackCounter = 0;
            Phase = TWeaponPreviewPhase::Restarting;
        }
        return out;
    case TWeaponPreviewPhase::Restarting:
        // Cleared again because ticks may have arrived since the paint that left Waiting.
        AttackCounter = 0;
        HitCounter = 0;
        out.RestartClock = true;
        Phase = TWeaponPreviewPhase::Attacking;
        return out;
    case TWeaponPreviewPhase::Attacking: break;
    }
    int hits = std::max(in.Attacks, 0) + 1;
    if (AttackCounter == 2) FlightStarted = true;
    PoseCell = std::min(AttackCounter / 20, 2);
    bool done;
    if (in.Kind == 1) done = in.Frame >= in.AnimationFrames - 1;
    else if (in.PoseFrames > 0) done = AttackCounter >= 60 && in.Frame >= in.PoseFrames - 1;
    else done = AttackCounter > 59;
    if (in.Flying && members > 0 && FlightStarted) {
        // One after another, every member takes every hit: two hits on three members make six
        // flights, with the target moving on after each. In the other modes it moves once, after
        // the last hit.
        if (target == 3) hits *= members;
        const bool flown = FlightDone(in, out);
        // A slow flight of 120 units outlasts the 60 of the pose, so the hit ends when both are
        // over.
        done = done && flown;
    }
    if (!done) return out;
    FlightStarted = false;
    AttackCounter = 0;
    PoseCell = 0;
    if (target == 3) nextTarget();
    if (++HitCounter < hits) return out;
    if (target != 3) nextTarget();
    Phase = TWeaponPreviewPhase::Waiting;
    return out;
}

} // namespace zev
