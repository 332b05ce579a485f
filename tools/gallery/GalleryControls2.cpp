// The gallery's part for the button list, slider, list boxes, fixed memo, small
// controls, splitter between aligned panes and folder view. Every picture here is
// drawn by the gallery; the folder view looks at a small tree the gallery makes in
// the temporary folder, with drives of its own, so the picture is the same on
// every machine.
#include "GalleryControls2.h"

#include "controls/AlignLayout.h"
#include "controls/ButtonList.h"
#include "controls/DeluxeLabel.h"
#include "controls/FakeGroupBox.h"
#include "controls/FixedMemo.h"
#include "controls/FolderView.h"
#include "controls/IconListBox.h"
#include "controls/ImageButton.h"
#include "controls/ImageListEx.h"
#include "controls/MarkListBox.h"
#include "controls/MenuButton.h"
#include "controls/Slider.h"
#include "controls/SmartListBox.h"
#include "controls/SmartSplitter.h"
#include "controls/SpeedDivider.h"
#include "platform/qt/ClassicLook.h"
#include "platform/qt/QtText.h"

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPainter>

#include <filesystem>

namespace zev {

namespace {

// Creates a T as a child of parent, which then owns and deletes it; the position is relative to
// that parent. Names need not be unique: the four tool bar buttons share one, so a lookup by name
// would not tell them apart.
template <class T>
T* Place(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* widget = new T(parent);
    widget->setObjectName(Utf8(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

TFakeGroupBox* Group(QWidget* parent, const char* caption, int x, int y, int w, int h) {
    auto* box = Place<TFakeGroupBox>(parent, "Group", x, y, w, h);
    box->SetCaption(Utf8(caption));
    return box;
}

// Sixteen-pixel tool pictures: simple shapes on a magenta mask colour.
QImage ToolStrip() {
    // Five cells of 16 x 16 stacked downwards; the cell number is the image index used by the
    // buttons below, so the order of the cases matters. Cell 3 starts at y = 48, and its triangle
    // runs through (4, 50), (13, 56) and (4, 62). The painter's default of no antialiasing keeps
    // the edges from mixing with the mask colour.
    QImage strip(16, 16 * 5, QImage::Format_RGB32);
    strip.fill(QColor(255, 0, 255));
    QPainter p(&strip);
    const QColor colours[] = {QColor(0, 96, 192), QColor(0, 128, 0), QColor(192, 64, 0), QColor(128, 0, 128),
                              QColor(64, 64, 64)};
    for (int k = 0; k < 5; ++k) {
        p.setPen(QColor(0, 0, 0));
        p.setBrush(colours[k]);
        const int y = 16 * k;
        switch (k) {
        case 0: p.drawRect(2, y + 2, 11, 11); break;
        case 1: p.drawEllipse(2, y + 2, 11, 11); break;
        case 2: p.drawPolygon(QPolygon({QPoint(8, y + 2), QPoint(14, y + 13), QPoint(2, y + 13)})); break;
        case 3: p.drawPolygon(QPolygon({QPoint(4, y + 2), QPoint(13, y + 8), QPoint(4, y + 14)})); break;
        default: p.drawRect(4, y + 4, 8, 8); break;
        }
    }
    return strip;
}

// Returns the root of the sample tree, or an empty string if the root is a symbolic link, in which
// case nothing is created where the link leads. Folders left from an earlier run are kept and
// reused, and file system errors go to ec instead of being thrown.
std::string GalleryTree() {
    const std::filesystem::path root = std::filesystem::path(QDir::tempPath().toStdString()) / "zevlumo-gallery";
    std::error_code ec;
    if (std::filesystem::is_symlink(root, ec)) return {};
    // Only the deepest folders are listed, since create_directories makes the parents as well: the
    // first entry also yields Games and Games/Quest.
    for (const char* d : {"Games/Quest/Music", "Games/Quest/Sound", "Games/Town", "Projects", "Floppy"})
        std::filesystem::create_directories(root / d, ec);
    return root.string();
}

} // namespace

// Builds the whole page as a child of parent, which owns it, and returns it so that the caller can
// position it. Each group is placed in page coordinates, and its controls in the group's own.
QWidget* BuildGalleryControls2(QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("GalleryControls2"));
    page->resize(760, 400);

    // Static because the buttons are given its address: it has to outlive this function and the
    // widgets that draw from it.
    static TImageListEx images(16, 16);
    images.LoadStrip(ToolStrip());

    // Buttons, sliders, title.
    QWidget* g = Group(page, "TButtonList / TSlider", 8, 0, 190, 250);
    auto* buttons = Place<TButtonList>(g, "ButtonList1", 10, 20, 164, 76);
    buttons->SetItems({Utf8("文章"), Utf8("选项"), Utf8("等待"), Utf8("开关"), Utf8("变量"), Utf8("计时")});
    buttons->SetButtonEnabled(4, false);
    auto* s1 = Place<TSlider>(g, "Slider1", 10, 104, 121, 25);
    // The maximum is set first, so that 15 is within the range by the time the position is set.
    s1->SetMax(20);
    s1->SetPageSize(5);
    s1->SetPosition(15);
    auto* s2 = Place<TSlider>(g, "Slider2", 10, 134, 121, 25);
    s2->SetPosition(3);
    Place<TSlider>(g, "Slider3", 10, 164, 121, 25)->setEnabled(false);
    Place<TDeluxeLabel>(g, "DeluxeLabel1", 10, 198, 121, 21)->SetCaption(QStringLiteral("ZevLumo"));
    auto* divider = Place<TSpeedDivider>(g, "Divider0", 140, 196, 8, 24);
    divider->hide();

    // Tool bar and image buttons.
    QWidget* t = Group(page, "TMenuButton / TImageButton", 206, 0, 190, 110);
    auto* bar = Place<QWidget>(t, "ToolBar", 8, 20, 174, 25);
    // Running left edge of the next item. The first two buttons sit at 0 and 23, the divider at 46
    // and the other two at 54 and 77, ending at 100 of the bar's 174 pixels.
    int x = 0;
    for (int k = 0; k < 4; ++k) {
        if (k == 2) {
            Place<TSpeedDivider>(bar, "Divider1", x, 1, 8, 23);
            x += 8;
        }
        auto* b = Place<TMenuButton>(bar, "MenuButton", x, 1, 23, 22);
        b->SetFlat(true);
        b->SetTransparent(false);
        b->SetImages(&images);
        b->SetImageIndex(k);
        // The second button shows the pressed state and the fourth has a drop-down menu, so one
        // bar covers the different looks.
        if (k == 1) b->SetDown(true);
        if (k == 3) {
            // The button is the menu's parent, so the menu is deleted along with it.
            auto* menu = new QMenu(b);
            menu->addAction(Utf8("新建"));
            b->SetDropdownMenu(menu);
        }
        x += 23;
    }
    auto* play = Place<TImageButton>(t, "ImageButton1", 8, 54, 80, 25);
    play->setText(Utf8("播放"));
    play->SetImages(&images);
    play->SetImageIndex(3);
    auto* stop = Place<TImageButton>(t, "ImageButton2", 96, 54, 80, 25);
    stop->setText(Utf8("停止"));
    stop->SetImages(&images);
    stop->SetImageIndex(4);
    stop->setEnabled(false);

    // List boxes.
    QWidget* l = Group(page, "TMarkListBox / TSmartListBox / TIconListBox", 404, 0, 348, 110);
    auto* ranks = Place<TMarkListBox>(l, "MarkListBox1", 8, 20, 108, 80);
    ranks->addItems({Utf8("火"), Utf8("冰"), Utf8("雷"), Utf8("毒"), Utf8("光")});
    // Gives every row a different mark value, 0 to 4, so that all five can be compared in one
    // list.
    for (int i = 0; i < 5; ++i) ranks->SetMark(i, i);
    ranks->setCurrentRow(1);
    auto* checks = Place<TMarkListBox>(l, "MarkListBox2", 120, 20, 70, 80);
    checks->SetMode(TMarkMode::mmCheck);
    checks->addItems({Utf8("麻痹"), Utf8("沉默"), Utf8("混乱")});
    checks->SetChecked(0, true);
    checks->SetChecked(2, true);
    auto* smart = Place<TSmartListBox>(l, "SmartListBox1", 194, 20, 70, 80);
    smart->addItems({QStringLiteral("0001:Hero"), QStringLiteral("0002:Mage"), QStringLiteral("0003:Thief")});
    smart->setCurrentRow(0);
    auto* popup = new QMenu(smart);
    popup->addAction(Utf8("复制"));
    popup->addAction(Utf8("粘贴"));
    smart->SetPopupMenu(popup);
    auto* icons = Place<TIconListBox>(l, "IconListBox1", 268, 20, 72, 80);
    icons->addItems({QStringLiteral("(OFF)"), QStringLiteral("Battle1"), QStringLiteral("Town")});
    QImage note(16, 16, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so it has to be filled before the note is drawn on
    // it.
    note.fill(Qt::white);
    {
        // The inner block ends the painter before the image is handed to SetGlyph, so that the
        // drawing is finished and the image is no longer being painted on.
        QPainter p(&note);
        p.setPen(QColor(0, 0, 128));
        p.setBrush(QColor(0, 0, 128));
        p.drawEllipse(2, 8, 5, 4);
        p.drawLine(7, 2, 7, 10);
        p.drawLine(7, 2, 11, 4);
    }
    icons->SetGlyph(note);
    icons->setCurrentRow(1);

    // Fixed memo, group boxes.
    QWidget* m = Group(page, "TFixedMemo / TFakeGroupBox", 206, 118, 546, 132);
    auto* memo = Place<TFixedMemo>(m, "FixedMemo1", 8, 20, 260, 54);
    memo->SetText(Utf8("村长：\n欢迎来到我们的村庄。\n北边的森林里有怪物，\n请多加小心。"));
    Group(m, "有效", 280, 16, 120, 50);
    // Same empty box as its neighbour but disabled, to show both states of the caption and frame
    // side by side.
    Group(m, "无效", 410, 16, 120, 50)->setEnabled(false);
    Place<QLabel>(m, "LabelMemo", 8, 84, 300, 16)->setText(Utf8("四行，Ctrl+Enter 确定，Esc 取消"));

    // Splitter between aligned panes, and the folder view.
    QWidget* s = Group(page, "TSmartSplitter / TFolderView", 8, 258, 744, 142);
    auto* panes = Place<QWidget>(s, "PanelPanes", 8, 20, 728, 114);
    // Installs itself as the layout of panes, which is what panes->layout() returns below; it has
    // to exist before the first addWidget.
    new TAlignLayout(panes);
    auto* folders = Place<TFolderView>(panes, "FolderView1", 0, 0, 260, 114);
    SetAlign(folders, TAlign::alLeft);
    panes->layout()->addWidget(folders);
    // The starting positions join without gaps: the folder view takes 0 to 259, the splitter 260
    // to 263 and the label begins at 264. The widgets are added in the same order, from left to
    // right.
    auto* splitter = Place<TSmartSplitter>(panes, "SmartSplitter1", 260, 0, 4, 114);
    splitter->SetAutoResize(false);
    panes->layout()->addWidget(splitter);
    auto* right = Place<QLabel>(panes, "PaneRight", 264, 0, 100, 114);
    right->setAutoFillBackground(true);
    right->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    right->setAlignment(Qt::AlignCenter);
    right->setText(Utf8("拖动左边的分隔条"));
    SetAlign(right, TAlign::alClient);
    panes->layout()->addWidget(right);

    const std::string tree = GalleryTree();
    // With an empty tree the paths below would become "/Projects" and the like at the file
    // system's root, so the folder view is then left as it was created.
    if (!tree.empty()) {
        folders->SetHomeFolder(tree + "/Projects");
        folders->SetDrives({{tree + "/Floppy", TDriveKind::Floppy, true}, {tree + "/Games", TDriveKind::Fixed, false}});
        folders->SetDisplayDrives(ddFixed | ddRemovable);
        // Comes last because the path lies under the Games drive, which the view learns of only
        // through SetDrives.
        folders->SetSelectedPath(tree + "/Games/Quest/Music");
    }
    return page;
}

} // namespace zev
