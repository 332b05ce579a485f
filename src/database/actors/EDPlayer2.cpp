/*
 * Lets the user shape six parameter curves over levels 1 to 99 by typing, by drawing with the
 * mouse or by generating them. The current tab selects the curve, the first edit the level and the
 * second its value. Each way of editing writes to Values, and RefreshEdits and GraphAreaPaint read
 * it back for display. A press starts a stroke, moves extend it and a release ends it. The presets
 * and the small generator dialog both end in Generate, which replaces the current curve as a
 * whole.
 */
#include "database/actors/EDPlayer2.h"

#include "controls/DialEdits.h"
#include "controls/FormBuilder.h"
#include "controls/OpaquePaint.h"
#include "controls/Placement.h"
#include "controls/Slider.h"
#include "platform/qt/Help.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/RandomSource.h"

#include "controls/FakeGroupBox.h"
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QTabBar>

#include <stdexcept>

namespace zev {

namespace {

constexpr int kHelpTopic = 46;
constexpr int kGeneratorLeft = 400; // the generator's place from the dialog's client origin
constexpr int kGeneratorTop = 72;
// The middle of the slider's range: (-2 + 8) / 2 = 3, above the "标准" label.
constexpr int kGeneratorStartGrowth = 3;

} // namespace

TFormEDPlayerParameter::TFormEDPlayerParameter(QWidget* owner) : TFormNoxBase(owner) {
    using F = TFormEDPlayerParameter;
    // clang-format off
    BuildForm<F>(*this, {"能力值成长曲线", 660, 323}, {
        // kind             name                                     caption       left top  w    h
        {TKind::TabBar,     Stored("TabControl1", &F::TabControl1),  "",             8,   8, 495,  22, 0, &F::TabControl1Change},
        {TKind::PaintBox,   Stored("GraphArea", &F::GraphArea),      "",             8,  32, kCurveGraphWidth, kCurveGraphHeight, 0, &F::GraphAreaPaint},
        {TKind::GroupBox,   "GroupBox1",                             "等级",       512,   8, 140,  50},
        {TKind::DialEdit,   Stored("DialEdit1", &F::DialEdit1),      "1..99",        8,  20,  80,  20, 0, &F::DialEdit1Change, "GroupBox1"},
        {TKind::GroupBox,   Stored("GroupBox2", &F::GroupBox2),      "",           512,  62, 140,  50},
        {TKind::DialEdit,   Stored("DialEdit2", &F::DialEdit2),      "0..9999",      8,  20,  80,  20, 0, &F::DialEdit2Change, "GroupBox2"},
        {TKind::Button,     "Button1",                               "建立曲线",   512, 118, 140,  25, 0, &F::Button1Click},
        {TKind::GroupBox,   "GroupBox3",                             "简单设定",   512, 150, 140, 132},
        {TKind::Button,     "Button2",                               "天才型",       8,  20, 124,  24, 0, &F::Button2Click, "GroupBox3"},
        {TKind::Button,     "Button3",                               "优秀型",       8,  47, 124,  24, 0, &F::Button3Click, "GroupBox3"},
        {TKind::Button,     "Button4",                               "标准型",       8,  74, 124,  24, 0, &F::Button4Click, "GroupBox3"},
        {TKind::Button,     "Button5",                               "劣等型",       8, 101, 124,  24, 0, &F::Button5Click, "GroupBox3"},
        {TKind::Button,     "ButtonOk",                              "确定(&O)",   404, 290,  80,  25, cfDefault | cfModalOk},
        {TKind::Button,     "ButtonCancel",                          "取消",       488, 290,  80,  25, cfCancel | cfModalCancel},
        {TKind::Button,     "ButtonHelp",                            "帮助(&H)",   572, 290,  80,  25, 0, &F::ButtonHelpClick},
    });
    // clang-format on
    {
        TUpdating updating(*this);
        // Tabs are added in parameter order, because Param uses the tab's index as the parameter
        // number. Adding the first tab already changes the current one, hence the guard.
        for (int p = 0; p < TParamCurves::ParamCount; ++p) TabControl1->addTab(Utf8(CurveParam(p).Caption));
    }
    GraphArea->setFocusPolicy(Qt::ClickFocus);
    // Mouse input on the graph is handled in this dialog's eventFilter, so the paint box needs no
    // subclass of its own.
    GraphArea->installEventFilter(this);
    // Ctrl+Tab and Shift+Ctrl+Tab go round the tabs.
    const std::pair<QKeySequence, int> keys[] = {{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                                                 {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
                                                 {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1}};
    // Stepping back has two entries because Qt commonly reports Shift+Tab as Key_Backtab.
    for (const auto& entry : keys) {
        // Copied to a local and captured by value, since the shortcut fires long after the loop
        // and its array are gone.
        const int step = entry.second;
        auto* shortcut = new QShortcut(entry.first, this);
        connect(shortcut, &QShortcut::activated, this, [this, step] { Dispatch([this, step] { StepTab(step); }); });
    }
}

// A tab bar without a current tab reports -1. Throwing here keeps such an index away from the
// curve and range lookups of the callers.
int TFormEDPlayerParameter::Param() const {
    const int tab = TabControl1->currentIndex();
    if (tab < 0 || tab >= TParamCurves::ParamCount) throw std::logic_error("Assertion failure");
    return tab;
}

void TFormEDPlayerParameter::showEvent(QShowEvent* event) {
    // Shows the values as they stand when the dialog opens, since Values can be set after
    // construction.
    RefreshEdits();
    TFormNoxBase::showEvent(event);
}

void TFormEDPlayerParameter::StepTab(int step) {
    const int count = TabControl1->count();
    // Adding count keeps the sum from going negative, as % would then give a negative result. With
    // 6 tabs, going back from 0 gives (0 - 1 + 6) % 6 = 5, and going on from 5 gives 12 % 6 = 0.
    TabControl1->setCurrentIndex((TabControl1->currentIndex() + step + count) % count);
}

void TFormEDPlayerParameter::TabControl1Change() {
    RefreshEdits();
    GraphArea->update();
}

void TFormEDPlayerParameter::RefreshEdits() {
    // Without the guard, setting the second edit would look like typing and be written back to
    // Values.
    TUpdating updating(*this);
    const int param = Param();
    const TCurveParam& range = CurveParam(param);
    GroupBox2->SetCaption(Utf8(range.Caption));
    // The range must be set before the value; otherwise a value beyond the previous tab's limits
    // would be cut to them.
    DialEdit2->SetMinValue(range.Min);
    DialEdit2->SetMaxValue(range.Max);
    DialEdit2->SetValue(Values.GetParam(param, DialEdit1->Value()));
}

void TFormEDPlayerParameter::DialEdit1Change() { RefreshEdits(); }

// Changes the one level named in the first edit. The edits are not refreshed here, so a number
// still being typed is left alone.
void TFormEDPlayerParameter::DialEdit2Change() {
    Values.SetParam(Param(), DialEdit1->Value(), DialEdit2->Value());
    GraphArea->update();
}

void TFormEDPlayerParameter::GraphAreaPaint() {
    QPainter& canvas = *GraphArea->Canvas();
    canvas.fillRect(GraphArea->rect(), Qt::black);
    const int param = Param();
    const TCurveParam& range = CurveParam(param);
    const QColor color(range.Color.R, range.Color.G, range.Color.B);
    // Draws one bar per level, level 1 at x = 0. Each bar is a pixel narrower than its step, which
    // leaves a black gap between neighbours.
    for (int level = 1; level <= TParamCurves::MaxLevel; ++level) {
        // Heights are values divided by the curve's scale: at a scale of 10, a value of 250 would
        // give a bar of 25 pixels. A value of 0 puts the top on the bottom edge, and the test
        // below then skips the bar.
        const int top = kCurveGraphHeight - Values.GetParam(param, level) / range.GraphScale;
        const int left = kCurveLevelWidth * (level - 1);
        if (top < kCurveGraphHeight)
            canvas.fillRect(QRect(left, top, kCurveLevelWidth - 1, kCurveGraphHeight - top), color);
    }
}

// Presses, moves and releases over the graph are consumed here. Moves count only between a press
// and a release; other events go on to the base class.
bool TFormEDPlayerParameter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == GraphArea) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
            Dispatch([this, button] { GraphAreaMouseDown(button); });
            return true;
        }
        case QEvent::MouseMove: {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            if (FCaptured) Dispatch([this, at] { GraphAreaMouseMove(at); });
            return true;
        }
        case QEvent::MouseButtonRelease: Dispatch([this] { GraphAreaMouseUp(); }); return true;
        default: break;
        }
    }
    return TFormNoxBase::eventFilter(watched, event);
}

// The left button draws, while the right one only moves the level edit along the curve to read
// values. Other buttons just give the graph the focus. The press itself changes no value; the
// first move does.
void TFormEDPlayerParameter::GraphAreaMouseDown(Qt::MouseButton button) {
    GraphArea->setFocus();
    if (button != Qt::LeftButton && button != Qt::RightButton) return;
    FCaptured = true;
    FDrawing = button == Qt::LeftButton;
    // A fresh stroke keeps the first point from being joined to the end of the previous one.
    FStroke = {};
}

void TFormEDPlayerParameter::GraphAreaMouseMove(QPoint at) {
    const int param = Param();
    const int level = CurveLevelAt(at.x());
    {
        // The guard keeps the level change from refreshing the edits now; that happens once at the
        // end, after the new values are drawn.
        TUpdating updating(*this);
        DialEdit1->SetValue(level); // the edit keeps it within 1..99
    }
    if (FDrawing) {
        // FStroke is handed from one move to the next, so a segment can start from the previous
        // point when a quick movement skips levels.
        DrawCurveSegment(Values, param, FStroke, level, CurveValueAt(at.y(), CurveParam(param).GraphScale));
        GraphArea->update();
    }
    RefreshEdits();
}

// Called for the release of any button, so letting go of one ends the stroke even while another is
// still held.
void TFormEDPlayerParameter::GraphAreaMouseUp() {
    FCaptured = false;
    FDrawing = false;
}

void TFormEDPlayerParameter::Generate(int level1, int level99, int growth) {
    const int param = Param();
    const auto curve = GenerateCurve(level1, level99, growth);
    // The curve is indexed from 0: level 1 takes entry 0 and level 99 entry 98.
    for (int level = 1; level <= TParamCurves::MaxLevel; ++level)
        Values.SetParam(param, level, curve[size_t(level - 1)]);
    // The two ends are written again so that they match the requested values exactly, whatever the
    // generated curve holds there.
    Values.SetParam(param, 1, level1);
    Values.SetParam(param, TParamCurves::MaxLevel, level99);
    GraphArea->update();
    RefreshEdits();
}

void TFormEDPlayerParameter::Button1Click() {
    const int param = Param();
    const TCurveParam& range = CurveParam(param);
    TFormEDPlayerParamGen generator(this);
    // Replaces the 0..9999 of the generator's rows with the range of the current parameter, before
    // the values go in.
    for (TDialEdit* edit : {generator.DialEdit1, generator.DialEdit2}) {
        edit->SetMinValue(range.Min);
        edit->SetMaxValue(range.Max);
    }
    // Starts from the curve's present ends, so confirming without changes reshapes only the levels
    // between them.
    generator.DialEdit1->SetValue(Values.GetParam(param, 1));
    generator.DialEdit2->SetValue(Values.GetParam(param, TParamCurves::MaxLevel));
    PlaceDialogNearOwner(generator, *this, kGeneratorLeft, kGeneratorTop);
    if (generator.ShowModal() != mrOk) return;
    Generate(generator.DialEdit1->Value(), generator.DialEdit2->Value(), generator.Slider1->Position());
}

void TFormEDPlayerParameter::Preset(int index) {
    const TCurveQuality quality = kCurvePresets[size_t(index)];
    // A generator set in Random takes precedence over the common one, which allows repeatable
    // presets. The preset yields both ends and the growth, then takes the same path as
    // Button1Click.
    const TCurvePreset preset = CurvePreset(Param(), quality.P, quality.Q, Random ? *Random : CommonRandom());
    Generate(preset.Level1, preset.Level99, preset.Growth);
}

// The index selects an entry of kCurvePresets, from 0 for the top button to 3 for the bottom one,
// so the order of that array must follow the buttons.
void TFormEDPlayerParameter::Button2Click() { Preset(0); }
void TFormEDPlayerParameter::Button3Click() { Preset(1); }
void TFormEDPlayerParameter::Button4Click() { Preset(2); }
void TFormEDPlayerParameter::Button5Click() { Preset(3); }
void TFormEDPlayerParameter::ButtonHelpClick() { ShowHelp(kHelpTopic); }

// Only collects three numbers. Button1Click sets the limits and the starting values and reads the
// controls back after OK, while the slider keeps the start position set here.
TFormEDPlayerParamGen::TFormEDPlayerParamGen(QWidget* owner) : TFormNoxBase(owner) {
    using F = TFormEDPlayerParamGen;
    // clang-format off
    BuildForm<F>(*this, {"建立曲线", 260, 177}, {
        // kind           name                                caption        left top  w    h
        {TKind::Label,    "Label1",                           "等级 1的值",    8,  11,  90,  16},
        {TKind::DialEdit, Stored("DialEdit1", &F::DialEdit1), "0..9999",     104,   8,  80,  20},
        {TKind::Label,    "Label2",                           "等级 99的值",   8,  37,  90,  16},
        {TKind::DialEdit, Stored("DialEdit2", &F::DialEdit2), "0..9999",     104,  34,  80,  20},
        {TKind::GroupBox, "GroupBox1",                        "成长类型",      8,  62, 244,  74},
        {TKind::Slider,   Stored("Slider1", &F::Slider1),     "-2..8,1",       8,  18, 228,  26, 0, nullptr, "GroupBox1"},
        {TKind::Label,    "Label3",                           "早熟",          8,  48,  40,  16, 0, nullptr, "GroupBox1"},
        {TKind::Label,    "Label4",                           "标准",        102,  48,  40,  16, 0, nullptr, "GroupBox1"},
        {TKind::Label,    "Label5",                           "晚熟",        200,  48,  40,  16, 0, nullptr, "GroupBox1"},
        {TKind::Button,   "ButtonOk",                         "确定(&O)",     92, 144,  76,  25, cfDefault | cfModalOk},
        {TKind::Button,   "ButtonCancel",                     "取消",        176, 144,  76,  25, cfCancel | cfModalCancel},
    });
    // clang-format on
    Slider1->SetPosition(kGeneratorStartGrowth);
}

} // namespace zev
