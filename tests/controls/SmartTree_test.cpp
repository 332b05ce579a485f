// The smart tree view: presses select first, a right click reports the node and
// opens the popup menu; the form builder's tree rows.
#include "ControlTestUtil.h"
#include "controls/FormBuilder.h"
#include "controls/SmartTree.h"
#include "platform_qt/support/QtTestSupport.h"

#include <QMenu>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace zev {
namespace {

// Fixture with a root and two child nodes in a 200 by 200 tree. The root starts as the current
// item, so a press that selects moves the current item away from it and a press that does nothing
// leaves it there.
class SmartTreeTest : public testing::Test {
protected:
    void SetUp() override {
        Tree.resize(200, 200);
        Root = new QTreeWidgetItem(&Tree, {QStringLiteral("项目")});
        First = new QTreeWidgetItem(Root, {QStringLiteral("MAP0001")});
        Second = new QTreeWidgetItem(Root, {QStringLiteral("MAP0002")});
        // Children of a collapsed node have no visible rectangle, so At() would give no usable
        // point for First and Second without this.
        Tree.expandAll();
        Tree.setCurrentItem(Root);
        Tree.SetPopupMenu(&Menu);
        Menu.addAction(QStringLiteral("新建地图"));
        // The tree must be shown and laid out before visualItemRect can place the simulated
        // presses.
        ASSERT_TRUE(zevtest::ShowActive(Tree));
    }
    // A right click on a node leaves the menu open; hiding it keeps an open popup from taking the
    // input of a later test.
    void TearDown() override { Menu.hide(); }
    QPoint At(QTreeWidgetItem* item) { return Tree.visualItemRect(item).center(); }
    QPoint Empty() { return QPoint(100, 180); }
    // Both events go to the viewport, because item views receive mouse input there and
    // visualItemRect is in viewport coordinates.
    void RightClick(QPoint at) {
        QTest::mousePress(Tree.viewport(), Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseRelease(Tree.viewport(), Qt::RightButton, Qt::NoModifier, at);
    }

    TSmartTreeView Tree;
    QMenu Menu;
    QTreeWidgetItem* Root = nullptr;
    QTreeWidgetItem* First = nullptr;
    QTreeWidgetItem* Second = nullptr;
};

// Follows one whole right click: the current item moves from Root to Second, the node is reported
// once, the menu is visible when the click returns, and press and release are signalled once each.
TEST_F(SmartTreeTest, RightClickOnANodeSelectsReportsAndOpensTheMenu) {
    EXPECT_FALSE(Tree.RightClickSelect());
    Tree.SetRightClickSelect(true);
    QSignalSpy popup(&Tree, &TSmartTreeView::OnPopupSelect);
    QSignalSpy down(&Tree, &TSmartTreeView::OnMouseDown);
    QSignalSpy up(&Tree, &TSmartTreeView::OnMouseUp);
    // Guards the fixture itself: the point Empty() returns must lie no higher than the bottom of
    // the last row, or the empty-space test would hit a node.
    ASSERT_FALSE(Empty().y() < Tree.visualItemRect(Second).bottom());
    RightClick(At(Second));
    EXPECT_EQ(Tree.currentItem(), Second);
    ASSERT_EQ(popup.count(), 1);
    EXPECT_EQ(popup[0][0].value<QTreeWidgetItem*>(), Second);
    EXPECT_TRUE(Menu.isVisible());
    EXPECT_EQ(down.count(), 1);
    EXPECT_EQ(up.count(), 1);
}

TEST_F(SmartTreeTest, RightClickOnEmptySpaceDoesNothing) {
    Tree.SetRightClickSelect(true);
    QSignalSpy popup(&Tree, &TSmartTreeView::OnPopupSelect);
    RightClick(Empty());
    EXPECT_EQ(Tree.currentItem(), Root);
    EXPECT_EQ(popup.count(), 0);
    EXPECT_FALSE(Menu.isVisible());
}

// RightClickSelect is left at its default, off, and the press is still expected to select. The
// silent itemPressed signal tells that the press was not passed on to the base class.
TEST_F(SmartTreeTest, RightPressSelectsWithoutTheTreesOwnHandling) {
    QSignalSpy pressed(&Tree, &QTreeWidget::itemPressed);
    QTest::mousePress(Tree.viewport(), Qt::RightButton, Qt::NoModifier, At(First));
    EXPECT_EQ(Tree.currentItem(), First);
    EXPECT_EQ(pressed.count(), 0); // the tree's own press handling did not run
    QTest::mouseRelease(Tree.viewport(), Qt::RightButton, Qt::NoModifier, At(First));
}

TEST_F(SmartTreeTest, LeftPressSelectsBeforeTheNormalHandling) {
    QTreeWidgetItem* currentAtPress = nullptr;
    // itemPressed is emitted from inside the base class's press handling, so the lambda samples
    // the current item during the press and not after it.
    QObject::connect(&Tree, &QTreeWidget::itemPressed, [&] { currentAtPress = Tree.currentItem(); });
    QTest::mousePress(Tree.viewport(), Qt::LeftButton, Qt::NoModifier, At(Second));
    EXPECT_EQ(currentAtPress, Second); // a drag would start from it
    EXPECT_EQ(Tree.currentItem(), Second);
    QTest::mouseRelease(Tree.viewport(), Qt::LeftButton, Qt::NoModifier, At(Second));
}

TEST_F(SmartTreeTest, WithoutMenuTheNodeIsStillReported) {
    Tree.SetPopupMenu(nullptr);
    QSignalSpy popup(&Tree, &TSmartTreeView::OnPopupSelect);
    RightClick(At(First));
    EXPECT_EQ(popup.count(), 1);
    EXPECT_FALSE(Menu.isVisible());
}

// Opens the tree's drag state to tests.
class TDragTree : public TSmartTreeView {
public:
    using TSmartTreeView::TSmartTreeView;
    // setState and DraggingState are protected in the Qt item view, so a derived class is needed
    // to enter the state without simulating a mouse drag.
    void StartDrag() { setState(DraggingState); }
    bool Dragging() const { return state() == DraggingState; }
};

// The children are created before the window is shown, so they appear with it. The window must be
// active, since a widget has focus only in the active window and focus-out is what has to end the
// drag.
TEST(SmartTreeDrag, LosingTheFocusEndsADragInProgress) {
    QWidget window;
    auto* tree = new TDragTree(&window);
    auto* other = new QWidget(&window);
    other->setFocusPolicy(Qt::StrongFocus);
    ASSERT_TRUE(zevtest::ShowActive(window));
    tree->setFocus();
    ASSERT_TRUE(tree->hasFocus());
    tree->StartDrag();
    ASSERT_TRUE(tree->Dragging());
    other->setFocus();
    EXPECT_FALSE(tree->Dragging());
}

class TFormTree : public TFormNoxBase {
public:
    TFormTree() {
        using F = TFormTree;
        BuildForm<F>(*this, {"树", 200, 200},
                     {
                         {TKind::SmartTree, "TreeView1", "", 8, 8, 180, 180, 0, &F::TreeView1Change},
                     });
    }
    // The builder row binds this member as the tree's handler. Changes has its initial value
    // before the constructor body builds the form, so a call during the build would already count
    // correctly.
    void TreeView1Change() { ++Changes; }
    int Changes = 0;
};

TEST(SmartTreeForm, BuilderRowRunsTheHandlerOnTheSelectionChange) {
    TFormTree form;
    auto* tree = zevtest::Find<TSmartTreeView>(form, "TreeView1");
    auto* a = new QTreeWidgetItem(tree, {QStringLiteral("a")});
    auto* b = new QTreeWidgetItem(tree, {QStringLiteral("b")});
    // Counting starts once both nodes exist, so anything raised during setup is left out and the
    // two moves below give exactly 2.
    form.Changes = 0;
    tree->setCurrentItem(a);
    tree->setCurrentItem(b);
    EXPECT_EQ(form.Changes, 2);
    {
        // The current item really moves from b back to a here, but the handler must stay silent
        // while TUpdating is in scope, so the count remains 2.
        TUpdating updating(form);
        tree->setCurrentItem(a);
    }
    EXPECT_EQ(form.Changes, 2);
}

} // namespace
} // namespace zev
