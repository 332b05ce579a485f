/*
 * Gives int32 getter and setter access to members held elsewhere, and keeps a tone's colour bars
 * as an image that the scroll frame redraws on each paint. The accessors capture references, so
 * the member must outlive them.
 */
#include "database/animation/AnimationDialogParts.h"

#include "controls/ScrollFrame.h"

#include <QPainter>

namespace zev {

TValueAccess IntAt(int32_t& value) {
    return {.Int = {[&value] { return value; }, [&value](int32_t v) { value = v; }}};
}

TValueAccess ByteAt(uint8_t& value) {
    // Writing keeps the low eight bits: 300 is stored as 44.
    return {.Int = {[&value] { return int32_t(value); }, [&value](int32_t v) { value = uint8_t(v); }}};
}

TValueAccess FlagAt(bool& value) {
    return {.Int = {[&value] { return int32_t(value); }, [&value](int32_t v) { value = v != 0; }}};
}

void TToneSample::Attach(TScrollFrame& frame) {
    FFrame = &frame;
    frame.HorzScrollBar().SetVisible(false);
    frame.VertScrollBar().SetVisible(false);
    frame.SetColor(frame.palette().color(QPalette::Dark)); // the application workspace
    // The frame as context ends the connection with the frame, but the lambda holds this, so the
    // sample must live as long as the frame can paint.
    QObject::connect(&frame, &TScrollFrame::OnPaint, &frame, [this] { Paint(); });
}

void TToneSample::Show(int32_t r, int32_t g, int32_t b, int32_t s) {
    FBar.SetTone(r, g, b, s);
    FImage = QImage(TColorBar::BoardWidth, TColorBar::BoardHeight, QImage::Format_RGB16);
    FBar.DrawTo({reinterpret_cast<uint16_t*>(FImage.bits()), ptrdiff_t(FImage.bytesPerLine()), FImage.width(),
                 FImage.height()});
    if (FFrame) FFrame->viewport()->update();
}

void TToneSample::Off() {
    FImage = QImage();
    if (FFrame) FFrame->viewport()->update();
}

void TToneSample::Paint() {
    if (QPainter* canvas = FFrame ? FFrame->Canvas() : nullptr; canvas && !FImage.isNull())
        canvas->drawImage(0, 0, FImage);
}

} // namespace zev
