// The battle animation page's menus: the cell menu of the edit view (with the arrows'
// hidden items) and the frame list's menu, buttons and frame count.
#include "database/animation/EDAnimation.h"

#include "database/animation/AnimationDialogParts.h"
#include "database/animation/EDAnimation2.h"
#include "database/animation/EDAnimation4.h"

#include "controls/ListMenu.h"
#include "controls/ScrollFrame.h"
#include "platform/Clipboard.h"

#include "ZEV_RT/ND_Animation.h"

#include <QListWidget>
#include <QMenu>

#include <algorithm>

namespace zev {

// ---------------------------------------------------------------- the cell menu

void TFormEDAnimation::BuildCellMenu() {
    CellPopupMenu = new QMenu(AnimationArea);
    CellPopupMenu->setObjectName(QStringLiteral("CellPopupMenu"));
    using F = TFormEDAnimation;
    const auto prepare = [this] { CellPopupMenuPopup(); };
    // One row per item: Field is the member that receives the new action, and Handler is the
    // method the action runs.
    const struct {
        QAction* F::*Field;
        const char* Name;
        const char* Caption;
        QList<QKeySequence> Keys;
        void (F::*Handler)();
    } items[] = {
        {&F::Menu_CellSetting, "Menu_CellSetting", "设定(&P)", {}, &F::Menu_CellSettingClick},
        {&F::Menu_CellCut, "Menu_CellCut", "剪切(&T)", {QKeySequence(Qt::CTRL | Qt::Key_X)}, &F::Menu_CellCutClick},
        {&F::Menu_CellCopy, "Menu_CellCopy", "复制(&C)", {QKeySequence(Qt::CTRL | Qt::Key_C)}, &F::Menu_CellCopyClick},
        {&F::Menu_CellPaste,
         "Menu_CellPaste",
         "粘贴(&P)",
         {QKeySequence(Qt::CTRL | Qt::Key_V)},
         &F::Menu_CellPasteClick},
        {&F::Menu_CellDelete, "Menu_CellDelete", "删除(&L)", {QKeySequence(Qt::Key_Delete)}, &F::Menu_CellDeleteClick},
        {&F::Menu_CellRaise, "Menu_CellRaise", "提升图层排位", {QKeySequence(Qt::Key_PageUp)}, &F::Menu_CellRaiseClick},
        {&F::Menu_CellLower,
         "Menu_CellLower",
         "降低图层排位",
         {QKeySequence(Qt::Key_PageDown)},
         &F::Menu_CellLowerClick},
    };
    // The handler pointer is captured by value, because the table is local and is gone by the time
    // an action fires.
    for (const auto& item : items)
        this->*item.Field = AddListMenuItem(*this, *CellPopupMenu, *AnimationArea, item.Name, item.Caption, item.Keys,
                                            prepare, [this, h = item.Handler] { (this->*h)(); });
    // The default item is the one a double click on a cell runs too.
    CellPopupMenu->setDefaultAction(Menu_CellSetting);
    // The arrows, alone and with Shift: items of a menu never shown (a hidden item
    // would be disabled), always enabled.
    auto* arrowsMenu = new QMenu(AnimationArea);
    arrowsMenu->setObjectName(QStringLiteral("CellArrowMenu"));
    // Dx and Dy are directions of one unit; MoveCells multiplies them by the grid's step.
    const struct {
        const char* Name;
        int Key;
        int Dx, Dy;
    } arrows[] = {{"Menu_CellUp", Qt::Key_Up, 0, -1},
                  {"Menu_CellDown", Qt::Key_Down, 0, 1},
                  {"Menu_CellLeft", Qt::Key_Left, -1, 0},
                  {"Menu_CellRight", Qt::Key_Right, 1, 0}};
    for (const auto& arrow : arrows) {
        // Each arrow gives two actions. Up becomes Menu_CellUp, which moves the selected cell, and
        // Menu_CellUpAll on Shift+Up, which moves all the frame's cells.
        for (const bool all : {false, true}) {
            const QString name = QString::fromLatin1(arrow.Name) + (all ? QStringLiteral("All") : QString());
            const QKeySequence key(all ? QKeyCombination(Qt::ShiftModifier, Qt::Key(arrow.Key))
                                       : QKeyCombination(Qt::Key(arrow.Key)));
            AddListMenuItem(*this, *arrowsMenu, *AnimationArea, name.toLatin1().constData(), "", {key}, prepare,
                            [this, arrow, all] { MoveCells(arrow.Dx, arrow.Dy, all); });
        }
    }
}

// Sets the cell items' enabled states from the current frame, selection and clipboard. These
// change without the menu being opened, so the same refresh is also handed to each item when it is
// built, and the double click relies on it too.
void TFormEDAnimation::CellPopupMenuPopup() {
    const TNoxAnimationPatternItem* frame = Frame();
    const bool selected = frame && CellAt(*frame, SelectedCell);
    Menu_CellSetting->setEnabled(selected);
    Menu_CellCut->setEnabled(selected);
    Menu_CellCopy->setEnabled(selected);
    // Pasting needs cell data under 573, the number Menu_CellCopyClick writes with, and a free
    // slot. It needs no selected cell.
    Menu_CellPaste->setEnabled(frame && Clipboard().Has(573) && HasFreeCell(*frame));
    Menu_CellDelete->setEnabled(selected);
    // selected already implies a frame, so frame is dereferenced only when it exists.
    Menu_CellRaise->setEnabled(selected && CanRaiseCell(*frame, SelectedCell));
    Menu_CellLower->setEnabled(selected && CanLowerCell(*frame, SelectedCell));
}

// Returns null when no cell is selected. The dialog gets a copy of the cell, so the frame stays
// unchanged until the caller assigns the result back.
std::unique_ptr<TFormEDAnimationCell> TFormEDAnimation::NewCellDialog() {
    TNoxAnimationPatternItem* frame = Frame();
    TNoxAnimationCellItem* cell = frame ? CellAt(*frame, SelectedCell) : nullptr;
    if (!cell) return nullptr;
    auto dialog = std::make_unique<TFormEDAnimationCell>(window());
    PlaceAnimationDialog(*dialog, *window());
    dialog->Cell.Assign(*cell);
    return dialog;
}

void TFormEDAnimation::Menu_CellSettingClick() {
    auto dialog = NewCellDialog();
    if (!dialog || dialog->ShowModal() != mrOk) return;
    // The dialog is modal, so the selected cell is still the one it was filled from.
    CellAt(*Frame(), SelectedCell)->Assign(dialog->Cell);
    DataChanged();
}

void TFormEDAnimation::Menu_CellCutClick() {
    // The copy must come first, since deleting removes the cell and moves the selection.
    Menu_CellCopyClick();
    Menu_CellDeleteClick();
}

void TFormEDAnimation::Menu_CellCopyClick() {
    const TNoxAnimationPatternItem* frame = Frame();
    if (const TNoxAnimationCellItem* cell = frame ? CellAt(*frame, SelectedCell) : nullptr) cell->CopyToClipboard(573);
}

void TFormEDAnimation::Menu_CellPasteClick() {
    TNoxAnimationPatternItem* frame = Frame();
    if (!frame) return;
    // The clipboard is read into a separate cell first, so a failed read leaves the frame and the
    // selection untouched.
    TNoxAnimationCellItem read;
    if (!read.PasteFromClipboard(573)) return;
    const int slot = PasteCell(*frame, read, PastePoint, Grid());
    // A negative slot means the cell was not placed, so nothing is selected or reported.
    if (slot < 0) return;
    SelectedCell = slot;
    RepaintView();
    DataChanged();
}

void TFormEDAnimation::Menu_CellDeleteClick() {
    TNoxAnimationPatternItem* frame = Frame();
    if (!frame || !CellAt(*frame, SelectedCell)) return;
    // DeleteCell returns the slot to select next, because the old index no longer stands for the
    // deleted cell.
    SelectedCell = DeleteCell(*frame, SelectedCell);
    DataChanged();
}

void TFormEDAnimation::Menu_CellRaiseClick() {
    TNoxAnimationPatternItem* frame = Frame();
    // Tested here as well as in the menu refresh, so the handler holds its own precondition when
    // called directly.
    if (!frame || !CanRaiseCell(*frame, SelectedCell)) return;
    // The cell changes its slot when raised, so the selection takes the returned index to stay
    // with it; lowering works the same way.
    SelectedCell = RaiseCell(*frame, SelectedCell);
    DataChanged();
}

void TFormEDAnimation::Menu_CellLowerClick() {
    TNoxAnimationPatternItem* frame = Frame();
    if (!frame || !CanLowerCell(*frame, SelectedCell)) return;
    SelectedCell = LowerCell(*frame, SelectedCell);
    DataChanged();
}

// Moves the selected cell, or with all the whole frame, by one step in the given direction. If
// SnapStep gives 8, Left (dx = -1, dy = 0) asks for a move of -8, 0. The products are formed in 64
// bits so that they cannot overflow an int.
void TFormEDAnimation::MoveCells(int dx, int dy, bool all) {
    TNoxAnimationPatternItem* frame = Frame();
    if (!frame) return;
    const int s = SnapStep(Grid());
    if (all) {
        // -1 in place of a slot addresses all cells of the frame, so no selection is needed.
        MoveFrameCells(*frame, -1, int64_t{dx} * s, int64_t{dy} * s, Grid());
    } else if (TNoxAnimationCellItem* cell = CellAt(*frame, SelectedCell)) {
        MoveCell(*cell, int64_t{dx} * s, int64_t{dy} * s, Grid());
    } else {
        // Without a selected cell nothing moves, and leaving here avoids reporting a change.
        return;
    }
    DataChanged();
}

// ---------------------------------------------------------------- frames

void TFormEDAnimation::BuildFrameMenu() {
    FrameListPopupMenu = new QMenu(ListBox1);
    FrameListPopupMenu->setObjectName(QStringLiteral("FrameListPopupMenu"));
    // Makes the list emit customContextMenuRequested, handled below, instead of dealing with the
    // context menu itself.
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    using F = TFormEDAnimation;
    // Several keys repeat those of the cell menu, but these actions are tied to ListBox1 and the
    // others to AnimationArea. Two rows share a caption: Delete empties the frame and keeps it,
    // while Shift+Delete takes the frame out of the animation.
    const struct {
        QAction* F::*Field;
        const char* Name;
        const char* Caption;
        QList<QKeySequence> Keys;
        void (F::*Handler)();
    } items[] = {
        {&F::Menu_FrameCopy,
         "Menu_FrameCopy",
         "复制(&C)",
         {QKeySequence(Qt::CTRL | Qt::Key_C)},
         &F::Menu_FrameCopyClick},
        {&F::Menu_FramePaste,
         "Menu_FramePaste",
         "粘贴(&P)",
         {QKeySequence(Qt::CTRL | Qt::Key_V)},
         &F::Menu_FramePasteClick},
        {&F::Menu_FrameClear, "Menu_FrameClear", "删除(&L)", {QKeySequence(Qt::Key_Delete)}, &F::Menu_FrameClearClick},
        {&F::Menu_FrameCut, "Menu_FrameCut", "剪切(&T)", {QKeySequence(Qt::CTRL | Qt::Key_X)}, &F::Menu_FrameCutClick},
        {&F::Menu_FrameInsert,
         "Menu_FrameInsert",
         "插入(&I)",
         {QKeySequence(Qt::Key_Insert)},
         &F::Menu_FrameInsertClick},
        {&F::Menu_FrameDelete,
         "Menu_FrameDelete",
         "删除(&L)",
         {QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
         &F::Menu_FrameDeleteClick},
    };
    for (const auto& item : items)
        this->*item.Field = AddListMenuItem(
            *this, *FrameListPopupMenu, *ListBox1, item.Name, item.Caption, item.Keys,
            [this] { FrameListPopupMenuPopup(); }, [this, h = item.Handler] { (this->*h)(); });
    // The cut's key works; the item is not listed (a hidden action would be disabled).
    FrameListPopupMenu->removeAction(Menu_FrameCut);
    connect(ListBox1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The states are refreshed before the popup, because frame, frame count and clipboard may
        // have changed since the last time.
        Dispatch([this] { FrameListPopupMenuPopup(); });
        // For a scroll area such as the list, the signal's position is relative to the viewport,
        // so the viewport does the mapping to the screen.
        FrameListPopupMenu->popup(ListBox1->viewport()->mapToGlobal(at));
    });
}

void TFormEDAnimation::FrameListPopupMenuPopup() {
    const TNoxAnimationItem* a = Animation();
    const bool frame = Frame() != nullptr;
    for (QAction* item : {Menu_FrameCopy, Menu_FrameClear, Menu_FrameCut}) item->setEnabled(frame);
    Menu_FramePaste->setEnabled(frame && Clipboard().Has(572));
    // a is read only when a frame exists, so a page without an animation ends at the first test.
    // Inserting stops at kAnimMaxFrames, and deleting needs more than one frame, so that one
    // remains.
    Menu_FrameInsert->setEnabled(frame && a->FrameCount() < kAnimMaxFrames);
    Menu_FrameDelete->setEnabled(frame && a->FrameCount() > 1);
}

void TFormEDAnimation::ListBox1Click() {
    // Refilling the list moves its current row. Without this test such a change would drop the
    // selected cell and redraw the view halfway through the refill.
    if (Updating) return;
    FFrame = ListBox1->currentRow();
    // A slot number belongs to one frame's cells, so it is not carried over to another frame.
    SelectedCell = -1;
    UpdateView();
}

void TFormEDAnimation::SelectFrame(int index) {
    // An index outside the list is ignored, so stepping back from the first frame or on from the
    // last does nothing.
    if (index < 0 || index >= ListBox1->count()) return;
    ListBox1->setCurrentRow(index);
}

void TFormEDAnimation::Menu_FrameCopyClick() {
    if (const TNoxAnimationPatternItem* frame = Frame()) frame->CopyToClipboard(572);
}

void TFormEDAnimation::Menu_FramePasteClick() {
    TNoxAnimationPatternItem* frame = Frame();
    if (!frame) return;
    // All or nothing: a block that does not read leaves the frame as it was.
    TNoxAnimationPatternItem read;
    if (!read.PasteFromClipboard(572)) return;
    frame->Assign(read);
    // The old selection pointed into the replaced cells, so it is dropped.
    SelectedCell = -1;
    DataChanged();
}

void TFormEDAnimation::Menu_FrameClearClick() {
    TNoxAnimationPatternItem* frame = Frame();
    if (!frame) return;
    // Only the cells go; the frame keeps its place, so the frame count and the list rows stay the
    // same.
    frame->Cells.Clear();
    SelectedCell = -1;
    DataChanged();
}

void TFormEDAnimation::Menu_FrameCutClick() {
    // The frame must be copied before it is cleared, or the clipboard would get an empty one.
    Menu_FrameCopyClick();
    Menu_FrameClearClick();
}

void TFormEDAnimation::Menu_FrameInsertClick() {
    TNoxAnimationItem* a = Animation();
    if (!a || !InsertFrame(*a, FFrame)) return;
    {
        // Holds off ListBox1Click while both lists are rebuilt. The inner block ends the hold
        // before DataChanged runs.
        TUpdating updating(*this);
        FillFrameList();
        FillTimingList();
    }
    DataChanged();
}

void TFormEDAnimation::Menu_FrameDeleteClick() {
    TNoxAnimationItem* a = Animation();
    // The count is tested again here, so the last frame survives even when this is called without
    // the menu's refresh.
    if (!a || a->FrameCount() <= 1 || !DeleteFrame(*a, FFrame)) return;
    SelectedCell = -1;
    {
        TUpdating updating(*this);
        FillFrameList();
        // ListBox1Click is held off during the refill, so FFrame is taken from the list by hand.
        // After deleting the last of five frames the old index 4 would lie past the end.
        FFrame = ListBox1->currentRow();
        FillTimingList();
    }
    DataChanged();
}

void TFormEDAnimation::Button6Click() { SelectFrame(ListBox1->currentRow() - 1); }
void TFormEDAnimation::Button7Click() { SelectFrame(ListBox1->currentRow() + 1); }

void TFormEDAnimation::Button4Click() {
    TNoxAnimationItem* a = Animation();
    // When there is nothing to copy, CopyPreviousFrame returns false and no change is reported.
    if (!a || !CopyPreviousFrame(*a, FFrame)) return;
    DataChanged();
}

std::unique_ptr<TFormEDAnimationFrameMax> TFormEDAnimation::NewFrameCountDialog() {
    TNoxAnimationItem* a = Animation();
    if (!a) return nullptr;
    auto dialog = std::make_unique<TFormEDAnimationFrameMax>(window());
    PlaceAnimationDialog(*dialog, *window());
    // The dialog starts from at least 1, even for an animation that has no frames yet.
    dialog->FrameCount = std::max(a->FrameCount(), 1);
    return dialog;
}

void TFormEDAnimation::DashBox2Click() {
    auto dialog = NewFrameCountDialog();
    if (!dialog || dialog->ShowModal() != mrOk) return;
    // The dialog exists only when there is an animation, and it is modal, so the pointer fetched
    // again here is not null.
    TNoxAnimationItem* a = Animation();
    a->SetFrameCount(dialog->FrameCount);
    {
        TUpdating updating(*this);
        FillFrameList();
        // A smaller count can cut off the current frame: at index 9, a reduction to 5 frames
        // leaves only 0 to 4. FFrame therefore follows the row the refilled list has selected.
        FFrame = ListBox1->currentRow();
    }
    DataChanged();
}

} // namespace zev
