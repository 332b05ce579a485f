#include "EvPictureEx.h"

#include "controls/BoardImage.h"
#include "controls/DialEdits.h"
#include "controls/FormBuilder.h"
#include "controls/ScrollFrame.h"
#include "controls/Slider.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

namespace zev {

namespace {

constexpr int kClientWidth = 401, kClientHeight = 313;
// The sample: eight bars of 45 x 16.
constexpr int kSampleWidth = TColorBar::BarCount * TColorBar::BarWidth, kSampleHeight = TColorBar::BarHeight;

} // namespace

TFormEvPictureEx::TFormEvPictureEx(QWidget* owner) : TFormNoxBase(owner), FBinder(*this) {
    using F = TFormEvPictureEx;
    // clang-format off
    BuildForm<F>(*this, {"其它的显示属性", kClientWidth, kClientHeight}, {
        // kind               name                                   caption      left top   w    h  flags  handler  parent
        {TKind::GroupBox,    "GroupBox1",                           "色调",          8,   8, 385, 136},
        {TKind::Label,       "Label1",                              "红色(R)",      12,  22,  56,  14, 0, nullptr, "GroupBox1"},
        {TKind::Slider,      Stored("Slider1", &F::Sliders, 0),     "0..20,1",      72,  18, 200,  22, 0, nullptr, "GroupBox1"},
        {TKind::DialEdit,    Stored("DialEdit1", &F::DialEdits, 0), "0..200,10",   280,  19,  73,  20, 0, nullptr, "GroupBox1"},
        {TKind::Label,       "Label5",                              "%",           358,  22,  16,  14, 0, nullptr, "GroupBox1"},
        {TKind::Label,       "Label2",                              "绿色(G)",      12,  46,  56,  14, 0, nullptr, "GroupBox1"},
        {TKind::Slider,      Stored("Slider2", &F::Sliders, 1),     "0..20,1",      72,  42, 200,  22, 0, nullptr, "GroupBox1"},
        {TKind::DialEdit,    Stored("DialEdit2", &F::DialEdits, 1), "0..200,10",   280,  43,  73,  20, 0, nullptr, "GroupBox1"},
        {TKind::Label,       "Label6",                              "%",           358,  46,  16,  14, 0, nullptr, "GroupBox1"},
        {TKind::Label,       "Label3",                              "蓝色(B)",      12,  70,  56,  14, 0, nullptr, "GroupBox1"},
        {TKind::Slider,      Stored("Slider3", &F::Sliders, 2),     "0..20,1",      72,  66, 200,  22, 0, nullptr, "GroupBox1"},
        {TKind::DialEdit,    Stored("DialEdit3", &F::DialEdits, 2), "0..200,10",   280,  67,  73,  20, 0, nullptr, "GroupBox1"},
        {TKind::Label,       "Label7",                              "%",           358,  70,  16,  14, 0, nullptr, "GroupBox1"},
        {TKind::Label,       "Label4",                              "彩度(S)",      12,  94,  56,  14, 0, nullptr, "GroupBox1"},
        {TKind::Slider,      Stored("Slider4", &F::Sliders, 3),     "0..20,1",      72,  90, 200,  22, 0, nullptr, "GroupBox1"},
        {TKind::DialEdit,    Stored("DialEdit4", &F::DialEdits, 3), "0..200,10",   280,  91,  73,  20, 0, nullptr, "GroupBox1"},
        {TKind::Label,       "Label8",                              "%",           358,  94,  16,  14, 0, nullptr, "GroupBox1"},
        {TKind::Label,       "Label9",                              "0%",           76, 116,  30,  14, 0, nullptr, "GroupBox1"},
        {TKind::Label,       "Label10",                             "100%",        157, 116,  36,  14, 0, nullptr, "GroupBox1"},
        {TKind::Label,       "Label11",                             "200%",        242, 116,  36,  14, 0, nullptr, "GroupBox1"},
        {TKind::GroupBox,    "GroupBox2",                           "样本",          8, 148, 385,  44},
        {TKind::ScrollFrame, Stored("ScrollFrame1", &F::ScrollFrame1), "",         12,  18, kSampleWidth, kSampleHeight, 0,
         &F::ScrollFrame1Paint, "GroupBox2"},
        {TKind::GroupBox,    "GroupBox3",                           "特殊效果",      8, 196, 385,  76},
        {TKind::CheckBox,    Stored("CheckBox1", &F::CheckBox1),    "旋转",         12,  22,  60,  18, 0, &F::CheckBox1Click, "GroupBox3"},
        {TKind::Label,       Stored("Label12", &F::Label12),        "速度：",       80,  24,  44,  14, 0, nullptr, "GroupBox3"},
        {TKind::Slider,      Stored("Slider5", &F::Sliders, 4),     "1..9,1",      128,  18, 144,  22, 0, nullptr, "GroupBox3"},
        {TKind::DialEdit,    Stored("DialEdit5", &F::DialEdits, 4), "1..9",       280,  19,  73,  20, 0, nullptr, "GroupBox3"},
        {TKind::CheckBox,    Stored("CheckBox2", &F::CheckBox2),    "波浪",         12,  48,  60,  18, 0, &F::CheckBox2Click, "GroupBox3"},
        {TKind::Label,       Stored("Label13", &F::Label13),        "强度：",       80,  50,  44,  14, 0, nullptr, "GroupBox3"},
        {TKind::Slider,      Stored("Slider6", &F::Sliders, 5),     "1..9,1",      128,  44, 144,  22, 0, nullptr, "GroupBox3"},
        {TKind::DialEdit,    Stored("DialEdit6", &F::DialEdits, 5), "1..9",       280,  45,  73,  20, 0, nullptr, "GroupBox3"},
        {TKind::Button,      Stored("ButtonOk", &F::ButtonOk),      "确定(&O)",    237, 280,  75,  25, cfDefault | cfModalOk},
        {TKind::Button,      Stored("ButtonCancel", &F::ButtonCancel), "取消",     318, 280,  75,  25, cfCancel | cfModalCancel},
    });
    // clang-format on
    ScrollFrame1->SetBorderStyle(TBorderStyle::None);
    ScrollFrame1->HorzScrollBar().SetVisible(false);
    ScrollFrame1->VertScrollBar().SetVisible(false);
    ScrollFrame1->SetOpaque(true);

    // Each row: its slider paired with its dial edit on one field; the tone rows'
    // sliders step by ten per cent.
    int32_t* const fields[6] = {&Red, &Green, &Blue, &Saturation, &RotationSpeed, &WaveStrength};
    for (int row = 0; row < 6; ++row) {
        int32_t* field = fields[row];
        const TIntAccess access{[field] { return *field; }, [field](int32_t v) { *field = v; }};
        const int scale = row < 4 ? 10 : 1;
        const int slider =
            FBinder.Bind(Sliders[row], {.Kind = TBindKind::Slider, .Tag = scale, .Flags = bfPlainEnable}, access);
        const int dial = FBinder.Bind(DialEdits[row], {.Kind = TBindKind::Dial, .Flags = bfPlainEnable}, access);
        FBinder.PairSliderAndDial(slider, dial);
        if (row == 4) {
            FBinder.SetRule(slider, [this] { return Effect == 1; });
            FBinder.SetRule(dial, [this] { return Effect == 1; });
        } else if (row == 5) {
            FBinder.SetRule(slider, [this] { return Effect == 2; });
            FBinder.SetRule(dial, [this] { return Effect == 2; });
        }
        const bool tone = row < 4;
        FBinder.Connect(slider, [this, tone](const TFieldRead&) {
            if (tone) DrawSample();
        });
        FBinder.Connect(dial, [this, tone](const TFieldRead&) {
            if (tone) DrawSample();
        });
    }
}

void TFormEvPictureEx::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    if (!event->spontaneous()) Dispatch([this] { UpdateControls(); });
}

void TFormEvPictureEx::UpdateControls() {
    {
        TUpdating updating(*this);
        FBinder.ShowAll();
        CheckBox1->setChecked(Effect == 1);
        CheckBox2->setChecked(Effect == 2);
        Label12->setEnabled(Effect == 1);
        Label13->setEnabled(Effect == 2);
    }
    DrawSample();
}

void TFormEvPictureEx::CheckBox1Click() {
    Effect = CheckBox1->isChecked() ? 1 : 0;
    UpdateControls();
}

void TFormEvPictureEx::CheckBox2Click() {
    Effect = CheckBox2->isChecked() ? 2 : 0;
    UpdateControls();
}

void TFormEvPictureEx::DrawSample() {
    FSample.SetSize(kSampleWidth, kSampleHeight);
    ColorBar.SetTone(Red, Green, Blue, Saturation);
    ColorBar.DrawTo(FSample.Surface());
    ScrollFrame1->viewport()->update();
}

void TFormEvPictureEx::ScrollFrame1Paint() {
    QPainter* canvas = ScrollFrame1->Canvas();
    if (canvas && FSample.Width() > 0) canvas->drawImage(0, 0, BoardImage(FSample));
}

} // namespace zev
