// The folder view over a temporary tree and an injected drive table.
#include "ControlTestUtil.h"
#include "controls/FolderView.h"
#include "support/TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace zev {
namespace {

// root/
//   home/Docs/Deep, home/.hidden, home/file.txt
//   media/floppy/F, media/cd/Sub, media/fixed/x
struct TViewFixture {
    zevtest::TTempFolder Temp;
    // Tests compare paths as plain strings, so the root goes through foldertree::Normal before P
    // builds on it. Temp must stay declared above, since this initialiser reads it.
    std::string Root = foldertree::Normal(Temp.Path().string());
    TFolderView* View;
    QWidget Window;
    std::string P(const char* rel) const { return Root + "/" + rel; }
    TViewFixture() {
        for (const char* d :
             {"home/Docs/Deep", "home/.hidden", "home/b", "home/A", "media/floppy/F", "media/cd/Sub", "media/fixed/x"})
            fs::create_directories(P(d));
        zevtest::WriteText(P("home/file.txt"), "not a folder");
        Window.resize(300, 400);
        View = new TFolderView(&Window);
        View->setGeometry(0, 0, 300, 400);
        View->SetHomeFolder(P("home"));
        // Ordinary folders stand in for drives, so floppy and CD cases need no hardware. The same
        // folders are also children of "media", which lets a test meet them both as drives and as
        // subfolders.
        View->SetDrives({{P("media/floppy"), TDriveKind::Floppy, true},
                         {P("media/cd"), TDriveKind::CdRom, true},
                         {P("media/fixed"), TDriveKind::Fixed, false}});
    }
    // Looked up anew at each call, because changing the shown drives rebuilds the tree and an item
    // pointer kept from before would dangle.
    QTreeWidgetItem* Computer() const { return View->topLevelItem(0); }
    std::vector<std::string> ChildPaths(QTreeWidgetItem* item) const {
        std::vector<std::string> paths;
        for (int i = 0; i < item->childCount(); ++i) paths.push_back(TFolderView::PathOf(item->child(i)));
        return paths;
    }
    // Searches only items already in the tree, collapsed ones included. A folder whose parent has
    // not been read yet gives null, so select or expand towards it first.
    QTreeWidgetItem* Find(const std::string& path) const {
        QTreeWidgetItemIterator it(View);
        for (; *it; ++it)
            if (TFolderView::PathOf(*it) == path) return *it;
        return nullptr;
    }
};

TEST(FolderView, TopLevelDrivesAndTheirFilter) {
    TViewFixture f;
    ASSERT_EQ(f.View->topLevelItemCount(), 2);
    EXPECT_EQ(f.Computer()->text(0), QString::fromUtf8("计算机"));
    EXPECT_EQ(TFolderView::PathOf(f.View->topLevelItem(1)), f.P("home"));
    EXPECT_TRUE(f.Computer()->isExpanded());
    EXPECT_EQ(f.View->currentItem(), f.Computer());
    EXPECT_EQ(f.View->GetSelectedPath(), ""); // the computer node
    // "/" comes first although the table does not list it; the others keep the table's order and
    // are not sorted.
    EXPECT_EQ(f.ChildPaths(f.Computer()),
              (std::vector<std::string>{"/", f.P("media/floppy"), f.P("media/cd"), f.P("media/fixed")}));

    QSignalSpy change(f.View, &TFolderView::OnChange);
    f.View->SetDisplayDrives(ddFixed); // rebuilds
    EXPECT_EQ(f.ChildPaths(f.Computer()), (std::vector<std::string>{"/", f.P("media/fixed")}));
    // The hidden roots are left out below other folders too.
    f.View->SetSelectedPath(f.P("media"));
    QTreeWidgetItem* media = f.Find(f.P("media"));
    ASSERT_TRUE(media);
    media->setExpanded(true);
    EXPECT_EQ(f.ChildPaths(media), std::vector<std::string>{f.P("media/fixed")});
    // A path below a hidden drive selects the deepest node found.
    f.View->SetSelectedPath(f.P("media/cd/Sub"));
    EXPECT_EQ(f.View->GetSelectedPath(), f.P("media"));
    EXPECT_GE(change.count(), 1);
}

TEST(FolderView, SelectingPathsAndLazyChildren) {
    TViewFixture f;
    f.View->SetSelectedPath(f.P("home/Docs/Deep"));
    EXPECT_EQ(f.View->GetSelectedPath(), f.P("home/Docs/Deep"));
    EXPECT_TRUE(f.Find(f.P("home/Docs"))->isExpanded());
    const std::string before = f.View->GetSelectedPath();
    // A path that does not exist, or is no folder, leaves the selection alone. It does not fall
    // back to the deepest folder found, as a path below a hidden drive does.
    f.View->SetSelectedPath(f.P("home/missing"));
    f.View->SetSelectedPath(f.P("home/file.txt"));
    EXPECT_EQ(f.View->GetSelectedPath(), before);

    // Children: folders only, hidden ones too, by name without regard to case;
    // read on the first expansion, so a folder made after the build shows.
    QTreeWidgetItem* home = f.View->topLevelItem(1);
    // Must be made before the expansion below: children are read when an item is first expanded,
    // and the selection above has not yet filled this top-level item.
    fs::create_directories(f.P("home/Later"));
    fs::create_directories(f.P("home/Docs/Later")); // Docs was read already
    home->setExpanded(true);
    // Sorting by bytes would put "b" last, after the capitals; without regard to case it comes
    // between "A" and "Docs". The plain file is left out.
    EXPECT_EQ(f.ChildPaths(home), (std::vector<std::string>{f.P("home/.hidden"), f.P("home/A"), f.P("home/b"),
                                                            f.P("home/Docs"), f.P("home/Later")}));
    QTreeWidgetItem* a = f.Find(f.P("home/A"));
    // "A" has no subfolders and so gets no expander, while "Docs" holds some; this is known before
    // either item is expanded here.
    EXPECT_EQ(a->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicator);
    EXPECT_EQ(f.Find(f.P("home/Docs"))->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);

    f.View->clearSelection();
    // Qt keeps the current item apart from the selection, so both are cleared before the path is
    // expected to be empty.
    f.View->setCurrentItem(nullptr);
    EXPECT_EQ(f.View->GetSelectedPath(), "");
}

TEST(FolderView, RightPressOnlyReportsAndNamesKeepTheirBytes) {
    TViewFixture f;
    // The bytes FF and FE never occur in valid UTF-8. A trip through QString as UTF-8 would
    // replace them, so the view has to keep the path's own bytes.
    const std::string odd = f.P("home/") + "bad\xFF\xFEname";
    fs::create_directories(odd);
    ASSERT_TRUE(zevtest::ShowActive(f.Window));
    f.View->SetSelectedPath(odd);
    EXPECT_EQ(f.View->GetSelectedPath(), odd);

    // The spies start after the selection above, so its change is not counted.
    QSignalSpy change(f.View, &TFolderView::OnChange);
    QSignalSpy down(f.View, &TFolderView::OnMouseDown);
    QTreeWidgetItem* home = f.View->topLevelItem(1);
    // Selecting the odd folder may have scrolled this item out of sight, and the mouse events need
    // a point inside the viewport.
    f.View->scrollToItem(home);
    const QPoint at = f.View->visualItemRect(home).center();
    QTest::mousePress(f.View->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(f.View->viewport(), Qt::RightButton, {}, at);
    EXPECT_EQ(down.count(), 1);
    EXPECT_EQ(change.count(), 0);
    EXPECT_EQ(f.View->GetSelectedPath(), odd);
    // A left click at the same point does select home, which proves that the right press hit the
    // item and was not just a miss.
    QTest::mouseClick(f.View->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(f.View->GetSelectedPath(), f.P("home"));
}

} // namespace
} // namespace zev
