#pragma once
// Where characters and faces lie in their sets. A character set is 288 x 256
// pixels holding 4 x 2 characters of 72 x 128; each character has 3 step
// patterns (columns of 24 pixels: left, middle, right) by 4 facings (rows of
// 32 pixels: up, right, down, left). A face set is 192 x 192 pixels holding
// 4 x 4 faces of 48 x 48. Index i lies at column i mod 4, row i div 4.
#include "ZEV_RT/CindralSheet.h"

#include <algorithm>
#include <cstdint>

namespace zev {

inline constexpr int kCharSetWidth = 288, kCharSetHeight = 256;
inline constexpr int kCharBlockWidth = 72, kCharBlockHeight = 128;
inline constexpr int kCharCellWidth = 24, kCharCellHeight = 32;
inline constexpr int kFaceSetSize = 192, kFaceSize = 48;
// The x of the step pattern a walking character shows at each of four ticks: middle,
// left, middle, right.
inline constexpr int32_t kWalkStepX[4] = {24, 0, 24, 48};

// The top-left corner of character Index's 72 x 128 block in its set.
constexpr TPoint CharBlockOrigin(int index) { return {index % 4 * kCharBlockWidth, index / 4 * kCharBlockHeight}; }
// The 24 x 32 cell of a facing and a step pattern within a block whose corner is Origin.
constexpr TRect CharCellRect(TPoint origin, int direction, int pattern) {
    const int left = origin.X + pattern * kCharCellWidth, top = origin.Y + direction * kCharCellHeight;
    return {left, top, left + kCharCellWidth, top + kCharCellHeight};
}
// The top-left corner of face Index in its set. Index may come from a damaged line:
// the corner is computed in 64 bits and kept just outside the set, where it still
// selects nothing.
constexpr TPoint FaceOrigin(int index) {
    auto bounded = [](int64_t position) {
        return static_cast<int>(std::clamp<int64_t>(position, -kFaceSize, kFaceSetSize));
    };
    return {bounded(int64_t(index % 4) * kFaceSize), bounded(int64_t(index / 4) * kFaceSize)};
}

} // namespace zev
