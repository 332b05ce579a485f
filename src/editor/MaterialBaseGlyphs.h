#pragma once
// The pictures of the materials manager, drawn here: the 14 x 14 line glyphs of
// its file list for movies and pictures (music and sounds take the note and the
// speaker of the sound pickers) and the 16 x 16 pictures of its import, export and
// delete buttons. Each has the mask colour kGlyphMask in its background.
#include <QImage>

namespace zev {

// A strip of film, 14 x 14.
QImage MovieGlyph();
// A framed landscape, 14 x 14.
QImage PictureGlyph();
// An arrow into a folder, 16 x 16.
QImage ImportGlyph();
// An arrow out of a folder, 16 x 16.
QImage ExportGlyph();
// A red cross, 16 x 16.
QImage DeleteGlyph();

} // namespace zev
