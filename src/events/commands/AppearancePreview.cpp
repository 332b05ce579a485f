/*
 * Draws small previews of character and face graphics into scroll frames. Load reads one block of
 * a material picture into a sheet, the sheet is stretched onto a board, and the frame's paint
 * handler copies the board to the screen. The walking preview redraws its board at each Paint
 * call, while the face is drawn once, in Load.
 */
#include "events/commands/AppearancePreview.h"

#include "controls/BoardImage.h"
#include "controls/NoxBase.h"
#include "controls/ScrollFrame.h"
#include "events/core/PageSettingRules.h"

#include "ZEV_RT/MapEditUtils.h"
#include "ZEV_RT/RuntimeData.h"

#include <QPainter>

namespace zev {

namespace {

// Hides the bars, paints the board at the frame's origin and passes a double click on.
void SetUpFrame(TFormNoxBase& form, TScrollFrame& frame, TCindralBoard& board, std::function<void()> onDoubleClick) {
    frame.HorzScrollBar().SetVisible(false);
    frame.VertScrollBar().SetVisible(false);
    frame.SetOpaque(true);
    // The handler holds references to frame and board. The board is a member of the preview, so
    // the preview must stay in place for as long as the frame can paint.
    QObject::connect(&frame, &TScrollFrame::OnPaint, &form, [&frame, &board] {
        QPainter* canvas = frame.Canvas();
        if (canvas && board.Width() > 0) canvas->drawImage(0, 0, BoardImage(board));
    });
    if (onDoubleClick)
        QObject::connect(&frame, &TScrollFrame::OnDblClick, &form,
                         [&form, run = std::move(onDoubleClick)] { form.Dispatch(run); });
}

// Loads a material picture from Origin into the sheet; a name that is not found
// loads nothing and leaves the sheet cleared.
void LoadMaterial(TCindralSheet& sheet, const std::string& name, const char* folder, TPoint origin) {
    sheet.LoadFromFileAt(LocateMaterialFile(name, folder, kPictureExtensions), origin, false);
}

} // namespace

// The shape is kept by reference and must outlive the preview, as the two inline constants do.
TWalkPreview::TWalkPreview(TFormNoxBase& form, TScrollFrame& frame, const TWalkShape& shape,
                           std::function<void()> onDoubleClick)
    : FFrame(frame), FShape(shape) {
    FSheet.SetSize(kCharBlockWidth, kCharBlockHeight);
    FBoard.SetSize(shape.BoardWidth, 64);
    SetUpFrame(form, frame, FBoard, std::move(onDoubleClick));
}

void TWalkPreview::Load(const std::string& file, int32_t index) {
    const TPreviewCell origin = PreviewBlockOrigin(index);
    LoadMaterial(FSheet, file, "CharSet", {origin.X, origin.Y});
}

void TWalkPreview::Paint(uint32_t tick, bool translucent) {
    // The fill wipes the previous cell, which would otherwise show through where the sheet is
    // drawn transparent.
    FillSurfaceRect(FBoard.Surface(), Bounds(0, 0, FBoard.Width(), FBoard.Height()), FSheet.ColorTable[0]);
    if (FShape.Translucency) {
        FSheet.Transparent = true;
        FSheet.Opacity = translucent ? 160 : 255;
    }
    const TWalkCell cell = WalkPreviewCell(tick, *FShape.Rows);
    // For an actor the cell covers x 4 to 51 of the 56 wide board, leaving 4 pixels on each side.
    FBoard.StretchDrawSheet(Bounds(FShape.CellX, 0, 48, 64), FSheet,
                            Bounds(cell.X, cell.Y, kCharCellWidth, kCharCellHeight));
    FFrame.viewport()->update();
}

TFacePreview::TFacePreview(TFormNoxBase& form, TScrollFrame& frame, std::function<void()> onDoubleClick)
    : FFrame(frame) {
    FSheet.SetSize(kFaceSize, kFaceSize);
    FBoard.SetSize(kSize, kSize);
    SetUpFrame(form, frame, FBoard, std::move(onDoubleClick));
}

void TFacePreview::Load(const std::string& file, int32_t index, bool mirrored) {
    LoadMaterial(FSheet, file, "FaceSet", PreviewFaceOrigin(index));
    // Mirroring has to precede the draw, because the frame shows the board and not the sheet.
    if (mirrored) FSheet.MirrorHorizontal();
    FBoard.StretchDrawSheet({0, 0, kSize, kSize}, FSheet, FSheet.GetBounds());
    FFrame.viewport()->update();
}

} // namespace zev
