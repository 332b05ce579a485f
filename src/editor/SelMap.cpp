#include "editor/SelMap.h"

#include "ZEV_RT/EditorUtils.h"
#include "controls/FormBuilder.h"
#include "controls/OpaquePaint.h"
#include "controls/ScrollFrame.h"
#include "controls/WheelMaster.h"
#include "editor/PickerRules.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

namespace zev {

namespace {

constexpr int kCell = 32;
constexpr int kColumns = 6;
constexpr int kFramePage = 352;
constexpr uint32_t kFrameInner = 0xFFFFFF;

} // namespace

TFormSelMap::TFormSelMap(QWidget* owner) : TFormNoxBase(owner) {
    BuildFormRows(*this, {"选择元件", 465, 425},
                  {
                      {TKind::TabControl, "TabControl1", "", QRect(8, 8, 449, 372), 0, nullptr, nullptr},
                      {TKind::ScrollFrame, "ScrollFrame1", "", QRect(118, 8, 212, 356), 0, nullptr, "TabControl1",
                       Into(ScrollFrame1)},
                      {TKind::Button, "ButtonOk", "确定(&O)", QRect(301, 392, 75, 25), cfDefault | cfModalOk, nullptr,
                       nullptr, Into(ButtonOk)},
                      {TKind::Button, "ButtonCancel", "取消", QRect(382, 392, 75, 25), cfCancel | cfModalCancel,
                       nullptr, nullptr, Into(ButtonCancel)},
                  });
    ScrollFrame1->HorzScrollBar().SetVisible(false);
    ScrollFrame1->VertScrollBar().SetIncrement(kCell);
    ScrollFrame1->VertScrollBar().SetPageSize(kFramePage);
    ScrollFrame1->setFocusPolicy(Qt::StrongFocus);
    PaintBox1 = new TOpaquePaintBox(ScrollFrame1->viewport());
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(0, 0, kBoardWidth, kBoardHeight);
    PaintBox1->setMouseTracking(true);
    WheelMaster1 = new TWheelMaster(this);
    WheelMaster1->setObjectName(QStringLiteral("WheelMaster1"));
    FBoard.SetSize(kBoardWidth, kBoardHeight);
    FRenderer.SetTransparent(false);

    connect(PaintBox1, &TOpaquePaintBox::OnPaint, this, [this] { PaintBox1Paint(); });
    connect(ScrollFrame1, &TScrollFrame::OnChange, this, [this] { Dispatch([this] { ScrollFrame1Change(); }); });
    connect(WheelMaster1, &TWheelMaster::OnScrolled, this, [this] { FocusFrame(); });
    PaintBox1->installEventFilter(this);
    ScrollFrame1->installEventFilter(this);
    ScrollFrame1->viewport()->installEventFilter(this);
}

void TFormSelMap::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    if (!event->spontaneous()) Dispatch([this] { FormShow(); });
}

void TFormSelMap::FormShow() {
    const int height = ChipPickerHeight(Slot);
    PaintBox1->setGeometry(0, 0, kBoardWidth, height);
    ScrollFrame1->VertScrollBar().SetRange(height);
    FRenderer.SetChipSet(ChipSet);
    FFramed = false;
    RenderCells();
    ScrollFrame1Change();
}

void TFormSelMap::RenderCells() {
    FBoard.Clear();
    const int rows = ChipPickerRows(Slot);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            const int x = col * kCell, y = row * kCell;
            if (ChipSet) FRenderer.DrawTile(FBoard, x, y, kCell, false, ChipPickerTile(Slot, col, row), 0);
            // The black line along the cell's bottom and right edges.
            uint16_t* bottom = FBoard.ScanLine(y + kCell - 1) + x;
            std::fill(bottom, bottom + kCell, uint16_t(0));
            for (int i = 0; i < kCell; ++i) FBoard.ScanLine(y + i)[x + kCell - 1] = 0;
        }
    }
    if (FFramed) DrawSelectionFrame(FBoard, kFrameInner, ChipPickerFrame(Slot, Column, Row));
    PaintBox1->update();
}

void TFormSelMap::PaintBox1Paint() {
    QPainter* canvas = PaintBox1->Canvas();
    if (!canvas) return;
    const TSurface16 surface = FBoard.Surface();
    canvas->drawImage(0, 0,
                      QImage(reinterpret_cast<const uchar*>(surface.Bits), surface.Width, surface.Height,
                             qsizetype(surface.Pitch), QImage::Format_RGB16));
}

void TFormSelMap::ScrollFrame1Change() { PaintBox1->move(0, -ScrollFrame1->VertScrollBar().Position()); }

void TFormSelMap::FocusFrame() { ScrollFrame1->setFocus(); }

void TFormSelMap::PaintBox1MouseDown(Qt::MouseButton button, int x, int y) {
    FocusFrame();
    if (button == Qt::MiddleButton) {
        WheelMaster1->Start(ScrollFrame1);
        return;
    }
    const std::optional<TPoint> cell = ChipPickerHit(Slot, x, y);
    if (!cell) return;
    Column = cell->X;
    Row = cell->Y;
    FFramed = true;
    RenderCells();
}

void TFormSelMap::mousePressEvent(QMouseEvent* event) {
    FocusFrame();
    TFormNoxBase::mousePressEvent(event);
}

bool TFormSelMap::eventFilter(QObject* watched, QEvent* event) {
    // The base form filters the application's events, also before the paint box exists.
    if (!PaintBox1) return TFormNoxBase::eventFilter(watched, event);
    if (watched == PaintBox1) {
        auto* mouse = dynamic_cast<QMouseEvent*>(event);
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const QPoint at = mouse->position().toPoint();
            Dispatch([&] { PaintBox1MouseDown(mouse->button(), at.x(), at.y()); });
            return true;
        }
        case QEvent::MouseButtonDblClick:
            if (mouse->button() == Qt::LeftButton) ButtonOk->click();
            return true;
        case QEvent::MouseMove: FocusFrame(); break;
        default: break;
        }
    } else if ((watched == ScrollFrame1 || watched == ScrollFrame1->viewport()) &&
               event->type() == QEvent::MouseButtonPress) {
        FocusFrame();
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) WheelMaster1->Start(ScrollFrame1);
    }
    return TFormNoxBase::eventFilter(watched, event);
}

} // namespace zev
