#include "SelBattle.h"
#include "platform/qt/QtText.h"

#include <QTabWidget>

namespace zev {

namespace {

constexpr int kMargin = 8;
// OK and Cancel below the pages.
constexpr int kButtonHeight = 25;
// The second tab: folder Battle2, its top-left 640 x 640 at half size.
constexpr const char* kLargeFolder = "Battle2";
constexpr int kLargePreview = 320;
constexpr const char* kTabCaptions[] = {"普通尺寸的图片", "大尺寸的图片"};
constexpr const char* kTabSheets[] = {"TabSheet1", "TabSheet2"};

} // namespace

TFormSelBattle::TFormSelBattle(QWidget* owner)
    : TFormSelPictureBase(owner, PictureMember("TFormSelBattle")),
      Pane2("IconListBox2", "ScrollFrame2", kLargeFolder, kLargePreview, kLargePreview, TPicturePaint::HalfCrop) {
    // Both tabs are laid out alike: the list at the left, as high as the larger
    // preview, the preview at its right.
    const QSize largeFrame = PreviewFrameSize(kLargePreview, kLargePreview);
    std::vector<TRowSpec> rows = PaneRows(Pane1, kTabSheets[0], QPoint(kMargin, kMargin), largeFrame.height());
    for (TRowSpec& row : PaneRows(Pane2, kTabSheets[1], QPoint(kMargin, kMargin), largeFrame.height()))
        rows.push_back(std::move(row));
    // The pages' size: the rows of the larger tab with a margin around them; the
    // page control adds its tab row at the window's font.
    const QRect widest = rows.back().Geometry;
    const QSize page(widest.right() + 1 + kMargin, widest.bottom() + 1 + kMargin);
    const QSize pages = PageControlSize(page, {kTabCaptions[0], kTabCaptions[1]});
    const std::vector<TRowSpec> pageRows = {
        {TKind::PageControl, "PageControl1", "", QRect(QPoint(kMargin, kMargin), pages), 0,
         [this] { PageControl1Change(); }, nullptr, Into(PageControl1)},
        {TKind::TabSheet, kTabSheets[0], kTabCaptions[0], QRect(), 0, nullptr, "PageControl1"},
        {TKind::TabSheet, kTabSheets[1], kTabCaptions[1], QRect(), 0, nullptr, "PageControl1"},
    };
    rows.insert(rows.begin(), pageRows.begin(), pageRows.end());
    const int clientWidth = kMargin + pages.width() + kMargin;
    const int clientHeight = kMargin + pages.height() + kMargin + kButtonHeight + kMargin;
    BuildPickerRows(std::move(rows), clientWidth, clientHeight, {&Pane1, &Pane2});
    for (int tab = 0; tab < 2; ++tab) PageControl1->widget(tab)->setMinimumSize(page);
    IconListBox2 = Pane2.List;
    ScrollFrame2 = Pane2.Frame;
}

TPicturePane& TFormSelBattle::PaneOfTab(int tab) { return tab == 0 ? Pane1 : Pane2; }

TPicturePane& TFormSelBattle::OpeningPane() {
    const int tab = Large == 0 ? 0 : 1;
    TUpdating updating(*this);
    PageControl1->setCurrentIndex(tab);
    return PaneOfTab(tab);
}

void TFormSelBattle::PageControl1Change() { ListPictures(PaneOfTab(PageControl1->currentIndex())); }

void TFormSelBattle::IconListBox2Click() { SelectPicture(Pane2); }

void TFormSelBattle::PictureLoaded(TPicturePane& pane) { Large = &pane == &Pane1 ? 0 : 1; }

} // namespace zev
