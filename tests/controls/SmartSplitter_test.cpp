// The align layout and the smart splitter.
#include "ControlTestUtil.h"
#include "controls/AlignLayout.h"
#include "controls/NoxBase.h"
#include "controls/SmartSplitter.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace zev {
namespace {

// Checks the align layout's placing of widgets and the splitter that resizes its neighbour within
// such a layout. The plain functions come first, with rectangles and sizes worked out by hand. The
// later tests build a form with a pane, a splitter and a client widget, then drag or resize it and
// read the widths after the layout has run. The splitter keeps a pixel size and a percentage of
// the available space, and the auto resize setting decides which of them survives a form resize.
TEST(AlignLayout, OrderTable) {
    using A = TAlign;
    const QRect client(0, 0, 100, 80);
    // Two top-aligned widgets listed lower one first still stack by position; a
    // bottom pair lowest first; left and right; client takes the rest; none keeps its place.
    const std::vector<A> aligns = {A::alTop,   A::alTop,    A::alBottom, A::alBottom, A::alLeft,
                                   A::alRight, A::alClient, A::alNone,   A::alTop};
    const std::vector<QRect> rects = {{0, 30, 10, 5}, {0, 0, 10, 7}, {0, 50, 10, 4}, {0, 70, 10, 6}, {5, 5, 12, 5},
                                      {0, 0, 9, 9},   {0, 0, 1, 1},  {3, 3, 3, 3},   {0, 0, 10, 40}};
    const std::vector<bool> visible = {true, true, true, true, true, true, true, true, false};
    // Results come back under the index of the input, whatever the order of placing. Tops take 7 +
    // 5 = 12 rows and bottoms 6 + 4 = 10, so 80 - 22 = 58 rows are left for the sides. The client
    // gets 100 - 12 - 9 = 79 columns.
    const auto out = AlignRects(client, aligns, rects, visible);
    EXPECT_EQ(out[1], QRect(0, 0, 100, 7));
    EXPECT_EQ(out[0], QRect(0, 7, 100, 5));
    EXPECT_EQ(out[3], QRect(0, 74, 100, 6));
    EXPECT_EQ(out[2], QRect(0, 70, 100, 4));
    EXPECT_EQ(out[4], QRect(0, 12, 12, 58));
    EXPECT_EQ(out[5], QRect(91, 12, 9, 58));
    EXPECT_EQ(out[6], QRect(12, 12, 79, 58));
    EXPECT_EQ(out[7], QRect(3, 3, 3, 3));
    EXPECT_EQ(out[8], rects[8]); // hidden
}

TEST(SmartSplitter, Maths) {
    // The arguments are the start size, the movement, the available size, the minimum and the old
    // share. 210 of 596 is 35.23 percent, and applying that share gives 210 again.
    const TSplitterDrag drag = SplitterDragSize(200, 10, 596, 30, 50);
    EXPECT_EQ(drag.Size, 210);
    EXPECT_NEAR(drag.Percentage, 35.234, 0.001);
    EXPECT_EQ(SplitterApplySize(596, drag.Percentage, 30), 210);
    EXPECT_EQ(SplitterDragSize(200, -500, 596, 30, 50).Size, 30);
    // The minimum also holds for the other side: 596 - 30 = 566.
    EXPECT_EQ(SplitterDragSize(200, 500, 596, 30, 50).Size, 566);
    const TSplitterDrag none = SplitterDragSize(200, 10, 0, 30, 42.5);
    EXPECT_EQ(none.Percentage, 42.5); // nothing available: the share stays
    EXPECT_EQ(none.Size, 30);
    EXPECT_EQ(SplitterApplySize(0, 42.5, 30), 30);
    EXPECT_EQ(SplitterApplySize(5, 50, 0), 2); // 2.5 goes to even
}

// A form 600 wide: a left pane of 200, the splitter (4), a client pane.
struct TSplitFixture {
    TFormNoxBase Form;
    QWidget* Pane;
    QWidget* Rest;
    TSmartSplitter* Splitter;
    TSplitFixture(TAlign align = TAlign::alLeft) {
        Form.resize(600, 400);
        new TAlignLayout(&Form);
        Pane = new QWidget(&Form);
        Splitter = nullptr;
        const bool vertical = align == TAlign::alTop || align == TAlign::alBottom;
        // Control order matters here: for left and top the pane is created and added before the
        // splitter, for right and bottom after it.
        if (align == TAlign::alLeft || align == TAlign::alTop) {
            Pane->setGeometry(0, 0, 200, 200);
            SetAlign(Pane, align);
            Form.layout()->addWidget(Pane);
            Splitter = new TSmartSplitter(&Form);
            Splitter->setGeometry(vertical ? 0 : 200, vertical ? 200 : 0, 4, 4);
        } else {
            Splitter = new TSmartSplitter(&Form);
            // These coordinates only put the pane further out than the splitter, so that it gets
            // the edge; the layout sets the final places.
            Pane->setGeometry(align == TAlign::alRight ? 396 : 0, align == TAlign::alBottom ? 196 : 0, 200, 200);
            Splitter->setGeometry(align == TAlign::alRight ? 392 : 0, align == TAlign::alBottom ? 192 : 0, 4, 4);
            // Taking the pane out and putting it back moves it to the end of the form's child
            // list.
            Pane->setParent(nullptr);
            Pane->setParent(&Form); // after the splitter in control order
            SetAlign(Pane, align);
            Form.layout()->addWidget(Pane);
        }
        Splitter->SetAlign(align);
        Form.layout()->addWidget(Splitter);
        Rest = new QWidget(&Form);
        SetAlign(Rest, TAlign::alClient);
        Form.layout()->addWidget(Rest);
        // Off by default in these tests, so the pane keeps its 200 pixels when the form is laid
        // out.
        Splitter->SetAutoResize(false);
        Form.show();
        TAlignLayout::Of(&Form)->Realign();
    }
};

TEST(SmartSplitter, DragThroughRealEvents) {
    TSplitFixture f;
    EXPECT_EQ(f.Splitter->Neighbour(), f.Pane);
    // The form's 600 less the splitter's own 4.
    EXPECT_EQ(f.Splitter->AvailableSize(), 596);
    EXPECT_EQ(f.Splitter->cursor().shape(), Qt::SizeHorCursor);
    QSignalSpy moved(f.Splitter, &TSmartSplitter::OnMoved);
    QTest::mousePress(f.Splitter, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseMove(f.Splitter, QPoint(12, 2));
    // The pane follows during the drag, and the layout moves the splitter and the rest along;
    // OnMoved waits for the release.
    EXPECT_EQ(f.Pane->width(), 210);
    EXPECT_EQ(f.Splitter->x(), 210);
    EXPECT_EQ(f.Rest->x(), 214);
    EXPECT_EQ(moved.count(), 0);
    // Local x 2 and not 12: the splitter has moved 10 to the right, so this is the same point on
    // the screen.
    QTest::mouseRelease(f.Splitter, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(moved.count(), 1);
    EXPECT_NEAR(f.Splitter->Percentage(), 35.234, 0.001);
    // Past the limits.
    f.Splitter->MoveBy(-1000, 0);
    EXPECT_EQ(f.Pane->width(), 30);
    f.Splitter->MoveBy(1000, 0);
    EXPECT_EQ(f.Pane->width(), 566);
}

TEST(SmartSplitter, FormResizeKeepsPixelsOrShare) {
    TSplitFixture f;
    f.Form.resize(800, 400);
    EXPECT_EQ(f.Pane->width(), 200);
    // The pixels stayed, so the share is worked out anew from the available 800 - 4 = 796.
    EXPECT_NEAR(f.Splitter->Percentage(), 200.0 / 796 * 100, 1e-9);
    f.Splitter->SetAutoResize(true);
    f.Splitter->SetPercentage(25);
    f.Form.resize(600, 400);
    // Now the share rules: 25 percent of 596 is 149, and of 1192 it is 298.
    EXPECT_EQ(f.Pane->width(), 149);
    f.Form.resize(1196, 400); // twice the available size
    EXPECT_EQ(f.Pane->width(), 298);
    f.Form.resize(0, 400); // nothing left: MinSize, the share kept
    const double before = f.Splitter->Percentage();
    f.Splitter->MoveBy(0, 0);
    // With no space to divide, a move must not overwrite the share, or the pane could not return
    // to its proportion.
    EXPECT_EQ(f.Splitter->Percentage(), before);
}

TEST(SmartSplitter, TopBottomAndRightVariants) {
    // For bottom and right the pane lies beyond the splitter, so a negative move makes it larger.
    struct TCase {
        TAlign Align;
        QPoint Move;
        int Want;
    } cases[] = {{TAlign::alTop, {0, 10}, 210}, {TAlign::alBottom, {0, -10}, 210}, {TAlign::alRight, {-10, 0}, 210}};
    for (const auto& c : cases) {
        TSplitFixture f(c.Align);
        // Stops at once if the wrong widget is found, since the sizes below would mean nothing.
        ASSERT_EQ(f.Splitter->Neighbour(), f.Pane) << int(c.Align);
        f.Splitter->MoveBy(c.Move.x(), c.Move.y());
        const bool vertical = c.Align == TAlign::alTop || c.Align == TAlign::alBottom;
        EXPECT_EQ(vertical ? f.Pane->height() : f.Pane->width(), c.Want) << int(c.Align);
    }
    // Without a neighbour nothing happens.
    TFormNoxBase form;
    form.resize(300, 200);
    auto* lone = new TSmartSplitter(&form);
    lone->setGeometry(100, 0, 4, 4);
    EXPECT_EQ(lone->Neighbour(), nullptr);
    lone->MoveBy(10, 0);
    // 50 is the share a new splitter starts with, unchanged by the move.
    EXPECT_EQ(lone->Percentage(), 50);
}

} // namespace
} // namespace zev
