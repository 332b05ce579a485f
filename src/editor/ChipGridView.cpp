/*
 * Connects a scroll frame, a paint box and a middle-button scroller into one scrolling view of a
 * board that the caller owns. An event filter on the paint box, the frame, its viewport and the
 * form turns presses into focus changes, scrolling or a call to Choose. Scrolling moves the whole
 * paint box inside the viewport, so painting and mouse handling need no scroll offset of their
 * own.
 */
#include "editor/ChipGridView.h"

#include "ZEV_RT/CindralSheet.h"
#include "controls/BoardImage.h"
#include "controls/NoxBase.h"
#include "controls/OpaquePaint.h"
#include "controls/ScrollFrame.h"
#include "controls/WheelMaster.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace zev {

namespace {

constexpr int kCell = 32;
constexpr int kFramePage = 352;

} // namespace

TChipGridView::TChipGridView(TFormNoxBase& form, TScrollFrame& frame, TCindralBoard& board, QPushButton& ok)
    : QObject(&form), FForm(form), FFrame(frame), FBoard(board), FOk(ok) {
    FFrame.HorzScrollBar().SetVisible(false);
    FFrame.VertScrollBar().SetIncrement(kCell);
    FFrame.VertScrollBar().SetPageSize(kFramePage);
    FFrame.setFocusPolicy(Qt::StrongFocus);
    FPaintBox = new TOpaquePaintBox(FFrame.viewport());
    FPaintBox->setObjectName(QStringLiteral("PaintBox1"));
    FPaintBox->setGeometry(0, 0, board.Width(), board.Height());
    // Tracking delivers moves with no button held, so merely pointing at the grid focuses the
    // frame.
    FPaintBox->setMouseTracking(true);
    FWheel = new TWheelMaster(&form);
    FWheel->setObjectName(QStringLiteral("WheelMaster1"));

    connect(FPaintBox, &TOpaquePaintBox::OnPaint, this, [this] { Paint(); });
    connect(&FFrame, &TScrollFrame::OnChange, this, [this] { FForm.Dispatch([this] { Scrolled(); }); });
    connect(FWheel, &TWheelMaster::OnScrolled, this, [this] { FocusFrame(); });
    FPaintBox->installEventFilter(this);
    FFrame.installEventFilter(this);
    FViewport = FFrame.viewport();
    FViewport->installEventFilter(this);
    FForm.installEventFilter(this);
}

void TChipGridView::SetHeight(int height) {
    // The width stays as the board set it; box and scroll range must get the same height, or part
    // of the grid could not be reached.
    FPaintBox->setGeometry(0, 0, FPaintBox->width(), height);
    FFrame.VertScrollBar().SetRange(height);
}

void TChipGridView::Press(Qt::MouseButton button, int x, int y) {
    FocusFrame();
    if (button == Qt::MiddleButton) {
        FWheel->Start(&FFrame);
        return;
    }
    if (Choose) Choose(button, x, y);
}

// At position 64 the box sits at y = -64, so a press 10 pixels below the frame's top arrives as y
// = 74, already a grid coordinate.
void TChipGridView::Scrolled() { FPaintBox->move(0, -FFrame.VertScrollBar().Position()); }

void TChipGridView::FocusFrame() { FFrame.setFocus(); }

void TChipGridView::Paint() {
    QPainter* canvas = FPaintBox->Canvas();
    if (!canvas) return;
    canvas->drawImage(0, 0, BoardImage(FBoard));
    // A paint box taller than the board (a scroll range past the grid) is black below it.
    if (FPaintBox->height() > FBoard.Height())
        canvas->fillRect(0, FBoard.Height(), FPaintBox->width(), FPaintBox->height() - FBoard.Height(), Qt::black);
}

bool TChipGridView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FPaintBox) {
        // Null for events other than mouse events; only the mouse cases below use it.
        auto* mouse = dynamic_cast<QMouseEvent*>(event);
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const QPoint at = mouse->position().toPoint();
            FForm.Dispatch([&] { Press(mouse->button(), at.x(), at.y()); });
            return true;
        }
        case QEvent::MouseButtonDblClick:
            // The first press of the pair has already gone through Choose, so OK confirms that
            // choice. Double clicks of other buttons are swallowed.
            if (mouse->button() == Qt::LeftButton) FOk.click();
            return true;
        case QEvent::MouseMove: FocusFrame(); break;
        default: break;
        }
    } else if ((watched == &FFrame || watched == FViewport) && event->type() == QEvent::MouseButtonPress) {
        FocusFrame();
        // Presses beside the paint box can start scrolling but never reach Choose. They are not
        // consumed, so the frame still handles them.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) FWheel->Start(&FFrame);
    } else if (watched == &FForm && event->type() == QEvent::MouseButtonPress) {
        FocusFrame();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zev
