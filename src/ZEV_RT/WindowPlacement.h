#pragma once
// The stored placement of a window: the 44-byte record the placement keeper
// writes to the registry store (all fields 32-bit little-endian).
//
//   offset  0  length of the record (44)
//           4  flags
//           8  show command (1 normal, 2 minimised, 3 maximised)
//          12  minimised position x, y
//          20  maximised position x, y
//          28  normal rectangle left, top, right, bottom
#include "ZEV_RT/HelperUtils.h"
#include "platform/Stream.h"

#include <cstdint>
#include <optional>

namespace zev {

inline constexpr int kWindowPlacementSize = 44;
inline constexpr int kShowNormal = 1;
inline constexpr int kShowMinimized = 2;
inline constexpr int kShowMaximized = 3;

struct TWindowPlacement {
    int32_t Length = kWindowPlacementSize;
    int32_t Flags = 0;
    int32_t ShowCmd = kShowNormal;
    int32_t MinX = -1, MinY = -1;
    int32_t MaxX = -1, MaxY = -1;
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TWindowPlacement&) const = default;

    TWindowRect NormalRect() const { return {Left, Top, Right - Left, Bottom - Top}; }
    void SetNormalRect(const TWindowRect& r) {
        Left = r.Left;
        Top = r.Top;
        Right = r.Left + r.Width;
        Bottom = r.Top + r.Height;
    }
};

// The 44 bytes of the record.
TBytes EncodeWindowPlacement(const TWindowPlacement& placement);
// The record of exactly 44 bytes; nothing for any other size.
std::optional<TWindowPlacement> DecodeWindowPlacement(const TBytes& bytes);
// Whether a decoded record may be applied to a window: its length field says 44
// and its normal rectangle is not empty.
bool IsApplicablePlacement(const TWindowPlacement& placement);

} // namespace zev
