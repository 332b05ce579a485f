/*
 * Lists the movie files and keeps FileName equal to the selected line. Each showing fills the
 * list, selects the line for the caller's FileName and then runs the click handler, which writes
 * the name back. There is no preview, so the handler loads nothing.
 */
#include "SelMovie.h"

#include "ZEV_RT/RuntimeData.h"
#include "controls/FormBuilder.h"
#include "controls/IconListBox.h"
#include "editor/MaterialList.h"
#include "editor/PickerGlyphs.h"
#include "editor/PickerRules.h"

#include <QPushButton>
#include <QShowEvent>

namespace zev {

namespace {

constexpr int kClientWidth = 233, kClientHeight = 329;
// The selected movie shows as the fifth visible row.
constexpr int kSelectionRow = 5;

} // namespace

TFormSelMovie::TFormSelMovie(QWidget* owner) : TFormNoxBase(owner) {
    // This is 296; the list runs from 8 to 288, 8 pixels above the buttons.
    const int buttonTop = kClientHeight - 33;
    BuildFormRows(*this, {"视频动画", kClientWidth, kClientHeight},
                  {
                      {TKind::IconListBox, "IconListBox1", "", QRect(8, 8, kClientWidth - 16, buttonTop - 16), 0,
                       [this] { IconListBox1Click(); }, nullptr, Into(IconListBox1)},
                      {TKind::Button, "ButtonOk", "确定(&O)", QRect(kClientWidth - 164, buttonTop, 75, 25),
                       cfDefault | cfModalOk, nullptr, nullptr, Into(ButtonOk)},
                      {TKind::Button, "ButtonCancel", "取消", QRect(kClientWidth - 83, buttonTop, 75, 25),
                       cfCancel | cfModalCancel, nullptr, nullptr, Into(ButtonCancel)},
                  });
    IconListBox1->SetGlyph(FilmGlyph());
    // Qt emits this signal for a line, not for the empty area below the lines.
    connect(IconListBox1, &QListWidget::itemDoubleClicked, this, [this] { Dispatch([this] { ButtonOk->click(); }); });
}

void TFormSelMovie::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    // A restore by the window system must not refill the list and lose the user's selection.
    if (!event->spontaneous()) Dispatch([this] { FormShow(); });
}

void TFormSelMovie::FormShow() {
    ListMaterials(FEntries, "Movie", kMovieExtensions);
    {
        // Filling and selecting are not the user's choices.
        TUpdating updating(*this);
        FillMaterialList(*IconListBox1, FEntries);
        // Needs the incoming FileName, which the click below replaces.
        const TListPick pick = PickListEntry(FEntries, FileName, kSelectionRow);
        SelectMaterialLine(*IconListBox1, pick.Index, pick.TopIndex);
    }
    IconListBox1Click();
}

void TFormSelMovie::IconListBox1Click() {
    // An empty list gives -1 and so an empty FileName.
    const int index = IconListBox1->ItemIndex();
    FileName = index >= 0 && index < int(FEntries.size()) ? StripQrbSuffix(FEntries[size_t(index)]) : "";
}

} // namespace zev
