/*
 * Lays a white frame round the chosen row's cell on the base class's preview, and turns a press on
 * the grid into a new Row followed by a repaint.
 */
#include "SelCBASheet.h"

#include "ZEV_RT/EditorUtils.h"
#include "events/core/PicturePickerRules.h"

namespace zev {

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

} // namespace

TFormSelCBASheet::TFormSelCBASheet(QWidget* owner, const TPictureMember& member) : TFormSelPictureBase(owner, member) {
    BuildPicker();
}

void TFormSelCBASheet::DrawPreview(TPicturePane& pane) {
    TFormSelPictureBase::DrawPreview(pane);
    DrawSelectionFrame(pane.Board, kWhite, CellGridPlace(Row, Cell()));
}

void TFormSelCBASheet::PreviewPressed(TPicturePane& pane, int x, int y) {
    const int hit = CellGridHit(x, y, Cell());
    // A press outside the cells gives a negative hit and keeps the old Row.
    if (hit < 0 || hit == Row) return;
    Row = hit;
    RefreshPreview(pane);
}

} // namespace zev
