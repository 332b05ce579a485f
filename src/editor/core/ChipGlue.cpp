/*
 * Copies tile selections between the palette and the editor's pen, with one function for each
 * direction.
 */
#include "editor/core/ChipGlue.h"

#include "editor/core/ChipSelector.h"
#include "editor/core/MapEditor.h"

#include <algorithm>

namespace zev {

void ChipPicked(const TChipSelector& palette, TMapEditor& editor) {
    const TRect block = palette.GetBlock();
    if (block.Left < 0) return;
    TNoxCurrentChip& pen = editor.CurrentPen();
    // A block larger than MaxSize loses its right columns and bottom rows, so the loops below stay
    // within the pen's largest size.
    pen.Width = std::clamp(block.Width(), 0, TNoxCurrentChip::MaxSize);
    pen.Height = std::clamp(block.Height(), 0, TNoxCurrentChip::MaxSize);
    for (int i = 0; i < pen.Width; ++i)
        for (int j = 0; j < pen.Height; ++j) pen.SetChip(i, j, palette.ChipIdAt(block.Left + i, block.Top + j));
    editor.ResetPenOffset();
}

void BrushPicked(TMapEditor& editor, TChipSelector& palette) {
    const TNoxCurrentChip& pen = editor.CurrentPen();
    if (pen.Width == 1 && pen.Height == 1) {
        const TPoint cell = palette.FindChip(pen.GetChip(0, 0));
        if (cell.X >= 0 && cell.Y >= 0) {
            // Right and bottom are exclusive, so cell (2, 3) becomes the block {2, 3, 3, 4}.
            palette.SetBlock({cell.X, cell.Y, cell.X + 1, cell.Y + 1});
            return;
        }
    }
    palette.SetBlock({-1, -1, -1, -1});
}

} // namespace zev
