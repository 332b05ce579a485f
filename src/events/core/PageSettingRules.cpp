/*
 * Computes the values behind a page's settings and keeps no state of its own: the caller holds the
 * timer's seconds, the look and the frame counter and passes them in. For the animated preview,
 * PreviewBlockOrigin finds the character's block, PreviewSourceCell the cell inside it for a
 * counter value, and PreviewInterval the time between ticks.
 */
#include "events/core/PageSettingRules.h"

#include <algorithm>

namespace zev {

namespace {
// A page read from a file may hold any pattern, direction or index. Positions are
// computed in 64 bits and kept just outside the block they index, where they still
// select nothing, so no rectangle built from them overflows.
int32_t Bounded(int64_t position, int64_t cell, int64_t block) {
    // Both limits already lie outside the block: pattern 100 would start at 2400 and is held at
    // 72, the block's right edge.
    return static_cast<int32_t>(std::clamp<int64_t>(position, -cell, block));
}
} // namespace

TTimerParts SplitTimer(int32_t seconds) { return {seconds / 60, seconds % 60}; }

int32_t TimerWithMinutes(int32_t seconds, int32_t minutes) {
    // 125 seconds with the minutes set to 3 become 185, the 5 seconds being kept.
    return static_cast<int32_t>(int64_t(minutes) * 60 + seconds % 60);
}

int32_t TimerWithSeconds(int32_t seconds, int32_t newSeconds) {
    // 125 seconds with the seconds set to 30 become 150: the old 5 are taken off before the new
    // ones are added.
    return static_cast<int32_t>(int64_t(seconds) - seconds % 60 + newSeconds);
}

TGraphicLook SwitchGraphicLook(bool oldIsCharSet, bool newIsCharSet, TGraphicLook look) {
    if (!oldIsCharSet && newIsCharSet) {
        // Only layer 0 is moved here, and only layer 1 in the opposite switch; another layer stays
        // as it is.
        if (look.Layer == 0) look.Layer = 1;
        look.Animation = 0;
    } else if (oldIsCharSet && !newIsCharSet) {
        if (look.Layer == 1) look.Layer = 0;
        look.Animation = 0;
    }
    return look;
}

TPreviewCell PreviewSourceCell(int32_t animationType, int32_t pattern, int32_t direction, uint32_t counter) {
    TPreviewCell cell{Bounded(int64_t(pattern) * kCharCellWidth, kCharCellWidth, kCharBlockWidth),
                      Bounded(int64_t(direction) * kCharCellHeight, kCharCellHeight, kCharBlockHeight)};
    // The counter is unsigned, so the remainder is always 0..3, and the steps stay in sequence
    // even when the counter wraps.
    if (animationType == 1 || animationType == 3) cell.X = kWalkStepX[counter % 4];
    if (animationType == 5) cell.Y = int32_t(counter % 4) * kCharCellHeight;
    return cell;
}

int32_t PreviewInterval(int32_t speed, int32_t animationType, int32_t current) {
    static constexpr int32_t kWalk[6] = {266, 200, 166, 133, 116, 100};
    static constexpr int32_t kSpin[6] = {400, 266, 200, 133, 100, 66};
    // Has to come first, since speed - 1 indexes tables of six entries.
    if (speed < 1 || speed > 6) return current;
    return animationType == 5 ? kSpin[speed - 1] : kWalk[speed - 1];
}

uint32_t CounterForAnimationChange(int32_t oldType, int32_t newType, int32_t direction, uint32_t counter) {
    // PreviewSourceCell takes the counter modulo 4 as the direction, so starting at direction 2
    // shows the row at Y 64 first and the character does not jump.
    if (newType == 5 && oldType != 5) return static_cast<uint32_t>(direction);
    return counter;
}

TPreviewCell PreviewBlockOrigin(int32_t index) {
    // Index 5 is column 1 of row 1, which gives the corner (72, 128).
    return {Bounded(int64_t(index % 4) * kCharBlockWidth, kCharBlockWidth, kCharSetWidth),
            Bounded(int64_t(index / 4) * kCharBlockHeight, kCharBlockHeight, kCharSetHeight)};
}

} // namespace zev
