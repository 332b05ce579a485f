#pragma once
// The tile picker "元件" of the tile replacement command: the 144 tiles of one layer
// of the map's chip set on a grid of six columns and 24 rows, drawn opaque; a left or
// right press frames the tile under it, a double click confirms. The opener sets the
// caption to that of the group it opens from.
#include "ZEV_RT/CindralSheet.h"
#include "controls/NoxBase.h"

class QPushButton;

namespace zev {

class TChipGridView;
class TNoxMap;
class TOpaquePaintBox;
class TScrollFrame;
class TWheelMaster;

// Draws tile Tile of Layer at (X, Y) of the board, 32 pixels, animation step 0, with
// the map's own chip-set graphic, its colour-key transparency switched off while it
// draws and put back afterwards. Nothing is drawn without a map, without a chip set
// bound to its graphic, or for a tile or layer that names no map tile.
void DrawReplChip(TNoxMap* map, TCindralBoard& board, int x, int y, int layer, int tile);

class TFormSelReplChip : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormSelReplChip(QWidget* owner = nullptr);

    // The map whose chip set supplies the tiles (none: the grid stays black), the
    // layer (0 lower, 1 upper) and the chosen tile 0..143 (in and out).
    TNoxMap* Map = nullptr;
    int Layer = 0;
    int Tile = 0;

    TScrollFrame* ScrollFrame1 = nullptr;
    TOpaquePaintBox* PaintBox1 = nullptr;
    TWheelMaster* WheelMaster1 = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;

    const TCindralBoard& Board() const { return FBoard; }

    // A press at (X, Y) of the paint box.
    void PaintBox1MouseDown(Qt::MouseButton button, int x, int y);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void DrawCell(int tile);
    void ChooseTile(int x, int y);

    TCindralBoard FBoard;
    TChipGridView* FGrid = nullptr;
};

} // namespace zev
