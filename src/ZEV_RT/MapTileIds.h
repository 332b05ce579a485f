#pragma once
// Which tile ids a map layer can hold: the ids every chip set has a picture for.
//   0..2999      water (three kinds)
//   3000..3149   animated tiles (three kinds)
//   4000..4599   autotiles (twelve kinds)
//   5000..5143   single lower tiles
//   10000..10143 upper tiles
// The lower layer holds the first four ranges. The upper layer holds the upper tiles
// and, drawn transparently over the lower layer, the lower-layer tiles too. Any other
// id (a negative one, 5144..9999, an id between the ranges) names no tile: a block
// holding one is refused, and a map file holding one keeps it but draws it blank.
namespace zev {

enum class TTileLayer { Lower, Upper };

constexpr bool IsLowerLayerTile(int tile) {
    return (tile >= 0 && tile < 3150) || (tile >= 4000 && tile < 4600) || (tile >= 5000 && tile < 5144);
}

constexpr bool IsUpperTile(int tile) { return tile >= 10000 && tile < 10144; }

constexpr bool TileExistsOnLayer(int tile, TTileLayer layer) {
    return IsLowerLayerTile(tile) || (layer == TTileLayer::Upper && IsUpperTile(tile));
}

} // namespace zev
