/*
 * Implements one picture picker form whose texts, sizes, folder and preview style come from a row
 * of constants. Showing the form fills the list and selects the line for PictureName; from then on
 * each selection sets the name, loads the sheet and redraws the preview board. Painting only
 * copies that board to the scroll frame, so the board must be redrawn whenever the sheet changes.
 */
#include "editor/SelPicture.h"

#include "ZEV_RT/EditorUtils.h"
#include "ZEV_RT/RuntimeData.h"
#include "controls/BoardImage.h"
#include "controls/FormBuilder.h"
#include "controls/IconListBox.h"
#include "controls/ScrollFrame.h"
#include "editor/DataModule1.h"
#include "editor/MaterialList.h"
#include "editor/PickerRules.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

namespace zev {

namespace {

constexpr int kClientWidth = 545;
constexpr int kBackdropWidth = 320, kBackdropHeight = 256;

// Caption, folder, client height, list height, preview, line glyph, transparency.
const TPicturePicker kPanoramaPicker{"远景图片", "Panorama", 345, 276, TPicturePreview::Fitted, PanoramaListGlyph};
const TPicturePicker kBackdropPicker{"背景图片", "Backdrop", 313, 244, TPicturePreview::TopLeft, BackdropListGlyph};
const TPicturePicker kPicturePicker{"附加图片", "Picture", 345, 276, TPicturePreview::Fitted, PictureListGlyph, true};

} // namespace

// The form keeps a reference to the picker row, so the row must outlive it; the constants above
// do. With a client height of 345 and a list height of 276, the pane is 292 high and ends at 300,
// and the buttons start at 310.
TFormSelPicture::TFormSelPicture(QWidget* owner, const TPicturePicker& picker) : TFormNoxBase(owner), FPicker(picker) {
    const int paneHeight = picker.ListHeight + 16;
    const int buttonTop = picker.ClientHeight - 35;
    BuildFormRows(
        *this, {picker.Caption, kClientWidth, picker.ClientHeight},
        {
            {TKind::TabControl, "TabControl1", "", QRect(8, 8, kClientWidth - 16, paneHeight), 0, nullptr, nullptr},
            {TKind::IconListBox, "IconListBox1", "", QRect(8, 8, 177, picker.ListHeight), 0,
             [this] { IconListBox1Click(); }, "TabControl1", Into(IconListBox1)},
            {TKind::ScrollFrame, "ScrollFrame1", "", QRect(193, 8, 324, 244), 0, [this] { ScrollFrame1Paint(); },
             "TabControl1", Into(ScrollFrame1)},
            {TKind::Button, "ButtonOk", "确定(&O)", QRect(kClientWidth - 164, buttonTop, 75, 25), cfDefault | cfModalOk,
             nullptr, nullptr, Into(ButtonOk)},
            {TKind::Button, "ButtonCancel", "取消", QRect(kClientWidth - 83, buttonTop, 75, 25),
             cfCancel | cfModalCancel, nullptr, nullptr, Into(ButtonCancel)},
        });
    // The frame serves as a plain drawing surface: the preview is made to its size or cut to a
    // fixed board, so nothing scrolls.
    ScrollFrame1->HorzScrollBar().SetVisible(false);
    ScrollFrame1->VertScrollBar().SetVisible(false);
    ScrollFrame1->SetOpaque(true);
    IconListBox1->SetGlyph(picker.LineGlyph());
    Sheet.AutoSize = true;
    Sheet.Transparent = picker.Transparent;
    IconListBox1->installEventFilter(this);
    // Qt delivers mouse events over a scrolling list to its viewport, so filtering the list alone
    // would miss double clicks on its lines.
    IconListBox1->viewport()->installEventFilter(this);
    connect(ScrollFrame1, &TScrollFrame::OnDblClick, this, [this] { Confirm(); });
}

TFormSelPicture::TFormSelPicture(QWidget* owner) : TFormSelPicture(owner, kPicturePicker) {}

TFormSelPanorama::TFormSelPanorama(QWidget* owner) : TFormSelPicture(owner, kPanoramaPicker) {}

TFormSelBackdrop::TFormSelBackdrop(QWidget* owner) : TFormSelPicture(owner, kBackdropPicker) {}

void TFormSelPicture::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    // Spontaneous shows come from the window system, for example on restoring a minimised window;
    // refilling then would needlessly reload the list.
    if (!event->spontaneous()) Dispatch([this] { FormShow(); });
}

void TFormSelPicture::FormShow() {
    FEntries.clear();
    ListMaterials(FEntries, FPicker.Folder, kPictureExtensions);
    {
        // Filling and selecting are not the user's choices.
        TUpdating updating(*this);
        FillMaterialList(*IconListBox1, FEntries);
        const TListPick pick = PickListEntry(FEntries, PictureName);
        SelectMaterialLine(*IconListBox1, pick.Index, pick.TopIndex);
    }
    // Called by hand once the guard has ended, so that the initial selection also loads its
    // picture and draws the preview.
    IconListBox1Click();
}

void TFormSelPicture::IconListBox1Click() {
    const int index = IconListBox1->ItemIndex();
    // With no line selected the index is negative and the name becomes empty. A line "Sky <QRB>"
    // gives "Sky", so the name alone doesn't tell which source it came from.
    PictureName = index >= 0 && index < int(FEntries.size()) ? StripQrbSuffix(FEntries[size_t(index)]) : "";
    // Only a file that exists is opened: a bare name is never a path.
    const std::string path = LocateMaterialFile(PictureName, FPicker.Folder, kPictureExtensions);
    // Freed before the file check, so that a missing file doesn't leave the previous picture in
    // the preview.
    Sheet.FreeBuffer();
    if (!path.empty()) Sheet.LoadFromFile(path, false);
    DrawPreview();
    ScrollFrame1->viewport()->update();
}

void TFormSelPicture::DrawPreview() {
    if (FPicker.Preview == TPicturePreview::Fitted) {
        const QSize client = ScrollFrame1->viewport()->size();
        // The board takes the viewport's current size, which is the area the picture is fitted
        // into.
        FBoard.SetSize(client.width(), client.height());
        DrawFittedPicture(FBoard, Sheet);
    } else {
        FBoard.SetSize(kBackdropWidth, kBackdropHeight);
        // The source is always 320 wide but as high as the sheet: a picture 240 high is taken as
        // 320 x 240.
        FBoard.DrawSheet(0, 0, {0, 0, kBackdropWidth, Sheet.GetBounds().Height()}, Sheet);
    }
}

void TFormSelPicture::ScrollFrame1Paint() {
    QPainter* canvas = ScrollFrame1->Canvas();
    if (!canvas) return;
    // The board has no width until the first DrawPreview, and a paint may come before that.
    if (FBoard.Width() > 0) canvas->drawImage(0, 0, BoardImage(FBoard));
}

// Goes through the OK button, so a double click closes the form the same way as a press on OK.
void TFormSelPicture::Confirm() { ButtonOk->click(); }

bool TFormSelPicture::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == IconListBox1 || watched == IconListBox1->viewport()) &&
        event->type() == QEvent::MouseButtonDblClick) {
        Confirm();
        // Consumes the double click, so the list doesn't handle it as well.
        return true;
    }
    return TFormNoxBase::eventFilter(watched, event);
}

} // namespace zev
