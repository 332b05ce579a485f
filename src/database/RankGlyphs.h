#pragma once
// The small pictures the database pages draw: the resistance ranks A to E beside the
// rate edits, and the crossed swords of the battle test button.
#include <QImage>
#include <QPixmap>

namespace zev {

// Rank 0..4 (A..E): a 16 x 16 picture of the rank's letter.
QPixmap RankGlyph(int rank);

// The battle test's glyph, 24 x 24: two crossed swords on a transparent ground.
QImage CrossedSwordsGlyph();

} // namespace zev
