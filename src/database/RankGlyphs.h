#pragma once
// The small pictures of the resistance ranks A to E shown beside the rate edits.
#include <QPixmap>

namespace zev {

// Rank 0..4 (A..E): a 16 x 16 picture of the rank's letter.
QPixmap RankGlyph(int rank);

} // namespace zev
