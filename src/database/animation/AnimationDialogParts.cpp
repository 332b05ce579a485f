#include "database/animation/AnimationDialogParts.h"

#include "controls/DialEdits.h"
#include "controls/ScrollFrame.h"
#include "controls/Slider.h"

#include <QPainter>

namespace zev {

TIntAccess IntAt(int32_t& value) {
    return {[&value] { return value; }, [&value](int32_t v) { value = v; }};
}

TIntAccess ByteAt(uint8_t& value) {
    return {[&value] { return int32_t(value); }, [&value](int32_t v) { value = uint8_t(v); }};
}

TIntAccess FlagAt(bool& value) {
    return {[&value] { return int32_t(value); }, [&value](int32_t v) { value = v != 0; }};
}

int AddToneRows(std::vector<TRowSpec>& rows, const char* parent, int left, int top, const char* sampleCaption,
                TToneRows& made) {
    static const char* const kCaptions[] = {"红色(R)", "绿色(G)", "蓝色(B)", "彩度(S)"};
    static const char* const kLabels[] = {"LabelTone1", "LabelTone2", "LabelTone3", "LabelTone4"};
    static const char* const kPercents[] = {"LabelPercent1", "LabelPercent2", "LabelPercent3", "LabelPercent4"};
    static const char* const kSliders[] = {"Slider1", "Slider2", "Slider3", "Slider4"};
    static const char* const kDials[] = {"DialEdit1", "DialEdit2", "DialEdit3", "DialEdit4"};
    for (size_t k = 0; k < 4; ++k) {
        const int y = top + int(k) * 24;
        rows.push_back({TKind::Label, kLabels[k], kCaptions[k], QRect(left, y + 4, 56, 14), 0, nullptr, parent,
                        Into(made.Labels[k])});
        rows.push_back({TKind::Slider, kSliders[k], "0..20,1", QRect(left + 58, y, 200, 22), 0, nullptr, parent,
                        Into(made.Sliders[k])});
        rows.push_back({TKind::DialEdit, kDials[k], "0..200,10", QRect(left + 262, y + 1, 64, 20), 0, nullptr, parent,
                        Into(made.DialEdits[k])});
        rows.push_back({TKind::Label, kPercents[k], "%", QRect(left + 330, y + 4, 14, 14), 0, nullptr, parent,
                        Into(made.Labels[k + 4])});
    }
    const int sampleTop = top + 4 * 24 + 2;
    rows.push_back({TKind::GroupBox, "GroupBoxSample", sampleCaption, QRect(left, sampleTop, 372, 38), 0, nullptr,
                    parent, Into(made.Labels[8])});
    rows.push_back({TKind::ScrollFrame, "ScrollFrame1", "", QRect(6, 15, 364, 20), 0, nullptr, "GroupBoxSample",
                    Into(made.ScrollFrame1)});
    return sampleTop + 38 - top;
}

void BindSliderDials(TFieldBinder& binder, const std::array<TSlider*, 4>& sliders,
                     const std::array<TDialEdit*, 4>& dials, const std::array<int32_t*, 4>& values, int scale,
                     const std::function<bool()>& rule, const std::function<void()>& changed) {
    for (size_t k = 0; k < 4; ++k) {
        const int slider = binder.Bind(sliders[k], {.Kind = TBindKind::Slider, .Tag = scale, .Flags = bfPlainEnable},
                                       IntAt(*values[k]));
        const int dial = binder.Bind(dials[k], {.Kind = TBindKind::Dial, .Flags = bfPlainEnable}, IntAt(*values[k]));
        for (int field : {slider, dial}) {
            if (rule) binder.SetRule(field, rule);
            binder.Connect(field, [changed](const TFieldRead&) { changed(); });
        }
        binder.PairSliderAndDial(slider, dial);
    }
}

void BindToneRows(TFieldBinder& binder, const TToneRows& rows, const std::array<int32_t*, 4>& values,
                  const std::function<bool()>& rule, const std::function<void()>& changed) {
    BindSliderDials(binder, rows.Sliders, rows.DialEdits, values, 10, rule, changed);
}

void TToneSample::Attach(TScrollFrame& frame) {
    FFrame = &frame;
    frame.HorzScrollBar().SetVisible(false);
    frame.VertScrollBar().SetVisible(false);
    frame.SetColor(frame.palette().color(QPalette::Dark)); // the application workspace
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
