/*
 * Turns a placement record into eleven 32-bit words, low byte first, and back; both directions
 * list the fields in one order, which must stay in step.
 */
#include "ZEV_RT/WindowPlacement.h"

namespace zev {

namespace {

void Put(TBytes& out, int32_t value) {
    const auto u = static_cast<uint32_t>(value);
    // 44 goes out as the bytes 44, 0, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(u >> shift));
}

int32_t Get(const TBytes& in, size_t at) {
    uint32_t u = 0;
    for (int i = 3; i >= 0; --i) u = (u << 8) | in[at + i];
    return static_cast<int32_t>(u);
}

} // namespace

TBytes EncodeWindowPlacement(const TWindowPlacement& p) {
    TBytes out;
    out.reserve(kWindowPlacementSize);
    for (int32_t v : {p.Length, p.Flags, p.ShowCmd, p.MinX, p.MinY, p.MaxX, p.MaxY, p.Left, p.Top, p.Right, p.Bottom})
        Put(out, v);
    return out;
}

std::optional<TWindowPlacement> DecodeWindowPlacement(const TBytes& bytes) {
    // Get does no bounds check, so this exact size is what keeps its eleven reads inside the
    // buffer.
    if (bytes.size() != kWindowPlacementSize) return std::nullopt;
    TWindowPlacement p;
    int32_t* fields[] = {&p.Length, &p.Flags, &p.ShowCmd, &p.MinX,  &p.MinY,  &p.MaxX,
                         &p.MaxY,   &p.Left,  &p.Top,     &p.Right, &p.Bottom};
    size_t at = 0;
    for (int32_t* f : fields) {
        *f = Get(bytes, at);
        at += 4;
    }
    return p;
}

bool IsApplicablePlacement(const TWindowPlacement& p) {
    // Decoding accepts whatever length field is stored; it is checked only here.
    return p.Length == kWindowPlacementSize && p.Right > p.Left && p.Bottom > p.Top;
}

} // namespace zev
