#include "database/animation/EDAnimation3.h"

#include "database/DataBaseMemory.h"
#include "database/animation/AnimationDialogParts.h"
#include "editor/SelSound.h"
#include "events/core/ScreenEffectRules.h"

#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/FormBuilder.h"
#include "controls/Slider.h"
#include "platform/qt/QtText.h"

#include <QRadioButton>
#include <QShowEvent>

#include <algorithm>

namespace zev {

TFormEDAnimationTiming::TFormEDAnimationTiming(QWidget* owner) : TFormNoxBase(owner) {
    using F = TFormEDAnimationTiming;
    // clang-format off
    BuildForm<F>(*this, {"音效与显示效果", 400, 350}, {
        // kind              name                                        caption      left top  w    h
        {TKind::Label,       "Label1",                                   "页数",         12,  14,  40,  14},
        {TKind::DialEdit,    Stored("DialEdit5", &F::DialEdit5),         "1..500",       56,  10,  80,  20},
        {TKind::Label,       "Label2",                                   "音效",         12,  42,  40,  14},
        {TKind::DashBox,     Stored("DashBox1", &F::DashBox1),           "",             56,  38, 336,  22, 0, &F::DashBox1Click},
        {TKind::GroupBox,    "GroupBox1",                                "闪烁",          8,  68, 384, 196},
        {TKind::GroupBox,    "GroupBox2",                                "范围",          8,  18, 368,  42, 0, nullptr, "GroupBox1"},
        {TKind::RadioButton, Stored("RadioButton1", &F::RadioButtons, 0), "无",          12,  18,  80,  18, 0, nullptr, "GroupBox2"},
        {TKind::RadioButton, Stored("RadioButton2", &F::RadioButtons, 1), "目标",        100,  18,  80,  18, 0, nullptr, "GroupBox2"},
        {TKind::RadioButton, Stored("RadioButton3", &F::RadioButtons, 2), "画面",        188,  18,  80,  18, 0, nullptr, "GroupBox2"},
        {TKind::GroupBox,    "GroupBox3",                                "颜色",          8,  64, 368, 124, 0, nullptr, "GroupBox1"},
        {TKind::Label,       "Label3",                                   "红(R)",         8,  22,  52,  14, 0, nullptr, "GroupBox3"},
        {TKind::Slider,      Stored("Slider1", &F::Sliders, 0),          "0..31,1",      60,  18, 160,  22, 0, nullptr, "GroupBox3"},
        {TKind::DialEdit,    Stored("DialEdit1", &F::DialEdits, 0),      "0..31",       224,  19,  52,  20, 0, nullptr, "GroupBox3"},
        {TKind::Label,       "Label4",                                   "绿(G)",         8,  46,  52,  14, 0, nullptr, "GroupBox3"},
        {TKind::Slider,      Stored("Slider2", &F::Sliders, 1),          "0..31,1",      60,  42, 160,  22, 0, nullptr, "GroupBox3"},
        {TKind::DialEdit,    Stored("DialEdit2", &F::DialEdits, 1),      "0..31",       224,  43,  52,  20, 0, nullptr, "GroupBox3"},
        {TKind::Label,       "Label5",                                   "蓝(B)",         8,  70,  52,  14, 0, nullptr, "GroupBox3"},
        {TKind::Slider,      Stored("Slider3", &F::Sliders, 2),          "0..31,1",      60,  66, 160,  22, 0, nullptr, "GroupBox3"},
        {TKind::DialEdit,    Stored("DialEdit3", &F::DialEdits, 2),      "0..31",       224,  67,  52,  20, 0, nullptr, "GroupBox3"},
        {TKind::Label,       "Label6",                                   "强度(V)",       8,  94,  52,  14, 0, nullptr, "GroupBox3"},
        {TKind::Slider,      Stored("Slider4", &F::Sliders, 3),          "0..31,1",      60,  90, 160,  22, 0, nullptr, "GroupBox3"},
        {TKind::DialEdit,    Stored("DialEdit4", &F::DialEdits, 3),      "0..31",       224,  91,  52,  20, 0, nullptr, "GroupBox3"},
        {TKind::GroupBox,    "GroupBox4",                                "预览",        284,  14,  76, 100, 0, nullptr, "GroupBox3"},
        {TKind::Panel,       Stored("Panel1", &F::Panel1),               "",              8,  18,  60,  74, 0, nullptr, "GroupBox4"},
        {TKind::GroupBox,    "GroupBox5",                                "振动",          8, 270, 384,  42},
        {TKind::RadioButton, Stored("RadioButton4", &F::RadioButtons, 3), "无",          12,  18,  80,  18, 0, nullptr, "GroupBox5"},
        {TKind::RadioButton, Stored("RadioButton5", &F::RadioButtons, 4), "目标",        100,  18,  80,  18, 0, nullptr, "GroupBox5"},
        {TKind::RadioButton, Stored("RadioButton6", &F::RadioButtons, 5), "画面",        188,  18,  80,  18, 0, nullptr, "GroupBox5"},
        {TKind::Button,      "ButtonOk",                                 "确定(&O)",    236, 318,  75,  24, cfDefault | cfModalOk},
        {TKind::Button,      "ButtonCancel",                             "取消(&C)",    317, 318,  75,  24, cfCancel | cfModalCancel},
    });
    // clang-format on
    Panel1->setAutoFillBackground(true);
    Row.Frame = DataBaseMemory().AnimationDialogs.TimingFrame;

    FBinder.Bind(DialEdit5, {TBindKind::Dial}, IntAt(Row.Frame));
    const auto flashOn = [this] { return Row.FlashScope != 0; };
    for (int k = 0; k < 3; ++k) {
        const int scope = FBinder.Bind(RadioButtons[size_t(k)], {TBindKind::Radio, k}, ByteAt(Row.FlashScope));
        FBinder.Connect(scope, [this](const TFieldRead&) {
            FBinder.ShowAll();
            UpdatePreview();
        });
        FBinder.Connect(FBinder.Bind(RadioButtons[size_t(k) + 3], {TBindKind::Radio, k}, IntAt(Row.Shake)));
    }
    BindSliderDials(FBinder, Sliders, DialEdits, {&Row.FlashR, &Row.FlashG, &Row.FlashB, &Row.FlashV}, 1, flashOn,
                    [this] { UpdatePreview(); });
}

TFormEDAnimationTiming::~TFormEDAnimationTiming() { DataBaseMemory().AnimationDialogs.TimingFrame = Row.Frame; }

void TFormEDAnimationTiming::showEvent(QShowEvent* event) {
    if (!event->spontaneous() && !FShown) {
        FShown = true;
        DialEdit5->SetMaxValue(std::max(FrameCount, 1));
        FBinder.ShowAll();
        {
            TUpdating updating(*this);
            DashBox1->SetText(FromCp936(Row.Sound.Name));
        }
        UpdatePreview();
    }
    TFormNoxBase::showEvent(event);
}

void TFormEDAnimationTiming::UpdatePreview() {
    QColor colour = palette().color(QPalette::Dark); // the application workspace
    if (Row.FlashScope != 0) {
        const TRgb8 c = FlashPreviewColour(Sliders[0]->Position(), Sliders[1]->Position(), Sliders[2]->Position());
        colour = QColor(c.R, c.G, c.B);
    }
    QPalette p = Panel1->palette();
    p.setColor(QPalette::Window, colour);
    Panel1->setPalette(p);
    Panel1->update();
}

void TFormEDAnimationTiming::DashBox1Click() {
    if (!PickSound(*this, Row.Sound, [this](TFormSelSound& picker) { CenterPickerOnOwner(picker, *this); })) return;
    TUpdating updating(*this);
    DashBox1->SetText(FromCp936(Row.Sound.Name));
}

void TFormEDAnimationTiming::WriteControls() {
    Row.Frame = DialEdit5->Value();
    for (int k = 0; k < 3; ++k) {
        if (RadioButtons[size_t(k)]->isChecked()) Row.FlashScope = uint8_t(k);
        if (RadioButtons[size_t(k) + 3]->isChecked()) Row.Shake = k;
    }
    int32_t* colour[] = {&Row.FlashR, &Row.FlashG, &Row.FlashB, &Row.FlashV};
    for (size_t k = 0; k < 4; ++k) *colour[k] = DialEdits[k]->Value();
}

void TFormEDAnimationTiming::done(int result) {
    if (FShown) WriteControls();
    TFormNoxBase::done(result);
}

} // namespace zev
