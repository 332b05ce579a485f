#pragma once
// What the two battler sprite-sheet pickers share: the preview shows the first
// cell of each of the sheet's 8 animation rows on a 4 x 2 grid, the chosen row
// framed in white; a press on the grid chooses a row. A double click on the list
// does nothing (the preview's double click still presses OK).
#include "SelPictureBase.h"

namespace zev {

class TFormSelCBASheet : public TFormSelPictureBase {
    Q_OBJECT
public:
    // The animation row 0..7; in and out.
    int Row = 0;

    // The side of a cell: 64 for the weapons, 48 for the battlers.
    int Cell() const { return Pane1.PreviewWidth / 4; }

protected:
    TFormSelCBASheet(QWidget* owner, const TPictureMember& member);

    void DrawPreview(TPicturePane& pane) override;
    void PreviewPressed(TPicturePane& pane, int x, int y) override;
    bool ListDblClickConfirms() const override { return false; }
};

} // namespace zev
