/*
 * Lets the user point at a colour of an 8-bit picture and passes its palette index to
 * SwapTransparentColour on OK. FormShow copies the caller's Source into Work and its palette into
 * Colours; a timer flips BlinkPhase, and each paint draws Work through a colour table whose chosen
 * entry changes in one of the two phases. Presses read the index from Source while painting reads
 * Work, so both must hold the same pixels. Source has to be set before the window is shown and
 * stay alive while it is used.
 */
#include "editor/MaterialBase2.h"

#include "controls/FormBuilder.h"
#include "controls/OpaquePaint.h"
#include "controls/ScrollFrame.h"
#include "controls/WheelMaster.h"
#include "editor/core/Materials.h"
#include "platform/qt/Help.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace zev {

namespace {
constexpr int kHelpTopic = 177;
constexpr int kMaxZoom = 4;
} // namespace

TFormMaterialBase2::TFormMaterialBase2(QWidget* owner) : TFormNoxBase(owner) {
    using F = TFormMaterialBase2;
    // clang-format off
    BuildForm<F>(*this, {"指定透明色", 537, 377}, {
        // kind                name            caption     left top   w    h  flags                     handler                 parent
        {TKind::TabControl,  "TabControl1",   "",           8,   8, 521, 329},
        {TKind::ScrollFrame, Stored("ScrollFrame1", &F::ScrollFrame1), "",          10,  11, 500, 276, 0,                        nullptr,                "TabControl1"},
        {TKind::Button,      Stored("ButtonZoomIn", &F::ButtonZoomIn), "拉近",     308, 296, 100,  25, 0,                        &F::ButtonZoomInClick,  "TabControl1"},
        {TKind::Button,      Stored("ButtonZoomOut", &F::ButtonZoomOut), "拉远",     414, 296, 100,  25, 0,                        &F::ButtonZoomOutClick, "TabControl1"},
        {TKind::Button,      Stored("ButtonOk", &F::ButtonOk), "确定(&O)", 292, 344,  75,  25, cfDefault | cfModalOk,    &F::ButtonOkClick},
        {TKind::Button,      "ButtonCancel",  "取消",     373, 344,  75,  25, cfCancel | cfModalCancel},
        {TKind::Button,      "ButtonHelp",    "帮助(&H)", 454, 344,  75,  25, 0,                        &F::ButtonHelpClick},
    });
    // clang-format on

    const QColor workSpace = palette().color(QPalette::Dark); // clAppWorkSpace
    ScrollFrame1->SetColor(workSpace);
    ScrollFrame1->HorzScrollBar().SetIncrement(16);
    ScrollFrame1->VertScrollBar().SetIncrement(16);
    ScrollFrame1->HorzScrollBar().SetPageSize(480);
    ScrollFrame1->VertScrollBar().SetPageSize(256);
    // A child of the viewport, so ScrollFrame1Change scrolls the picture by moving the whole paint
    // box.
    PaintBox1 = new TOpaquePaintBox(ScrollFrame1->viewport());
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->SetColor(workSpace);
    PaintBox1->installEventFilter(this);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Two phases of 500 ms each make one full blink per second.
    Timer1->setInterval(500);
    WheelMaster1 = new TWheelMaster(this);
    WheelMaster1->setObjectName(QStringLiteral("WheelMaster1"));

    connect(ScrollFrame1, &TScrollFrame::OnChange, this, [this] { Dispatch([this] { ScrollFrame1Change(); }); });
    connect(PaintBox1, &TOpaquePaintBox::OnPaint, this, [this] { PaintBox1Paint(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Dispatch([this] { Timer1Timer(); }); });
    connect(WheelMaster1, &TWheelMaster::OnScrolled, this, [this] { WheelMaster1Scrolled(); });
    // Runs from construction on. Ticks before the first FormShow draw nothing, because
    // PaintBox1Paint returns while Colours is still empty.
    Timer1->start();
}

void TFormMaterialBase2::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; skipping them keeps the zoom and the chosen colour.
    if (!event->spontaneous()) Dispatch([this] { FormShow(); });
}

void TFormMaterialBase2::FormShow() {
    if (!Source) return;
    Work = *Source;
    ZoomFactor = 1;
    Colours = QVector<QRgb>(256, qRgb(0, 0, 0));
    for (size_t i = 0; i < Entries.size(); ++i) {
        // A palette shorter than 256 is filled up with default entries: 16 colours leave entries
        // 16 to 255 at the default. This also overwrites what an earlier picture left there.
        Entries[i] = i < Source->Palette.size() ? Source->Palette[i] : TPaletteEntry{};
        Colours[qsizetype(i)] = qRgb(Entries[i].Red, Entries[i].Green, Entries[i].Blue);
    }
    Chosen = 0;
    Relayout();
}

void TFormMaterialBase2::Relayout() {
    // The paint box takes the enlarged size, which is also the scroll range: 200 pixels at zoom 3
    // give 600. Without Source both are 0.
    const int width = Source ? Source->Width() * ZoomFactor : 0;
    const int height = Source ? Source->Height() * ZoomFactor : 0;
    PaintBox1->setGeometry(0, 0, width, height);
    ScrollFrame1->HorzScrollBar().SetRange(width);
    ScrollFrame1->VertScrollBar().SetRange(height);
    PaintBox1->update();
    ButtonZoomIn->setEnabled(ZoomFactor < kMaxZoom);
    ButtonZoomOut->setEnabled(ZoomFactor > 1);
}

void TFormMaterialBase2::ScrollFrame1Change() {
    // Scrolling 40 to the right puts the paint box at x = -40. Mouse positions relative to the
    // paint box therefore need no scroll correction.
    PaintBox1->move(-ScrollFrame1->HorzScrollBar().Position(), -ScrollFrame1->VertScrollBar().Position());
}

void TFormMaterialBase2::Timer1Timer() {
    BlinkPhase = (BlinkPhase + 1) % 2;
    PaintBox1->update();
}

void TFormMaterialBase2::PaintBox1Paint() {
    QPainter* canvas = PaintBox1->Canvas();
    if (!canvas || Work.Empty() || Colours.size() != 256) return;
    // The blink alters this copy only, so Colours keeps the true colour for the next phase.
    QVector<QRgb> table = Colours;
    if (BlinkPhase == 1) {
        const QRgb c = table[Chosen];
        table[Chosen] =
            qRgb(BlinkLevel(uint8_t(qRed(c))), BlinkLevel(uint8_t(qGreen(c))), BlinkLevel(uint8_t(qBlue(c))));
    }
    DrawZoomed(*canvas, Work, table, ZoomFactor);
}

void TFormMaterialBase2::DrawZoomed(QPainter& canvas, const TBitmap& bitmap, const QVector<QRgb>& table, int zoom) {
    if (bitmap.PixelFormat() != TPixelFormat::pf8bit || bitmap.Empty()) return;
    // A view of the bitmap's rows with the given colour table; nothing is copied.
    QImage view(bitmap.ScanLine(0), bitmap.Width(), bitmap.Height(), qsizetype(bitmap.BytesPerLine()),
                QImage::Format_Indexed8);
    // The table replaces the bitmap's own palette for this drawing, so a blink needs no change to
    // the pixels.
    view.setColorTable(table);
    canvas.drawImage(QRect(0, 0, bitmap.Width() * zoom, bitmap.Height() * zoom), view);
}

void TFormMaterialBase2::PaintBox1MouseDown(Qt::MouseButton button, QPoint at) {
    if (button == Qt::MiddleButton) {
        WheelMaster1->Start(ScrollFrame1);
        return;
    }
    ScrollFrame1->setFocus();
    if (button != Qt::LeftButton || !Source) return;
    // Screen to picture pixels: at zoom 3 a press at (10, 7) hits pixel (3, 2). The range check
    // keeps PixelIndex inside the picture. The new choice shows at the next timer tick, as nothing
    // repaints here.
    const int x = at.x() / ZoomFactor, y = at.y() / ZoomFactor;
    if (x >= 0 && y >= 0 && x < Source->Width() && y < Source->Height()) Chosen = Source->PixelIndex(x, y);
}

bool TFormMaterialBase2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PaintBox1 && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        Dispatch([&] { PaintBox1MouseDown(mouse->button(), mouse->position().toPoint()); });
        // The press is consumed here; other events of the paint box go on to the base class.
        return true;
    }
    return TFormNoxBase::eventFilter(watched, event);
}

void TFormMaterialBase2::ButtonZoomInClick() {
    ZoomFactor = std::min(ZoomFactor + 1, kMaxZoom);
    Relayout();
}

void TFormMaterialBase2::ButtonZoomOutClick() {
    ZoomFactor = std::max(ZoomFactor - 1, 1);
    Relayout();
}

void TFormMaterialBase2::WheelMaster1Scrolled() { ScrollFrame1->setFocus(); }

// Changes the caller's picture in place. The cancel button has no handler of its own in the form
// table, so leaving by it does not run the swap.
void TFormMaterialBase2::ButtonOkClick() {
    if (!Source) return;
    SwapTransparentColour(*Source, Chosen);
    Work = *Source;
}

void TFormMaterialBase2::ButtonHelpClick() { ShowHelp(kHelpTopic); }

} // namespace zev
