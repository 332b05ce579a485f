#include "controls/EditorPaint.h"

#include "ZEV_RT/EditorUtils.h"
#include "controls/DashBox.h"
#include "platform/qt/ClassicLook.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>

#include <array>
#include <vector>

namespace zev {

namespace {

constexpr int kHatchSize = 8;

QImage HatchTile() {
    QImage tile(kHatchSize, kHatchSize, QImage::Format_RGB32);
    const QRgb shadow = SysColor(TSysColor::BtnShadow).rgb(), face = SysColor(TSysColor::BtnFace).rgb();
    for (int y = 0; y < kHatchSize; ++y)
        for (int x = 0; x < kHatchSize; ++x) tile.setPixel(x, y, (x + y) % kHatchSize == 0 ? face : shadow);
    return tile;
}

// Run lengths of a dash pattern, starting with a dash; empty for a solid line.
std::vector<int> DashRuns(Qt::PenStyle style) {
    switch (style) {
    case Qt::DashLine: return {18, 6};
    case Qt::DotLine: return {3, 3};
    case Qt::DashDotLine: return {9, 6, 3, 6};
    case Qt::DashDotDotLine: return {9, 3, 3, 3, 3, 3};
    case Qt::CustomDashLine: return {1, 1}; // the one-pixel dotted pen
    default: return {};
    }
}

// Whether pixel I (counted from the line's start) of the pattern is a dash.
bool IsDash(const std::vector<int>& runs, int period, int i) {
    if (runs.empty()) return true;
    int at = i % period;
    for (size_t k = 0; k < runs.size(); ++k) {
        if (at < runs[k]) return k % 2 == 0;
        at -= runs[k];
    }
    return true;
}

// An axis-parallel line of Length pixels from (X, Y) in steps of (DX, DY), the end
// pixel excluded as the system's lines leave it out; each run of equal pattern
// state is one rectangle.
void DashedLine(QPainter& painter, int x, int y, int dx, int dy, int length, const std::vector<int>& runs, int period,
                const QColor& pen, const QColor& gap) {
    int i = 0;
    while (i < length) {
        const bool dash = IsDash(runs, period, i);
        int j = i + 1;
        while (j < length && IsDash(runs, period, j) == dash) ++j;
        const int x0 = x + dx * i, y0 = y + dy * i, x1 = x + dx * (j - 1), y1 = y + dy * (j - 1);
        painter.fillRect(QRect(QPoint(std::min(x0, x1), std::min(y0, y1)), QPoint(std::max(x0, x1), std::max(y0, y1))),
                         dash ? pen : gap);
        i = j;
    }
}

} // namespace

void FillHatch(QPainter& painter, int x, int y) {
    static const QImage tile = HatchTile();
    QRect area = painter.hasClipping()
                     ? painter.clipBoundingRect().toAlignedRect()
                     : QRect(QPoint(0, 0),
                             painter.device() ? QSize(painter.device()->width(), painter.device()->height()) : QSize());
    if (area.isEmpty()) return;
    QBrush brush(tile);
    painter.save();
    painter.setBrushOrigin(-x, -y);
    painter.fillRect(area, brush);
    painter.restore();
}

void DrawMarchingAnts(QPainter& painter, int counter, int scale, const QColor& brushColour, const QColor& penColour,
                      Qt::PenStyle penStyle, const QRect& rect) {
    if (penStyle == Qt::NoPen || rect.isEmpty()) return;
    const std::vector<int> runs = DashRuns(penStyle);
    int period = 0;
    for (int r : runs) period += r;
    const int phase = MarchingAntsPhase(counter, scale);
    const int left = rect.left(), top = rect.top(), right = rect.right(), bottom = rect.bottom();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(rect, Qt::IntersectClip);
    // From (R + phase, Top) to (Left, Top), from (R, B + phase) to (R, Top), from
    // (Left - phase, B) to (R, B), from (Left, Top - phase) to (Left, B).
    DashedLine(painter, right + phase, top, -1, 0, right + phase - left, runs, period, penColour, brushColour);
    DashedLine(painter, right, bottom + phase, 0, -1, bottom + phase - top, runs, period, penColour, brushColour);
    DashedLine(painter, left - phase, bottom, 1, 0, right - (left - phase), runs, period, penColour, brushColour);
    DashedLine(painter, left, top - phase, 0, 1, bottom - (top - phase), runs, period, penColour, brushColour);
    painter.restore();
}

namespace {

// Paints an editing control's background for the state given (labels, check boxes
// and radio buttons have none to paint).
void PaintBase(QWidget* w, bool enabled) {
    const QColor colour = SysColor(enabled ? TSysColor::Window : TSysColor::BtnFace);
    auto paintBase = [&](QWidget* target) {
        QPalette palette = target->palette();
        palette.setColor(QPalette::Base, colour);
        target->setPalette(palette);
    };
    if (auto* dash = qobject_cast<TDashBox*>(w)) dash->SetColor(colour);
    else if (qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractItemView*>(w))
        paintBase(w);
}

} // namespace

void EnableControls(bool enabled, std::span<QWidget* const> controls, TDisabledValue value) {
    const bool empty = !enabled && value == TDisabledValue::Emptied;
    for (QWidget* w : controls) {
        if (!w) continue;
        w->setEnabled(enabled);
        PaintBase(w, enabled);
        if (!empty) continue;
        if (auto* combo = qobject_cast<QComboBox*>(w)) combo->setCurrentIndex(-1);
        else if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->clear(); // dial edits, over-edits, plain edits
        else if (auto* dash = qobject_cast<TDashBox*>(w)) dash->SetText(QString());
    }
}

void PaintEnabledBases(QWidget& container) {
    // The parts of an editing control (a combo box's edit and popup list, a dash box's
    // button) take their owner's colour, and a popup is a window of its own.
    auto insideControl = [&container](const QWidget* w) {
        for (const QWidget* p = w->parentWidget(); p && p != &container; p = p->parentWidget())
            if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QLineEdit*>(p) ||
                qobject_cast<const TDashBox*>(p) || qobject_cast<const QAbstractItemView*>(p))
                return true;
        return false;
    };
    for (QWidget* w : container.findChildren<QWidget*>()) {
        if (w->window() != container.window() || insideControl(w)) continue;
        PaintBase(w, w->isEnabled());
    }
}

} // namespace zev
