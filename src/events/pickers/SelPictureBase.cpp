/*
 * Takes a picture picker from its table row to the chosen name. The constructor prepares the
 * sheet, a build call creates the controls, and SetUpPane wires each pane to its handlers. Showing
 * the form lists a folder and ends in SelectPicture, which is also the list's own handler, so
 * opening and clicking take the same path: FileName, then Sheet, then the pane's board, then a
 * repaint. The panes share one Sheet and one FileName, but each keeps its own entries and board.
 * The controls are null until a build call has run, so it must come before the form is shown.
 */
#include "SelPictureBase.h"

#include "ZEV_RT/RuntimeData.h"
#include "controls/BoardImage.h"
#include "controls/IconListBox.h"
#include "controls/ScrollFrame.h"
#include "editor/DataModule1.h"
#include "editor/MaterialList.h"
#include "editor/PickerRules.h"
#include "events/core/GraphicPickerRules.h"
#include "events/core/PicturePickerRules.h"
#include "platform/BusyCursor.h"
#include "platform/qt/QtText.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace zev {

namespace {

constexpr int kMargin = 8;
constexpr int kListWidth = 177;
// Equals the outer height of a 240-pixel preview (240 + 2 x 2), so the list and such a preview end
// level.
constexpr int kMinListHeight = 244;
// The preview frames have a two-pixel border around their client area.
constexpr int kFrameBorder = 2;
constexpr int kButtonWidth = 75, kButtonHeight = 25, kButtonGap = 6;

using P = TPicturePaint;

} // namespace

// clang-format off
const std::array<TPictureMember, kPictureMemberCount> kPictureMembers{{
    // class                caption          folder           sheet      transp auto   preview    paint
    {"TFormSelTitle",       "游戏标题图",    "Title",         320, 240,  false, false, 320, 240, P::FullSize},
    {"TFormSelGameOver",    "游戏结束图片",  "GameOver",      320, 240,  false, false, 320, 240, P::FullSize},
    {"TFormSelAccessory",   "装框图片",      "Frame",         320, 240,  false, false, 320, 240, P::FullSize},
    {"TFormSelChipSet",     "设定地图元件",  "ChipSet",       480, 256,  false, false, 240, 128, P::HalfSize},
    {"TFormSelSystem",      "设定系统图",    "System",        160, 128,  false, false, 160, 80,  P::FullSize},
    {"TFormSelBattle",      "战斗动画",      "Battle",        0,   0,    false, true,  240, 240, P::HalfCrop},
    {"TFormSelCBAWeapon",   "武器战斗图",    "BattleWeapon",  192, 512,  true,  false, 256, 128, P::CellGrid},
    {"TFormSelCBAStandard", "角色战斗图",    "BattleCharSet", 144, 384,  true,  false, 192, 96,  P::CellGrid},
    {"TFormSelMonster",     "敌方角色图片",  "Monster",       0,   0,    true,  true,  240, 160, P::Centred},
}};
// clang-format on

const TPictureMember& PictureMember(const char* className) {
    for (const TPictureMember& member : kPictureMembers)
        if (std::strcmp(member.ClassName, className) == 0) return member;
    // The result is a reference, so a miss has no empty value to return.
    throw std::out_of_range(std::string("no picture picker ") + className);
}

// Keeps a pointer to the row, and Pane1 keeps its strings, so the row must outlive the picker, as
// the static tables do. The caption waits for BuildPickerRows. An auto-sized sheet is left without
// a size here because its row holds 0 x 0.
TFormSelPictureBase::TFormSelPictureBase(QWidget* owner, const TPictureMember& member)
    : TFormNoxBase(owner),
      Pane1("IconListBox1", "ScrollFrame1", member.Folder, member.PreviewWidth, member.PreviewHeight, member.Paint),
      FMember(&member) {
    Sheet.Transparent = member.Transparent;
    Sheet.AutoSize = member.AutoSize;
    if (!member.AutoSize) Sheet.SetSize(member.SheetWidth, member.SheetHeight);
}

// A 320 x 240 client area gives a 324 x 244 frame.
QSize TFormSelPictureBase::PreviewFrameSize(int clientWidth, int clientHeight) {
    return {clientWidth + 2 * kFrameBorder, clientHeight + 2 * kFrameBorder};
}

// The handlers and Into hold references to the pane, so it must stay at its address as long as the
// form lives. With the origin at (8, 8) the preview frame starts at x = 8 + 177 + 8 = 193.
std::vector<TRowSpec> TFormSelPictureBase::PaneRows(TPicturePane& pane, const char* parent, QPoint origin,
                                                    int listHeight) {
    const QSize frame = PreviewFrameSize(pane.PreviewWidth, pane.PreviewHeight);
    return {
        {TKind::IconListBox, pane.ListName, "", QRect(origin, QSize(kListWidth, listHeight)), 0,
         [this, &pane] { SelectPicture(pane); }, parent, Into(pane.List)},
        {TKind::ScrollFrame, pane.FrameName, "", QRect(QPoint(origin.x() + kListWidth + kMargin, origin.y()), frame), 0,
         [this, &pane] { PaintPreview(pane); }, parent, Into(pane.Frame)},
    };
}

// For a 160 x 80 preview with extras 164 wide and 148 high, the frame is 164 x 84 and the free
// area starts at (193, 100). The list height is max(244, 100 + 148 - 8) = 244, and the client area
// becomes 365 x 293.
void TFormSelPictureBase::BuildPicker(std::vector<TRowSpec> extraRows, int extraHeight) {
    const QSize frame = PreviewFrameSize(Pane1.PreviewWidth, Pane1.PreviewHeight);
    const QPoint freeArea(kMargin + kListWidth + kMargin, kMargin + frame.height() + (extraRows.empty() ? 0 : kMargin));
    int areaWidth = frame.width();
    for (TRowSpec& row : extraRows)
        if (!row.Parent) {
            // Only rows placed directly on the form are moved; a row with a parent is positioned
            // inside that parent and moves with it.
            row.Geometry.translate(freeArea);
            // QRect::right() is left + width - 1, hence the + 1.
            areaWidth = std::max(areaWidth, row.Geometry.right() + 1 - freeArea.x());
        }
    // Taking off the top margin turns the extras' bottom edge into a height, so a list taller than
    // the minimum ends level with them.
    const int listHeight = std::max(kMinListHeight, freeArea.y() + extraHeight - kMargin);
    std::vector<TRowSpec> rows = PaneRows(Pane1, nullptr, QPoint(kMargin, kMargin), listHeight);
    for (TRowSpec& row : extraRows) rows.push_back(std::move(row));
    const int clientWidth = freeArea.x() + areaWidth + kMargin;
    const int clientHeight = kMargin + listHeight + kMargin + kButtonHeight + kMargin;
    BuildPickerRows(std::move(rows), clientWidth, clientHeight, {&Pane1});
}

// Places the buttons from the right and bottom edges: a 365 x 293 client area puts Cancel at x =
// 282, OK at x = 201 and both at y = 260.
void TFormSelPictureBase::BuildPickerRows(std::vector<TRowSpec> rows, int clientWidth, int clientHeight,
                                          const std::vector<TPicturePane*>& panes) {
    const int buttonTop = clientHeight - kMargin - kButtonHeight;
    const int cancelLeft = clientWidth - kMargin - kButtonWidth;
    rows.push_back({TKind::Button, "ButtonOk", "确定(&O)",
                    QRect(cancelLeft - kButtonGap - kButtonWidth, buttonTop, kButtonWidth, kButtonHeight),
                    cfDefault | cfModalOk, nullptr, nullptr, Into(ButtonOk)});
    rows.push_back({TKind::Button, "ButtonCancel", "取消", QRect(cancelLeft, buttonTop, kButtonWidth, kButtonHeight),
                    cfCancel | cfModalCancel, nullptr, nullptr, Into(ButtonCancel)});
    // Fills the control pointers given through Into; SetUpPane dereferences them, so it has to
    // follow.
    BuildFormRows(*this, {FMember->Caption, clientWidth, clientHeight}, rows);
    for (TPicturePane* pane : panes) SetUpPane(*pane);
    IconListBox1 = Pane1.List;
    ScrollFrame1 = Pane1.Frame;
}

// Run once per pane: a second run would connect the double click again and list the pane twice in
// FPanes.
void TFormSelPictureBase::SetUpPane(TPicturePane& pane) {
    pane.List->SetGlyph(PanoramaListGlyph());
    pane.List->installEventFilter(this);
    // Qt delivers a scroll area's mouse events to its viewport, so a filter on the list alone
    // would miss them.
    pane.List->viewport()->installEventFilter(this);
    // The preview does not scroll; a board larger than the frame is simply cut at the right and
    // bottom.
    pane.Frame->HorzScrollBar().SetVisible(false);
    pane.Frame->VertScrollBar().SetVisible(false);
    pane.Frame->SetOpaque(true);
    pane.Frame->viewport()->installEventFilter(this);
    connect(pane.Frame, &TScrollFrame::OnDblClick, this, [this, &pane] {
        Dispatch([this, &pane] {
            if (&pane == &Pane1) ScrollFrame1DblClick();
            else Confirm();
        });
    });
    FPanes.push_back(&pane);
}

// Repeats the constructor's sheet setup for the new row, which must also outlive the picker. Only
// the frame is resized: the other controls stay where the first row's preview put them.
void TFormSelPictureBase::UseMember(const TPictureMember& member) {
    FMember = &member;
    setWindowTitle(Utf8(member.Caption));
    Sheet.Transparent = member.Transparent;
    Sheet.AutoSize = member.AutoSize;
    if (!member.AutoSize) Sheet.SetSize(member.SheetWidth, member.SheetHeight);
    Pane1.Folder = member.Folder;
    Pane1.PreviewWidth = member.PreviewWidth;
    Pane1.PreviewHeight = member.PreviewHeight;
    Pane1.Paint = member.Paint;
    // There is no frame yet when this runs before the build call.
    if (Pane1.Frame) Pane1.Frame->resize(PreviewFrameSize(member.PreviewWidth, member.PreviewHeight));
}

void TFormSelPictureBase::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored, and must not list the folder again.
    if (!event->spontaneous()) Dispatch([this] { FormShow(); });
}

void TFormSelPictureBase::FormShow() {
    // OpeningPane runs first because it may change the pane's folder, sheet size and paint, which
    // the listing and loading then use.
    ListPictures(OpeningPane());
    Opened();
}

// The stored FileName is looked up before SelectPicture overwrites it. A name that is not in the
// folder is therefore replaced by the first entry as soon as the form opens, and by "" when the
// folder is empty.
void TFormSelPictureBase::ListPictures(TPicturePane& pane) {
    {
        TBusyCursor busy;
        pane.Entries.clear();
        ListMaterials(pane.Entries, pane.Folder, kPictureExtensions);
    }
    {
        // Filling and selecting are not the user's choices.
        TUpdating updating(*this);
        FillMaterialList(*pane.List, pane.Entries);
        ListFilled(pane);
        const int index = PickListEntry(pane.Entries, FileName).Index;
        SelectMaterialLine(*pane.List, index, PickerTopLine(index));
    }
    // Called directly because the selection above was made under TUpdating; it also clears the
    // name and sheet when nothing was listed.
    SelectPicture(pane);
}

// The order matters: the load needs the new FileName, PictureLoaded needs the loaded sheet, and
// the preview must be drawn after the hook has had its chance to change things.
void TFormSelPictureBase::SelectPicture(TPicturePane& pane) {
    const int index = pane.List->ItemIndex();
    // The suffix is dropped, so FileName does not tell whether the picture comes from the project
    // or the shared package.
    FileName = index >= 0 && index < int(pane.Entries.size()) ? StripQrbSuffix(pane.Entries[size_t(index)]) : "";
    // Only a file that exists is opened: a bare name is never a path. A missing
    // or unreadable file leaves the sheet cleared.
    Sheet.LoadFromFile(LocateMaterialFile(FileName, pane.Folder, kPictureExtensions), false);
    PictureLoaded(pane);
    RefreshPreview(pane);
}

void TFormSelPictureBase::IconListBox1Click() { SelectPicture(Pane1); }

// The board is drawn once per change and paint events only copy it. update() queues the repaint,
// so the board is finished before it is copied.
void TFormSelPictureBase::RefreshPreview(TPicturePane& pane) {
    DrawPreview(pane);
    pane.Frame->viewport()->update();
}

void TFormSelPictureBase::DrawPreview(TPicturePane& pane) {
    TCindralBoard& board = pane.Board;
    const TRect whole = Sheet.GetBounds();
    auto fillWithColourZero = [&board, this] { board.Fill(Sheet.ColorTable[0]); };
    switch (pane.Paint) {
    case TPicturePaint::FullSize:
        // The board follows the sheet here, not the pane, so its size can differ from the
        // preview's.
        board.SetSize(whole.Width(), whole.Height());
        board.DrawSheet(0, 0, whole, Sheet);
        break;
    case TPicturePaint::HalfSize:
        board.SetSize(pane.PreviewWidth, pane.PreviewHeight);
        // A 480 x 256 sheet becomes 240 x 128, exactly the chip set's preview.
        board.StretchDrawSheet({0, 0, whole.Width() / 2, whole.Height() / 2}, Sheet, whole);
        break;
    case TPicturePaint::HalfCrop:
        board.SetSize(pane.PreviewWidth, pane.PreviewHeight);
        // The source comes from the preview size, so the scale stays one half whatever an
        // auto-sized sheet measures.
        board.StretchDrawSheet({0, 0, pane.PreviewWidth, pane.PreviewHeight}, Sheet,
                               {0, 0, 2 * pane.PreviewWidth, 2 * pane.PreviewHeight});
        break;
    case TPicturePaint::CellGrid: {
        board.SetSize(pane.PreviewWidth, pane.PreviewHeight);
        fillWithColourZero();
        // 256 / 4 gives 64-pixel cells for the weapons, 192 / 4 gives 48 for the characters; eight
        // such rows make up their sheet heights of 512 and 384.
        const int cell = pane.PreviewWidth / kCellGridColumns;
        for (int row = 0; row < kCellGridRows; ++row) {
            const TRect place = CellGridPlace(row, cell);
            board.DrawSheet(place.Left, place.Top, CellGridSource(row, cell), Sheet);
        }
        break;
    }
    case TPicturePaint::Centred: {
        board.SetSize(pane.PreviewWidth, pane.PreviewHeight);
        fillWithColourZero();
        // In a 240 x 160 preview a 100 x 60 sheet starts at (70, 50), and a 300 x 200 one at (-30,
        // -20).
        const TPoint at = CentredOrigin(pane.PreviewWidth, pane.PreviewHeight, whole.Width(), whole.Height());
        board.DrawSheet(at.X, at.Y, whole, Sheet);
        break;
    }
    }
}

void TFormSelPictureBase::ScrollFrame1Paint() { PaintPreview(Pane1); }

void TFormSelPictureBase::PaintPreview(TPicturePane& pane) {
    QPainter* canvas = pane.Frame->Canvas();
    if (!canvas) return;
    const QRect client = pane.Frame->viewport()->rect();
    // Where the board does not reach (an empty sheet), the preview is black.
    if (pane.Board.Width() < client.width() || pane.Board.Height() < client.height())
        canvas->fillRect(client, Qt::black);
    // An empty sheet at full size leaves a 0 x 0 board, which has no image to copy.
    if (pane.Board.Width() > 0 && pane.Board.Height() > 0) canvas->drawImage(0, 0, BoardImage(pane.Board));
}

// Goes through the button, so a double click ends the dialog just as OK does, and does nothing
// while OK is disabled.
void TFormSelPictureBase::Confirm() { ButtonOk->click(); }

void TFormSelPictureBase::IconListBox1DblClick() {
    if (ListDblClickConfirms()) Confirm();
}

void TFormSelPictureBase::ScrollFrame1DblClick() { Confirm(); }

// Matches the same three objects that SetUpPane filters; keep the two in step. Other watched
// objects give null.
TPicturePane* TFormSelPictureBase::PaneOf(QObject* watched) {
    for (TPicturePane* pane : FPanes)
        if (watched == pane->List || watched == pane->List->viewport() || watched == pane->Frame->viewport())
            return pane;
    return nullptr;
}

bool TFormSelPictureBase::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonDblClick || type == QEvent::MouseButtonPress)
        if (TPicturePane* pane = PaneOf(watched)) {
            const bool onList = watched != pane->Frame->viewport();
            // The event is consumed only when it confirms; otherwise the list handles the double
            // click as usual.
            if (type == QEvent::MouseButtonDblClick && onList && ListDblClickConfirms()) {
                Dispatch([this, pane] {
                    if (pane == &Pane1) IconListBox1DblClick();
                    else Confirm();
                });
                return true;
            }
            // Preview double clicks are left to OnDblClick, since handling them here too would
            // press OK twice. The first press of a double click still arrives here, so
            // PreviewPressed runs before the confirmation.
            if (type == QEvent::MouseButtonPress && !onList) {
                const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
                pane->Frame->setFocus();
                Dispatch([this, pane, at] { PreviewPressed(*pane, at.x(), at.y()); });
            }
        }
    return TFormNoxBase::eventFilter(watched, event);
}

} // namespace zev
