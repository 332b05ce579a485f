// The three forms on the offscreen platform with real mouse and wheel events: the
// editor paints and picks through its paint box, the palette selects and its block
// fills the editor's pen, the wheel scrolls the palette, the view's bars follow it.
#include "editor/ChipSelector.h"
#include "editor/MapEditor.h"
#include "editor/MapViewer.h"
#include "editor/core/ChipGlue.h"

#include "controls/OpaquePaint.h"
#include "controls/ScrollFrame.h"
#include "editor/core/EditorCoreTestSupport.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>

#include "platform/qt/ScrollBarPart.h"

#include <gtest/gtest.h>

using namespace zev;
using zevtest::TEditorProject;

namespace {

// A form embedded in a plain window of the size, shown.
template <class TForm>
struct TEmbedded {
    QWidget Host;
    TForm* Form = new TForm(&Host);
    TEmbedded(int width, int height) {
        Host.resize(width, height);
        Form->setGeometry(0, 0, width, height);
        Host.show();
        QApplication::processEvents();
    }
};

QPoint CellCentre(const TMapViewer& view, int col, int row) {
    return {col * view.CellSize - view.ViewX + view.CellSize / 2, row * view.CellSize - view.ViewY + view.CellSize / 2};
}

struct TEditorForm {
    TEditorProject Project{20, 15};
    TEmbedded<TFormMapEditor> Window{640, 480};
    TMapEditor& Ed = Window.Form->Editor();
    QWidget* Box = Window.Form->PaintBox;
    TEditorForm() {
        Ed.MapTree = &Project.Tree;
        Ed.Map = &Project.Map;
        Ed.Reload();
        Ed.SetEditMode(emLower);
        Ed.SetTool(etPen);
        QApplication::processEvents();
    }
    QPoint At(int col, int row) const { return CellCentre(Ed, col, row); }
    // The pointer goes there too: a repaint re-sends the move at the pointer. On a
    // real display the pointer moves when the server has warped it, and the motion
    // it reports comes in behind: both are waited for before the next step.
    void Move(int col, int row) {
        const QPoint global = Box->mapToGlobal(At(col, row));
        QCursor::setPos(global);
        if (!QTest::qWaitFor([&] { return QCursor::pos() == global; }, 1000))
            ADD_FAILURE() << "the pointer did not move";
        QTest::mouseMove(Box, At(col, row));
        QApplication::processEvents();
        QTest::qWait(10);
    }
};

} // namespace

TEST(EditorForms, LeftDragPaintsTheCellsUnderItAndReleaseMakesOneUndoStep) {
    TEditorForm f;
    TNoxCurrentChip& pen = f.Ed.CurrentPen();
    pen.Width = pen.Height = 1;
    pen.SetChip(0, 0, 5003);
    f.Move(2, 2);
    QTest::mousePress(f.Box, Qt::LeftButton, {}, f.At(2, 2));
    QApplication::processEvents();
    EXPECT_TRUE(f.Ed.Painting);
    for (int col = 3; col <= 6; ++col) f.Move(col, 2);
    QTest::mouseRelease(f.Box, Qt::LeftButton, {}, f.At(6, 2));
    for (int col = 2; col <= 6; ++col) EXPECT_EQ(f.Project.Map.Lower.GetTile(col, 2), 5003) << col;
    EXPECT_LT(f.Project.Map.Lower.GetTile(7, 2), 1000); // water beside the stroke, with its shore
    EXPECT_EQ(f.Ed.UndoRing.Depth, 1);
    EXPECT_TRUE(f.Project.Map.Modified);
    EXPECT_FALSE(f.Ed.Captured());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST(EditorForms, RightClickPicksThePen) {
    TEditorForm f;
    f.Project.Map.Lower.SetTile(4, 4, 5020);
    TNoxCurrentChip& pen = f.Ed.CurrentPen();
    pen.Width = pen.Height = 1;
    pen.SetChip(0, 0, 5003);
    int picks = 0;
    f.Ed.OnPenPicked = [&] { ++picks; };
    f.Move(4, 4);
    QTest::mousePress(f.Box, Qt::RightButton, {}, f.At(4, 4));
    QTest::mouseRelease(f.Box, Qt::RightButton, {}, f.At(4, 4));
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(f.Ed.CurrentPen().GetChip(0, 0), 5020);
    EXPECT_EQ(f.Project.Map.Lower.GetTile(4, 4), 5020);
}

TEST(EditorForms, PaletteClickFillsTheEditorsPenAndTheWheelScrolls) {
    TEditorForm f;
    TEmbedded<TFormChipSelector> palette(214, 480);
    TChipSelector& chips = palette.Form->Palette();
    chips.Map = &f.Project.Map;
    chips.SetMode(0);
    int selects = 0;
    chips.OnSelect = [&] {
        ++selects;
        ChipPicked(chips, f.Ed);
    };
    QTest::mouseClick(palette.Form->PaintBox, Qt::LeftButton, {}, QPoint(2 * 32 + 5, 4 * 32 + 5));
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(chips.GetBlock(), (TRect{2, 4, 3, 5}));
    EXPECT_EQ(f.Ed.CurrentPen().Width, 1);
    EXPECT_EQ(f.Ed.CurrentPen().GetChip(0, 0), 5008);

    TScrollFrame& frame = *palette.Form->ScrollFrame1;
    ASSERT_GT(frame.VertScrollBar().Range(), frame.VertScrollBar().PageSize());
    const QPoint inside(50, 50);
    QWheelEvent down(inside, palette.Form->mapToGlobal(inside), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(palette.Form, &down);
    EXPECT_EQ(frame.VertScrollBar().Position(), 32);
    EXPECT_EQ(chips.ScrollY[0], 32);
    QWheelEvent up(inside, palette.Form->mapToGlobal(inside), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(palette.Form, &up);
    EXPECT_EQ(frame.VertScrollBar().Position(), 16);
}

TEST(EditorForms, ViewBarsFollowTheLayout) {
    TEditorProject project(20, 15);
    TEmbedded<TFormMapViewer> window(640, 480);
    TMapViewer& view = window.Form->View();
    view.MapTree = &project.Tree;
    view.Map = &project.Map;
    view.Reload();
    TScrollFrame& frame = *window.Form->MapFrame;
    view.SetCellSize(16);
    EXPECT_EQ(frame.HorzScrollBar().Range(), 320);
    EXPECT_FALSE(frame.QtBar(TScrollBarKind::Horizontal)->isEnabled());
    EXPECT_FALSE(frame.QtBar(TScrollBarKind::Vertical)->isEnabled());
    const QRect box = window.Form->PaintBox->geometry();
    const QSize client = frame.viewport()->size();
    EXPECT_EQ(box.size(), QSize(320, 240));
    EXPECT_EQ(box.topLeft(), QPoint((client.width() - 320) / 2, (client.height() - 240) / 2));
    view.SetCellSize(32);
    EXPECT_EQ(frame.HorzScrollBar().Range(), 640);
    EXPECT_EQ(frame.VertScrollBar().Range(), 480);
    EXPECT_TRUE(frame.QtBar(TScrollBarKind::Vertical)->isEnabled());
    // The bar moves the view.
    frame.VertScrollBar().SetPosition(10);
    EXPECT_EQ(view.ViewY, 10);
}

TEST(EditorForms, ViewBarsOfAMapALittleLargerThanTheViewShowWhereTheViewIs) {
    TEditorProject project(20, 15); // 640 x 480 at 1:1, in a view a little smaller each way
    TEmbedded<TFormMapViewer> window(640, 480);
    TMapViewer& view = window.Form->View();
    view.MapTree = &project.Tree;
    view.Map = &project.Map;
    view.Reload();
    QApplication::processEvents();
    TScrollFrame& frame = *window.Form->MapFrame;
    struct TCase {
        TScrollBarKind Kind;
        int TMapViewer::*Origin;
        int Extent;
    } cases[] = {{TScrollBarKind::Horizontal, &TMapViewer::ViewX, 640},
                 {TScrollBarKind::Vertical, &TMapViewer::ViewY, 480}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Kind));
        QScrollBar& bar = *frame.QtBar(c.Kind);
        const int page = c.Kind == TScrollBarKind::Horizontal ? frame.viewport()->width() : frame.viewport()->height();
        ASSERT_LT(page, c.Extent);
        ASSERT_GT(page, c.Extent - 64);
        ASSERT_TRUE(bar.isEnabled());
        auto clickArrow = [&](QStyle::SubControl arrow) {
            const QPoint at = zev::ScrollBarPart(bar, arrow).center();
            QTest::mouseClick(&bar, Qt::LeftButton, {}, at);
            QApplication::processEvents();
        };
        auto expectThumbAt = [&](bool start) {
            const QRect groove = zev::ScrollBarPart(bar, QStyle::SC_ScrollBarGroove);
            const QRect thumb = zev::ScrollBarPart(bar, QStyle::SC_ScrollBarSlider);
            const bool horizontal = c.Kind == TScrollBarKind::Horizontal;
            if (start) EXPECT_EQ(horizontal ? thumb.left() : thumb.top(), horizontal ? groove.left() : groove.top());
            else EXPECT_EQ(horizontal ? thumb.right() : thumb.bottom(), horizontal ? groove.right() : groove.bottom());
            // The thumb is as long, against the groove, as the view against the map.
            const int thumbLength = horizontal ? thumb.width() : thumb.height();
            const int grooveLength = horizontal ? groove.width() : groove.height();
            EXPECT_NEAR(thumbLength, grooveLength * page / c.Extent, 2);
        };
        // The view at its first column or row: the bar at its start.
        EXPECT_EQ(view.*c.Origin, 0);
        EXPECT_EQ(bar.value(), bar.minimum());
        expectThumbAt(true);
        // The far arrow until the view stops: its last column or row shown, the bar at its end.
        for (int i = 0; i < 8; ++i) clickArrow(QStyle::SC_ScrollBarAddLine);
        EXPECT_EQ(view.*c.Origin, c.Extent - page);
        EXPECT_EQ(bar.value(), bar.maximum());
        EXPECT_EQ(bar.value(), view.*c.Origin);
        expectThumbAt(false);
        // One step back moves both the same way.
        clickArrow(QStyle::SC_ScrollBarSubLine);
        EXPECT_EQ(view.*c.Origin, std::max(0, c.Extent - page - 16));
        EXPECT_EQ(bar.value(), view.*c.Origin);
        for (int i = 0; i < 8; ++i) clickArrow(QStyle::SC_ScrollBarSubLine);
        EXPECT_EQ(view.*c.Origin, 0);
        expectThumbAt(true);
    }
}
