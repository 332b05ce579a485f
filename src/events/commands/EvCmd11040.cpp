// Screen flash: four colour rows of a slider paired with a dial edit (0..31), the
// frame of the preview in the flash colour, the mode (one flash, start, stop), the
// time and the shared wait option. Stopping greys everything but the mode, plainly.
#include "EvCmdDecl.h"
#include "EvCmdGroups.h"
#include "LastUsed.h"

#include "controls/ScrollFrame.h"
#include "events/core/ScreenEffectRules.h"

#include <QLabel>

namespace zev {

namespace {

using namespace bind;

enum { Red, Green, Blue, Strength, Time, Wait, Mode, ValueCount };

} // namespace

class TFormEvCmd11040 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd11040(QWidget* owner);

    TScrollFrame* ScrollFrame1 = nullptr;

    // The frame's own colour is the flash colour of the three colour values.
    void UpdatePreview() {
        const TRgb8 colour = FlashPreviewColour(Values[Red], Values[Green], Values[Blue]);
        ScrollFrame1->SetColor(QColor(colour.R, colour.G, colour.B));
    }

protected:
    void AfterUpdate() override { UpdatePreview(); }
};

namespace {

constexpr TEvValue kValues[] = {
    {.Start = 31},
    {.Start = 31},
    {.Start = 31},
    {.Start = 31},                           // Red, Green, Blue, Strength
    {.Start = 5},                            // Time
    {.Start = 1, .Shared = &LastWaitOption}, // Wait
    {.Start = 0},                            // Mode
};
static_assert(std::size(kValues) == ValueCount);

// Everything but the mode radios works while the flash is not stopped.
constexpr TWhen kNotStopped = WhenNot(Mode, 2);

// One colour row: a sunken caption, the slider and the dial edit of the value.
constexpr std::array<TEvControl, 3> ColourRow(const char* text, const char* caption, const char* slider,
                                              const char* dial, int8_t value, int top) {
    return {{
        {TKind::Label,
         text,
         caption,
         {8, top + 2, 56, 18},
         "GroupBox1",
         {.Enabled = kNotStopped, .Flags = efPlainEnable}},
        {TKind::Slider,
         slider,
         "0..31,1",
         {70, top, 200, 22},
         "GroupBox1",
         {.Bind = Slider,
          .Value = value,
          .Enabled = kNotStopped,
          .Flags = efPlainEnable,
          .Handler = &Call<&TFormEvCmd11040::UpdatePreview>}},
        {TKind::DialEdit,
         dial,
         "0..31",
         {276, top + 1, 56, 20},
         "GroupBox1",
         {.Bind = Dial,
          .Value = value,
          .Enabled = kNotStopped,
          .Flags = efClampShown | efPlainEnable,
          .Handler = &Call<&TFormEvCmd11040::UpdatePreview>}},
    }};
}

// clang-format off
constexpr auto kControls = Concat(
    TabFrame(377, 306),
    std::to_array<TEvControl>({
        {TKind::GroupBox, "GroupBox1", "闪烁色调", {8, 4, 345, 160}, "TabControl1",
         {.Enabled = kNotStopped, .Flags = efPlainEnable}},
        {TKind::Label, "Label1", "0", {74, 14, 20, 14}, "GroupBox1", {.Enabled = kNotStopped, .Flags = efPlainEnable}},
        {TKind::Label, "Label2", "31", {256, 14, 20, 14}, "GroupBox1", {.Enabled = kNotStopped, .Flags = efPlainEnable}},
    }),
    ColourRow("StaticText1", "红色(R)", "Slider1", "DialEdit1", Red, 30),
    ColourRow("StaticText2", "绿色(G)", "Slider2", "DialEdit2", Green, 54),
    ColourRow("StaticText3", "蓝色(B)", "Slider3", "DialEdit3", Blue, 78),
    ColourRow("StaticText4", "强度(V)", "Slider4", "DialEdit4", Strength, 102),
    std::to_array<TEvControl>({
        {TKind::GroupBox, "GroupBox2", "预览", {8, 126, 329, 28}, "GroupBox1",
         {.Enabled = kNotStopped, .Flags = efPlainEnable}},
        {TKind::ScrollFrame, "ScrollFrame1", "", {8, 14, 313, 10}, "GroupBox2",
         {.Enabled = kNotStopped, .Flags = efPlainEnable}},
        {TKind::GroupBox, "GroupBox3", "操作内容", {8, 170, 345, 76}, "TabControl1"},
        {TKind::RadioButton, "RadioButton1", "闪烁时间", {12, 20, 90, 18}, "GroupBox3",
         {.Bind = Radio, .Value = Mode, .Tag = 0, .Flags = efRefresh}},
        {TKind::RadioButton, "RadioButton2", "开始闪烁", {12, 44, 90, 18}, "GroupBox3",
         {.Bind = Radio, .Value = Mode, .Tag = 1, .Flags = efRefresh}},
        {TKind::RadioButton, "RadioButton3", "停止闪烁", {120, 44, 90, 18}, "GroupBox3",
         {.Bind = Radio, .Value = Mode, .Tag = 2, .Flags = efRefresh}},
        {TKind::DialEdit, "DialEdit5", "0..1000", {108, 18, 70, 20}, "GroupBox3",
         {.Bind = Dial, .Value = Time, .Enabled = kNotStopped, .Flags = efPlainEnable}},
        {TKind::Label, "Label3", "×0.1 秒", {184, 21, 56, 14}, "GroupBox3",
         {.Enabled = kNotStopped, .Flags = efPlainEnable}},
        {TKind::CheckBox, "CheckBox1", "等待闪烁结束", {230, 44, 108, 18}, "GroupBox3",
         {.Bind = Check, .Value = Wait, .Enabled = When(Mode, 0), .Flags = efPlainEnable}},
    }));
// clang-format on

// The mode only when the line has it: a line of six keeps the last confirmed mode.
constexpr TEvParam kReading[] = {
    {0, Red}, {1, Green}, {2, Blue}, {3, Strength}, {4, Time}, {5, Wait, {}, LowByte}, {6, Mode, {}, IfPresent}};
constexpr TEvParam kWriting[] = {{0, Red},  {1, Green},          {2, Blue}, {3, Strength},
                                 {4, Time}, {5, Wait, {}, Bool}, {6, Mode}};

constexpr int kTextRows[] = {RowNamed(kControls, "StaticText1"), RowNamed(kControls, "StaticText2"),
                             RowNamed(kControls, "StaticText3"), RowNamed(kControls, "StaticText4")};

constexpr TEvCmdDecl kDecl{11040, {"设定画面闪烁", 377, 306, "确定(&O)"}, kValues, kControls, kReading, kWriting};

} // namespace

TFormEvCmd11040::TFormEvCmd11040(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {
    StoreControl(RowNamed(kControls, "ScrollFrame1"), ScrollFrame1);
    ScrollFrame1->HorzScrollBar().SetVisible(false);
    ScrollFrame1->VertScrollBar().SetVisible(false);
    // The row captions are static texts, sunken and centred.
    for (int row : kTextRows) {
        QLabel* text = nullptr;
        StoreControl(row, text);
        text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        text->setAlignment(Qt::AlignCenter);
    }
}

std::unique_ptr<TFormEvCmdBase> NewEvCmd11040(QWidget* owner) { return std::make_unique<TFormEvCmd11040>(owner); }

} // namespace zev

#include "EvCmd11040.moc"
