#pragma once
// What the main window does between the chip palette and the map editor: a block
// selected in the palette fills the editor's pen, and a pen picked from the map is
// highlighted in the palette.
namespace zev {

class TChipSelector;
class TMapEditor;

// The palette's block into the pen of the editor's mode (nothing for a block whose
// left is negative), then the pen offset is reset.
void ChipPicked(const TChipSelector& palette, TMapEditor& editor);
// A one-tile pen is highlighted in the palette when the palette shows it; any other
// pen removes the highlight.
void BrushPicked(TMapEditor& editor, TChipSelector& palette);

} // namespace zev
