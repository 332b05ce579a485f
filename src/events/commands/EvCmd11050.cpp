// Screen shake: strength and speed sliders (1..9), the mode (shake for a time,
// start, stop), the time and the shared wait option. Time and wait work in mode 0
// only; stopping also greys the sliders, plainly.
#include "EvCmdDecl.h"
#include "EvCmdGroups.h"
#include "LastUsed.h"

#include <QLabel>

namespace zev {

namespace {

using namespace bind;

// Describes a dialog almost wholly in constexpr tables: these enumerators index the values, the
// control rows bind to them, and the reading and writing tables tie them to the numbered
// parameters of the command's line. kDecl hands the tables to the base class, and the form itself
// only centres six captions. Mode steers the rest: the slider groups test that it is not 2, while
// the time, its unit label and the wait box test that it is 0.
enum { Strength, Speed, Time, Wait, Mode, ValueCount };

constexpr TEvValue kValues[] = {
    {.Start = 5},
    {.Start = 5},
    {.Start = 2},                            // Strength, Speed, Time
    {.Start = 1, .Shared = &LastWaitOption}, // Wait
    {.Start = 0},                            // Mode
};
// This catches a missing or extra row but not a swapped one: rows match the enumerators by
// position, so both lists must change together.
static_assert(std::size(kValues) == ValueCount);

// Both conditions read Mode, which is why the three mode buttons carry efRefresh. In mode 1 this
// one holds and kForATime does not, so the sliders work while the time is greyed; in mode 2
// neither holds.
constexpr TWhen kNotStopped = WhenNot(Mode, 2);
constexpr TWhen kForATime = When(Mode, 0);

// A slider group: its slider and the three captions under it.
constexpr std::array<TEvControl, 5> SliderGroup(const char* group, const char* caption, const char* slider,
                                                int8_t value, const char* const (&texts)[3],
                                                const char* const (&words)[3], int left) {
    constexpr TEvBinding plain{.Enabled = kNotStopped, .Flags = efPlainEnable};
    // left places the whole group, as the other four rows name it as their parent: 8 spans 8 to
    // 180 and 181 spans 181 to 353, the right edge of the box below (8 + 345).
    return {{
        {TKind::GroupBox, group, caption, {left, 4, 172, 72}, "TabControl1", plain},
        {TKind::Slider,
         slider,
         "1..9,1",
         {8, 18, 156, 24},
         group,
         {.Bind = Slider, .Value = value, .Tag = 1, .Enabled = kNotStopped, .Flags = efPlainEnable}},
        {TKind::Label, texts[0], words[0], {8, 46, 44, 18}, group, plain},
        {TKind::Label, texts[1], words[1], {64, 46, 44, 18}, group, plain},
        {TKind::Label, texts[2], words[2], {120, 46, 44, 18}, group, plain},
    }};
}

constexpr const char* kStrengthTexts[3] = {"StaticText1", "StaticText2", "StaticText3"};
constexpr const char* kStrengthWords[3] = {"弱", "普通", "强"};
constexpr const char* kSpeedTexts[3] = {"StaticText4", "StaticText5", "StaticText6"};
constexpr const char* kSpeedWords[3] = {"慢速", "普通", "快速"};

// clang-format off
constexpr auto kControls = Concat(
    TabFrame(377, 241),
    SliderGroup("GroupBox1", "振动强度", "Slider1", Strength, kStrengthTexts, kStrengthWords, 8),
    SliderGroup("GroupBox2", "振动速度", "Slider2", Speed, kSpeedTexts, kSpeedWords, 181),
    std::to_array<TEvControl>({
        {TKind::GroupBox, "FakeGroupBox1", "操作内容", {8, 82, 345, 102}, "TabControl1"},
        {TKind::RadioButton, "RadioButton1", "振动时间", {12, 20, 90, 18}, "FakeGroupBox1",
         {.Bind = Radio, .Value = Mode, .Tag = 0, .Flags = efRefresh}},
        {TKind::DialEdit, "DialEdit1", "0..1000", {108, 18, 70, 20}, "FakeGroupBox1",
         {.Bind = Dial, .Value = Time, .Enabled = kForATime, .Flags = efPlainEnable}},
        {TKind::Label, "Label3", "×0.1 秒", {184, 21, 56, 14}, "FakeGroupBox1",
         {.Enabled = kForATime, .Flags = efPlainEnable}},
        {TKind::CheckBox, "CheckBox1", "等待振动结束", {230, 20, 108, 18}, "FakeGroupBox1",
         {.Bind = Check, .Value = Wait, .Enabled = kForATime, .Flags = efPlainEnable}},
        {TKind::RadioButton, "RadioButton2", "开始振动", {12, 46, 90, 18}, "FakeGroupBox1",
         {.Bind = Radio, .Value = Mode, .Tag = 1, .Flags = efRefresh}},
        {TKind::RadioButton, "RadioButton3", "停止振动", {12, 72, 90, 18}, "FakeGroupBox1",
         {.Bind = Radio, .Value = Mode, .Tag = 2, .Flags = efRefresh}},
    }));
// clang-format on

// The mode only when the line has it: a line of four keeps the last confirmed mode.
constexpr TEvParam kReading[] = {
    {0, Strength}, {1, Speed}, {2, Time}, {3, Wait, {}, LowByte}, {4, Mode, {}, IfPresent}};
// No row has a condition, so all five values are written in every mode, and a line of four that
// was read is written back with five.
constexpr TEvParam kWriting[] = {{0, Strength}, {1, Speed}, {2, Time}, {3, Wait, {}, Bool}, {4, Mode}};

constexpr TEvCmdDecl kDecl{11050, {"设定画面振动", 377, 241, "确定(&O)"}, kValues, kControls, kReading, kWriting};

// The rows are looked up by name at compile time, so they can move within kControls without
// touching this list; a label renamed there must be renamed here too.
constexpr int kTextRows[] = {RowNamed(kControls, "StaticText1"), RowNamed(kControls, "StaticText2"),
                             RowNamed(kControls, "StaticText3"), RowNamed(kControls, "StaticText4"),
                             RowNamed(kControls, "StaticText5"), RowNamed(kControls, "StaticText6")};

} // namespace

class TFormEvCmd11050 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd11050(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {
        for (int row : kTextRows) {
            QLabel* text = nullptr;
            StoreControl(row, text);
            // The table has no field for alignment. Centred, the middle caption (64, 44 wide) has
            // its text at 86, the middle of the slider above it (8 + 156 / 2).
            text->setAlignment(Qt::AlignCenter);
        }
    }
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd11050(QWidget* owner) { return std::make_unique<TFormEvCmd11050>(owner); }

} // namespace zev

#include "EvCmd11050.moc"
