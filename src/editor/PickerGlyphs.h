#pragma once
// The small pictures of the sound, music and movie pickers, drawn here: the play and
// stop glyphs of their buttons and the line glyphs of their file lists. Every
// picture has the mask colour in its bottom-left pixel and its background.
#include <QColor>
#include <QImage>

namespace zev {

inline constexpr QRgb kGlyphMask = 0xFFFF00FF;
inline constexpr int kButtonGlyphSize = 12;

// A right-pointing triangle, 12 x 12.
QImage PlayGlyph();
// A filled square, 12 x 12.
QImage StopGlyph();
// A speaker, 14 x 14: the lines of the sound picker.
QImage SpeakerGlyph();
// A pair of quavers, 14 x 14: the lines of the music picker.
QImage NoteGlyph();
// A strip of film, 14 x 14: the lines of the movie picker.
QImage FilmGlyph();

} // namespace zev
