#pragma once
// The transparent-colour dialog of a picture import: shows the picture zoomed 1 to
// 4 times, lets the user point at the colour that is to be transparent (it blinks),
// and on OK makes that colour palette index 0 without changing the look.
#include "ZEV_RT/CindralBitmap.h"
#include "controls/NoxBase.h"

#include <QColor>
#include <QVector>

#include <array>
#include <cstdint>

class QPainter;
class QPushButton;
class QTimer;

namespace zev {

class TOpaquePaintBox;
class TScrollFrame;
class TWheelMaster;

class TFormMaterialBase2 : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormMaterialBase2(QWidget* owner = nullptr);

    TBitmap* Source = nullptr;                // the caller's 8-bit picture; changed in place by OK
    TBitmap Work;                             // a copy of Source, drawn
    int32_t ZoomFactor = 1;                   // screen pixels per picture pixel, 1 to 4
    std::array<TPaletteEntry, 256> Entries{}; // Source's palette
    QVector<QRgb> Colours;                    // the same colours as the drawing's colour table
    int32_t Chosen = 0;                       // the palette index chosen
    int32_t BlinkPhase = 0;                   // 0 or 1

    void FormShow();
    void PaintBox1Paint();
    void PaintBox1MouseDown(Qt::MouseButton button, QPoint at);
    void ScrollFrame1Change();
    void Timer1Timer();
    void ButtonOkClick();
    void ButtonZoomInClick();
    void ButtonZoomOutClick();
    void WheelMaster1Scrolled();
    void ButtonHelpClick();
    void Relayout();
    // Draws Bitmap (8 bits) with the colour table Table, Zoom times enlarged, at (0, 0).
    static void DrawZoomed(QPainter& canvas, const TBitmap& bitmap, const QVector<QRgb>& table, int zoom);

    TScrollFrame* ScrollFrame1 = nullptr;
    TOpaquePaintBox* PaintBox1 = nullptr;
    QPushButton* ButtonZoomIn = nullptr;
    QPushButton* ButtonZoomOut = nullptr;
    QPushButton* ButtonOk = nullptr;
    QTimer* Timer1 = nullptr;
    TWheelMaster* WheelMaster1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace zev
