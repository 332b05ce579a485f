/*
 * Lets the user drag an area's rectangle on a map and returns it in AreaRect. The caller sets
 * MapTree, Map and AreaRect before showing the dialog, because FormShow hands them to the area
 * controller. While the dialog is open the controller's Selection is the working copy, and its
 * OnChange keeps the label and the OK button in step. AreaRect is written only by ButtonOkClick,
 * so cancelling leaves the caller's rectangle as it was.
 */
#include "editor/MapSetArea.h"

#include "controls/AlignLayout.h"
#include "controls/FormBuilder.h"
#include "controls/MenuButton.h"
#include "controls/SharedImages.h"
#include "platform/qt/QtText.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>

namespace zev {

namespace {
// The cell size of each zoom button, by tag - 1.
constexpr int kZoomCellSizes[3] = {32, 16, 8};
// The shared image list's pictures of the zoom buttons start here (tag 1).
constexpr int kFirstZoomImage = 10;
} // namespace

TFormAreaMaker::TFormAreaMaker(QWidget* owner)
    : TFormMapViewer(owner, [](TViewHost& host) { return std::make_unique<TAreaMaker>(host); }) {
    setObjectName(QStringLiteral("FormAreaMaker"));
}

bool TFormAreaMaker::PaintBoxMouseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    switch (event->type()) {
    case QEvent::MouseMove:
        // A move means something only during a drag; without the capture it is taken and ignored.
        if (Maker().Captured()) Maker().DummyPaintBoxMouseMove(p.x(), p.y());
        return true;
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonPress:
        // A press while a drag is already running, such as one of a second button, goes to the
        // capture handler and does not begin a new rectangle.
        if (Maker().Captured()) Maker().DummyPaintBoxMouseDown(ToMouseButton(event->button()));
        else Maker().PaintBoxMouseDown(ToMouseButton(event->button()), p.x(), p.y());
        return true;
    case QEvent::MouseButtonRelease: Maker().DummyPaintBoxMouseUp(); return true;
    default: return false;
    }
}

TFormMapSetArea::TFormMapSetArea(QWidget* owner) : TFormNoxBase(owner) {
    using F = TFormMapSetArea;
    // clang-format off
    BuildForm<F>(*this, {"设定区域", 660, 541}, {
        // kind              name            caption     left top  w    h  flags                   handler               parent
        {TKind::Panel,      "Panel1",       "",           0, 500, 660, 41, cfAlignBottom},
        {TKind::MenuButton, Stored("MenuButton1", &F::MenuButtons, 0), "",           8,   9,  23, 23, 0,                      &F::MenuButton1Click, "Panel1"},
        {TKind::MenuButton, Stored("MenuButton2", &F::MenuButtons, 1), "",          31,   9,  23, 23, 0,                      &F::MenuButton2Click, "Panel1"},
        {TKind::MenuButton, Stored("MenuButton3", &F::MenuButtons, 2), "",          54,   9,  23, 23, 0,                      &F::MenuButton3Click, "Panel1"},
        {TKind::Label,      Stored("Label1", &F::Label1), "",          88,   9, 185, 23, 0,                      nullptr,              "Panel1"},
        {TKind::Button,     Stored("ButtonOk", &F::ButtonOk), "确定(&O)",  496,   8,  75, 25, cfDefault | cfModalOk,  &F::ButtonOkClick,    "Panel1"},
        {TKind::Button,     "ButtonCancel", "取消",      577,   8,  75, 25, cfCancel | cfModalCancel, nullptr,           "Panel1"},
    });
    // clang-format on
    AreaView = new TFormAreaMaker(this);
    AreaView->setObjectName(QStringLiteral("AreaView"));
    SetAlign(AreaView, TAlign::alClient);
    TAlignLayout::Of(this)->addWidget(AreaView);
    for (int i = 0; i < 3; ++i) {
        TMenuButton* button = MenuButtons[i];
        // The tag links button, picture and zoom: tag 1 has picture 10 and 32 pixels per cell, tag
        // 3 has picture 12 and 8 pixels.
        button->setProperty("Tag", i + 1);
        button->SetFlat(true);
        // The shared list may not exist; the buttons then go without pictures.
        if (TImageListEx* images = SharedImageList()) button->SetImages(images);
        button->SetImageIndex(kFirstZoomImage + i);
    }
    // The middle button starts down to match the 16 pixels per cell that FormShow sets.
    MenuButtons[1]->SetDown(true);
    Label1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label1->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    Label1->setIndent(4);
    AreaView->Maker().OnChange = [this] { AreaViewChange(); };
}

void TFormMapSetArea::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    // A spontaneous show comes from the window system, for example when the window is restored.
    // Running FormShow then would replace the rectangle being dragged with the old AreaRect.
    if (!event->spontaneous()) Dispatch([this] { FormShow(); });
}

void TFormMapSetArea::FormShow() {
    TAreaMaker& view = AreaView->Maker();
    view.MapTree = MapTree;
    view.Map = Map;
    view.Reload();
    view.Selection = AreaRect;
    view.SetCellSize(16);
    view.Host().FocusFrame();
    // Brings the label and OK in line with the starting rectangle, before any drag has reported a
    // change.
    AreaViewChange();
}

void TFormMapSetArea::AreaViewChange() {
    const TRect& selection = AreaView->Maker().Selection;
    // The text comes as code page 936 bytes and has to be converted for Qt.
    Label1->setText(FromCp936(AreaRectText(selection)));
    ButtonOk->setEnabled(!AreaRectEmpty(selection));
}

void TFormMapSetArea::MenuButtonClick(int tag) {
    // Shows the busy cursor until the function returns, as drawing the map at a new size can take
    // a while.
    THostBusyCursor busy(AreaView->View().Host());
    // The tag must be 1 to 3, as it indexes the table without a check; tag 2 reads entry 1, which
    // is 16.
    AreaView->View().SetCellSize(kZoomCellSizes[tag - 1]);
    for (TMenuButton* button : MenuButtons) button->SetDown(button->property("Tag").toInt() == tag);
}

void TFormMapSetArea::ButtonOkClick() { AreaRect = AreaView->Maker().Selection; }

} // namespace zev
