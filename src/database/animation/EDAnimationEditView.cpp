// The battle animation page's edit view: the frame and the pattern strip rendered on
// their boards, and the view's mouse and keys.
#include "database/animation/EDAnimation.h"

#include "database/animation/SlotLabels.h"

#include "controls/BoardImage.h"
#include "controls/MobileHint.h"
#include "controls/ScrollFrame.h"
#include "controls/WheelMaster.h"

#include "ZEV_RT/EditorUtils.h"
#include "ZEV_RT/MapEditUtils.h"
#include "ZEV_RT/ND_Animation.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace zev {

namespace {

// ColorTo565 takes 8-bit channels, while Rgb565 takes values already in 5-6-5 range, so full white
// is 31, 63, 31.
constexpr uint16_t kGrey = ColorTo565(128, 128, 128);
constexpr uint16_t kGuide = ColorTo565(0, 128, 0);
constexpr uint16_t kBlue = Rgb565(0, 0, 31);
constexpr uint16_t kRed = Rgb565(31, 0, 0);
constexpr uint16_t kWhite = Rgb565(31, 63, 31);
constexpr uint16_t kBlack = Rgb565(0, 0, 0);

} // namespace

// ---------------------------------------------------------------- the edit view and the pattern strip

void TFormEDAnimation::RepaintView() { AnimationArea->viewport()->update(); }

// Paints from back to front: guides, example target, outlines of the previous frame's cells, then
// the current frame's cells. Without an animation it stops after the target, and without a current
// frame after the previous outlines.
void TFormEDAnimation::RenderEditView(TCindralBoard& board) {
    board.SetSize(kAnimBoardWidth, kAnimBoardHeight);
    board.Clear();
    const TNoxAnimationItem* a = Animation();
    DrawOutline(board, kGrey, Bounds(X0 - 160, Y0 - 80, 320, 240));
    // The horizontal line through the origin is drawn only for an animation whose scope is not the
    // whole screen.
    if (a && !IsWholeScreen(a->Scope)) DrawOutline(board, kGuide, Bounds(X0 - 320, OriginY, 640, 1));
    DrawOutline(board, kGuide, Bounds(X0 - 320, OriginY - 320, 640, 640));
    DrawOutline(board, kGuide, Bounds(X0 - 320, OriginY - 160, 640, 320));
    DrawOutline(board, kGuide, Bounds(X0, OriginY - 320, 1, 640));
    // The example target, its flashes reset and dimmed.
    if (Target.Width() > 0) {
        // Target is a member that outlives this paint, so the dimming tone is set just for the one
        // draw and reset right after it.
        Target.ColorControl1.Reset(false);
        Target.ColorControl2.Reset(false);
        Target.ColorControl1.SetTone(40, 40, 40, 100, true);
        board.DrawSheet(X0 - Target.Width() / 2, Y0 - Target.Height() / 2, Target.GetBounds(), Target);
        Target.ColorControl1.Reset(true);
    }
    if (!a) return;
    const bool large = a->LargePicture != 0;
    const TPoint origin{X0, OriginY};
    auto label = [&](const TRect& r, int slot, TSlotLabelRow row) {
        if (r.Right > r.Left && r.Bottom > r.Top)
            board.DrawSheet(r.Left + 1, r.Top + 1, SlotLabelRect(slot, row), FLabels);
    };
    // The first frame has no predecessor. For later ones only outlines and labels are drawn, as a
    // guide for placing cells against the frame before.
    if (const TNoxAnimationPatternItem* previous = FFrame > 0 ? FrameAt(*a, FFrame - 1) : nullptr) {
        for (int i = 0; i < previous->Cells.Count() && i < kCellsPerFrame; ++i) {
            const TNoxAnimationCellItem& cell = *previous->Cells.Items(i);
            if (!cell.Visible) continue;
            const TRect r = CellRectAt(origin, cell, large);
            DrawOutline(board, kBlue, r);
            label(r, i, TSlotLabelRow::Previous);
        }
    }
    const TNoxAnimationPatternItem* frame = FrameAt(*a, FFrame);
    if (!frame) return;
    // Graphic keeps its animation between paints, so it is set again only when the page shows a
    // different one.
    if (Graphic.Animation != a) Graphic.SetAnimation(const_cast<TNoxAnimationItem*>(a), 0, false);
    // The selection is marked only while the view has the focus; otherwise the selected cell gets
    // the same red outline as the others.
    const bool focused = ViewFocused();
    for (int i = 0; i < frame->Cells.Count() && i < kCellsPerFrame; ++i) {
        const TNoxAnimationCellItem& cell = *frame->Cells.Items(i);
        if (!cell.Visible) continue;
        // Slots are drawn in rising order, each with its outline and label, so a higher slot
        // covers a lower one where they overlap.
        Graphic.DrawCellPart(board, X0, OriginY, FFrame, i, false, large);
        const TRect r = CellRectAt(origin, cell, large);
        const bool selected = focused && i == SelectedCell;
        DrawOutline(board, selected ? kWhite : kRed, r);
        label(r, i, selected ? TSlotLabelRow::Selected : TSlotLabelRow::Normal);
    }
}

void TFormEDAnimation::AnimationAreaPaint() {
    QPainter* canvas = AnimationArea->Canvas();
    if (!canvas) return;
    // While playing, the step's board is shown as it is.
    if (!FPlaying) RenderEditView(FViewBoard);
    canvas->drawImage(0, 0, BoardImage(FViewBoard));
}

void TFormEDAnimation::RenderPatternStrip(TCindralBoard& board) {
    // At least one pixel wide, so the board never gets a zero width while the area is collapsed.
    const int width = std::max(PatternArea->viewport()->width(), 1);
    board.SetSize(width, kAnimPatternSize);
    const uint32_t clear = Graphic.TransparentColor();
    // The colour holds red in the low byte, then green, then blue: 0x00FF8000 gives red 0, green
    // 128 and blue 255.
    const uint16_t fill = ColorTo565(int(clear & 0xFF), int(clear >> 8 & 0xFF), int(clear >> 16 & 0xFF));
    board.Fill(fill);
    const int position = PatternArea->HorzScrollBar().Position();
    const bool large = Large() && Graphic.Animation;
    for (int i = 0; i < kAnimPatterns; ++i) {
        const int x = kAnimPatternSize * i - position;
        // Skips patterns wholly scrolled out: those whose right edge is at or left of 0, and those
        // starting at or past the board's width.
        if (x + kAnimPatternSize <= 0 || x >= board.Width()) continue;
        if (Graphic.Animation) {
            if (large) Graphic.DrawCellScaled(board, x, 0, i);
            else Graphic.DrawCell(board, x, 0, i, false);
        }
        // The pattern's bottom row and right column.
        DrawOutline(board, kBlack, Bounds(x, kAnimPatternSize - 1, kAnimPatternSize, 1));
        DrawOutline(board, kBlack, Bounds(x + kAnimPatternSize - 1, 0, 1, kAnimPatternSize));
    }
    const int x = kAnimPatternSize * SelectedPattern - position;
    // Drawn last so that no pattern covers it. The rectangle starts one pixel to the left, on the
    // separator column of the pattern before, and ends on the selected pattern's own right column
    // and bottom row.
    DrawSelectionFrame(board, 0xFFFFFF, Bounds(x - 1, -1, kAnimPatternSize + 1, kAnimPatternSize + 1));
}

void TFormEDAnimation::PatternAreaPaint() {
    QPainter* canvas = PatternArea->Canvas();
    if (!canvas) return;
    RenderPatternStrip(FStripBoard);
    canvas->drawImage(0, 0, BoardImage(FStripBoard));
}

void TFormEDAnimation::PatternAreaMouseDown(Qt::MouseButton button, QPoint at) {
    if (button == Qt::MiddleButton) {
        WheelMaster1->Start(PatternArea);
        return;
    }
    // Adding the scroll position turns the view coordinate into a strip coordinate. The separate
    // test of at.x() is needed because integer division rounds towards zero, so x = -5 on an
    // unscrolled strip would otherwise pick pattern 0.
    const int pattern = (at.x() + PatternArea->HorzScrollBar().Position()) / kAnimPatternSize;
    if (at.x() >= 0 && pattern >= 0 && pattern < kAnimPatterns) SelectedPattern = pattern;
    PatternArea->setFocus();
    PatternArea->viewport()->update();
}

// ---------------------------------------------------------------- the edit view's mouse

void TFormEDAnimation::AnimationAreaMouseDown(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers modifiers,
                                              QPoint screen) {
    // The focus is taken before anything else, for each button, because the selection outline
    // depends on it.
    AnimationArea->setFocus();
    if (button == Qt::MiddleButton) {
        WheelMaster1->Start(AnimationArea);
        return;
    }
    if (button != Qt::LeftButton && button != Qt::RightButton) return;
    MobileHint1->HideHint();
    TNoxAnimationPatternItem* frame = Frame();
    if (FDragging && button == Qt::RightButton && frame) {
        // A right press during a drag puts the frame back.
        CopyFrame(*frame, FBackup);
        // With both flags cleared, the releases that follow do nothing, so the cancelling right
        // click does not also open the cell menu.
        FDragging = false;
        FPressed = false;
        RepaintView();
        return;
    }
    // A second button during a held press is ignored, so FBackup and FStored stay those of the
    // first press.
    if (FPressed) return;
    if (!frame) return;
    const TPoint rel = Relative(at);
    const int hit = HitCell(*frame, {X0, OriginY}, {at.x(), at.y()}, Large(), modifiers & Qt::ControlModifier);
    // The backup is taken before a new cell is placed, so cancelling the drag of a fresh cell
    // removes that cell too.
    CopyFrame(FBackup, *frame);
    bool placed = false;
    if (hit >= 0) {
        SelectedCell = hit;
    } else {
        SelectedCell = -1;
        // A press outside the square only clears the selection. FPressed stays false, so the
        // matching right release opens no menu.
        if (!InCellSquare(rel)) {
            RepaintView();
            return;
        }
        // Only a left press creates a cell, and only while a slot is free. In a full frame nothing
        // is selected, and the moves that follow find no cell to drag.
        if (button == Qt::LeftButton && HasFreeCell(*frame)) {
            SelectedCell = AllocCell(*frame);
            if (TNoxAnimationCellItem* cell = CellAt(*frame, SelectedCell)) {
                // The new cell takes the pattern chosen in the strip and sits at the pressed
                // point; the drag then continues with it as with an existing cell.
                cell->CellIndex = SelectedPattern;
                cell->X = rel.X;
                cell->Y = rel.Y;
                placed = true;
            }
        }
    }
    FPressed = true;
    // A right press sets only FPressed, which lets its release open the menu; a left press also
    // starts a drag.
    FDragging = button == Qt::LeftButton;
    FStored = rel;
    FHintAt = screen;
    // Merely selecting a cell changes no data, so only a placed cell is reported.
    if (placed) DataChanged();
    RepaintView();
}

void TFormEDAnimation::AnimationAreaMouseMove(QPoint at, Qt::KeyboardModifiers modifiers) {
    TNoxAnimationPatternItem* frame = Frame();
    if (!FDragging || !frame || !CellAt(*frame, SelectedCell)) return;
    const TPoint moved = DragCell(*frame, SelectedCell, Relative(at), FStored, Grid(), modifiers & Qt::ShiftModifier);
    // The hint shifts by the distance DragCell returns, not by the pointer's own movement, so it
    // keeps its place beside the cell.
    FHintAt += QPoint(moved.X, moved.Y);
    const TNoxAnimationCellItem& cell = *CellAt(*frame, SelectedCell);
    MobileHint1->ShowHint(FHintAt, QStringLiteral("%1, %2").arg(cell.X).arg(cell.Y));
    DataChanged();
    // Repaints at once instead of queueing an update, so the cell keeps up with the pointer during
    // the drag.
    AnimationArea->viewport()->repaint();
}

void TFormEDAnimation::AnimationAreaMouseUp(Qt::MouseButton button, QPoint at, QPoint screen) {
    MobileHint1->HideHint();
    // Read before the flags are cleared, because the menu below depends on whether the view had
    // accepted the press.
    const bool wasPressed = FPressed;
    FPressed = false;
    FDragging = false;
    if (button != Qt::RightButton || !wasPressed) return;
    const TNoxAnimationPatternItem* frame = Frame();
    // A release outside the viewport opens nothing, though the press state has already been
    // cleared above.
    if (!frame || !AnimationArea->viewport()->rect().contains(at)) return;
    const TPoint rel = Relative(at);
    const TNoxAnimationCellItem* cell = CellAt(*frame, SelectedCell);
    // The pointer must still be over the selected cell at the release; sliding off it before
    // letting go opens no menu.
    const bool onCell = cell && RectHolds(CellRectAt({X0, OriginY}, *cell, Large()), {at.x(), at.y()});
    // With no cell selected the menu may open anywhere in the cell square, which is how a cell is
    // pasted at a chosen point.
    if ((SelectedCell < 0 && InCellSquare(rel)) || onCell) {
        PastePoint = rel;
        // The items' enabled states are refreshed before the menu is shown, since the press may
        // have changed the selection.
        CellPopupMenuPopup();
        CellPopupMenu->popup(screen);
    }
}

void TFormEDAnimation::AnimationAreaDblClick(QPoint at) {
    // Ends any press in progress, so the release after the double click neither drags nor opens
    // the menu.
    FPressed = false;
    FDragging = false;
    // The cell under the pointer, as the click's press would have selected it (a
    // platform may deliver the double click without that press); never a new cell.
    if (const TNoxAnimationPatternItem* frame = Frame()) {
        const int hit = HitCell(*frame, {X0, OriginY}, {at.x(), at.y()}, Large(), false);
        if (hit >= 0) SelectedCell = hit;
    }
    // No menu is shown here. The call only refreshes the enabled states, so that the next line
    // opens the settings just when a cell is selected.
    CellPopupMenuPopup();
    if (Menu_CellSetting->isEnabled()) Menu_CellSettingClick();
}

void TFormEDAnimation::AnimationAreaKeyDown() {
    // A paste by key has no pointer position, so it goes to the middle of the view; a right click
    // sets its own point instead.
    PastePoint = Relative(QPoint(kAnimViewWidth / 2, kAnimViewHeight / 2));
}

bool TFormEDAnimation::eventFilter(QObject* watched, QEvent* event) {
    // While the page is updating itself, input is not handled here and goes on to the base class.
    if (!Updating && watched == AnimationArea->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* e = static_cast<QMouseEvent*>(event);
            const QPoint at = e->position().toPoint(), screen = e->globalPosition().toPoint();
            Dispatch([&] { AnimationAreaMouseDown(e->button(), at, e->modifiers(), screen); });
            // Returning true ends the event here, so the scroll area does not process the same
            // press a second time.
            return true;
        }
        case QEvent::MouseButtonDblClick: {
            // The double click's second press: the settings of the cell, and no
            // press handling, however the platform delivers it.
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            Dispatch([&] { AnimationAreaDblClick(at); });
            return true;
        }
        case QEvent::MouseMove: {
            const auto* e = static_cast<QMouseEvent*>(event);
            const QPoint at = e->position().toPoint();
            Dispatch([&] { AnimationAreaMouseMove(at, e->modifiers()); });
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const auto* e = static_cast<QMouseEvent*>(event);
            const QPoint at = e->position().toPoint(), screen = e->globalPosition().toPoint();
            Dispatch([&] { AnimationAreaMouseUp(e->button(), at, screen); });
            return true;
        }
        default: break;
        }
    }
    // A key reaches the view as a shortcut check first (the menu's keys stop there),
    // so both set the paste point.
    if (!Updating && watched == AnimationArea &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride))
        AnimationAreaKeyDown();
    // B and N (without Alt, which is the buttons' mnemonic) step through the frames.
    if (!Updating && watched == ListBox1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!(key->modifiers() & Qt::AltModifier) && (key->key() == Qt::Key_B || key->key() == Qt::Key_N)) {
            // Uses the same handlers as the two buttons, so the list's ends are respected here as
            // well.
            Dispatch([&] { key->key() == Qt::Key_B ? Button6Click() : Button7Click(); });
            return true;
        }
    }
    if (!Updating && watched == PatternArea->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* e = static_cast<QMouseEvent*>(event);
        const QPoint at = e->position().toPoint();
        Dispatch([&] { PatternAreaMouseDown(e->button(), at); });
        return true;
    }
    return TEntryListPage::eventFilter(watched, event);
}

} // namespace zev
