// Flash a character: the target, four colour rows of a slider paired with a dial
// edit (0..31), the duration, the shared wait option and a swatch of the flash
// colour.
#include "EvCmdDecl.h"
#include "EvCmdGroups.h"
#include "LastUsed.h"

#include "controls/ScrollFrame.h"
#include "events/core/ScreenEffectRules.h"

namespace zev {

namespace {

using namespace bind;

// Combines the table-driven dialog with a live colour swatch. A slider and a dial edit share each
// colour value, and both call UpdatePreview when handled, while AfterUpdate repaints the swatch
// after an update by the base class. The class is declared before the tables because the colour
// rows take the address of its member, and its constructor is defined after them because it needs
// kDecl and kControls.
enum { Target, Red, Green, Blue, Strength, Duration, Wait, ValueCount };

// Serves both as the starting target and as the Tag of the target list, which takes its rows from
// EventTargetRows.
constexpr int32_t kHero = 10001;

} // namespace

class TFormEvCmd11320 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd11320(QWidget* owner);

    // Null until the constructor has stored the control; UpdatePreview uses it without a check, so
    // it must not be called earlier.
    TScrollFrame* ScrollFrame1 = nullptr;

    // The swatch is the flash colour of the three colour values.
    void UpdatePreview() {
        // Strength plays no part in the colour. Its row shares the handler through ColourRow, so
        // moving it just sets the same colour again.
        const TRgb8 colour = FlashPreviewColour(Values[Red], Values[Green], Values[Blue]);
        ScrollFrame1->SetColor(QColor(colour.R, colour.G, colour.B));
    }

protected:
    // An update made while the base constructor runs does not reach this override, as virtual
    // calls there stop at the base; ScrollFrame1 is not yet set at that point.
    void AfterUpdate() override { UpdatePreview(); }
};

namespace {

// The three colours and the strength start at 31, the top of their range, and the duration at 10,
// which in units of 0.1 second is one second.
constexpr TEvValue kValues[] = {
    {.Start = kHero}, // Target
    {.Start = 31},
    {.Start = 31},
    {.Start = 31},
    {.Start = 31},                           // Red, Green, Blue, Strength
    {.Start = 10},                           // Duration
    {.Start = 1, .Shared = &LastWaitOption}, // Wait
};
static_assert(std::size(kValues) == ValueCount);

// One colour row: its caption, the slider and the dial edit, which clamps what it shows.
constexpr std::array<TEvControl, 3> ColourRow(const char* label, const char* caption, const char* slider,
                                              const char* dial, int8_t value, int top) {
    // Slider and dial edit bind to the same value and so must keep the same range, 0 to 31. The
    // callers step top by 24 (10, 34, 58, 82), which leaves 2 between sliders 22 high.
    return {{
        {TKind::Label, label, caption, {10, top + 4, 52, 14}, "GroupBox2"},
        {TKind::Slider,
         slider,
         "0..31,1",
         {64, top, 200, 22},
         "GroupBox2",
         {.Bind = Slider, .Value = value, .Handler = &Call<&TFormEvCmd11320::UpdatePreview>}},
        {TKind::DialEdit,
         dial,
         "0..31",
         {272, top + 1, 56, 20},
         "GroupBox2",
         {.Bind = Dial, .Value = value, .Flags = efClampShown, .Handler = &Call<&TFormEvCmd11320::UpdatePreview>}},
    }};
}

// clang-format off
constexpr auto kControls = Concat(
    TabFrame(377, 325),
    std::to_array<TEvControl>({
        {TKind::GroupBox, "GroupBox1", "操作目标", {8, 4, 345, 46}, "TabControl1"},
        {TKind::ComboBox, "ComboBox1", "", {12, 18, 220, 20}, "GroupBox1",
         {.Bind = IdCombo, .Value = Target, .Tag = kHero, .Rows = &EventTargetRows}},
        {TKind::GroupBox, "GroupBox2", "", {8, 54, 345, 110}, "TabControl1"},
    }),
    ColourRow("Label1", "红色(R)", "Slider1", "DialEdit1", Red, 10),
    ColourRow("Label2", "绿色(G)", "Slider2", "DialEdit2", Green, 34),
    ColourRow("Label3", "蓝色(B)", "Slider3", "DialEdit3", Blue, 58),
    ColourRow("Label4", "强度(V)", "Slider4", "DialEdit4", Strength, 82),
    std::to_array<TEvControl>({
        {TKind::GroupBox, "GroupBox3", "闪烁所需时间", {8, 168, 200, 46}, "TabControl1"},
        {TKind::DialEdit, "DialEdit5", "0..1000", {12, 18, 80, 20}, "GroupBox3", {.Bind = Dial, .Value = Duration}},
        {TKind::Label, "Label5", "×0.1 秒", {98, 21, 60, 14}, "GroupBox3"},
        {TKind::CheckBox, "CheckBox1", "等待完成", {220, 188, 120, 18}, "TabControl1", {.Bind = Check, .Value = Wait}},
        {TKind::GroupBox, "GroupBox4", "预览", {8, 218, 345, 52}, "TabControl1"},
        {TKind::ScrollFrame, "ScrollFrame1", "", {12, 18, 321, 24}, "GroupBox4"},
    }));
// clang-format on

constexpr TEvParam kReading[] = {{0, Target},           {1, Red}, {2, Green}, {3, Blue}, {4, Strength}, {5, Duration},
                                 {6, Wait, {}, LowByte}};
// The parameters follow the enumerators, so the target comes first and Wait last. Wait alone
// differs from the reading table: Bool here, LowByte there.
constexpr TEvParam kWriting[] = {{0, Target},   {1, Red},      {2, Green},         {3, Blue},
                                 {4, Strength}, {5, Duration}, {6, Wait, {}, Bool}};

constexpr TEvCmdDecl kDecl{11320, {"设定事件闪烁", 377, 325, "确定(&O)"}, kValues, kControls, kReading, kWriting};

} // namespace

TFormEvCmd11320::TFormEvCmd11320(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {
    StoreControl(RowNamed(kControls, "ScrollFrame1"), ScrollFrame1);
    // The frame serves as a plain patch of colour, 24 high, so neither scroll bar may take space
    // from it.
    ScrollFrame1->HorzScrollBar().SetVisible(false);
    ScrollFrame1->VertScrollBar().SetVisible(false);
}

std::unique_ptr<TFormEvCmdBase> NewEvCmd11320(QWidget* owner) { return std::make_unique<TFormEvCmd11320>(owner); }

} // namespace zev

#include "EvCmd11320.moc"
