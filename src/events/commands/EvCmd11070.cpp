// Weather: its kind, and its strength while there is weather at all (the strength
// is written whatever the kind).
#include "EvCmdDecl.h"
#include "EvCmdGroups.h"

namespace zev {

namespace {

using namespace bind;

// Ties two values to two groups of radio buttons through tables that the base class works from. A
// button's Tag is the number its choice stands for, 0 to 4 for the weather and 0 to 2 for the
// strength, and that number goes into the command's line. Only the weather buttons carry
// efRefresh, since the strength group's condition depends on Weather and nothing depends on
// Strength.
enum { Weather, Strength, ValueCount };

// Starts with no weather and the middle strength. The strength is greyed then but keeps its 1,
// which is ready once a weather is chosen.
constexpr TEvValue kValues[] = {{.Start = 0}, {.Start = 1}};
static_assert(std::size(kValues) == ValueCount);

// Holds for kinds 1 to 4. A further kind with a nonzero Tag would enable the strength without a
// change here.
constexpr TWhen kSomeWeather = WhenNot(Weather, 0);

// clang-format off
constexpr auto kControls = Concat(TabFrame(321, 165), std::to_array<TEvControl>({
    {TKind::GroupBox, "GroupBoxA", "天候种类", {8, 4, 289, 56}, "TabControl1"},
    {TKind::RadioButton, "RadioButtonA1", "正常", {12, 18, 60, 18}, "GroupBoxA",
     {.Bind = Radio, .Value = Weather, .Tag = 0, .Flags = efRefresh}},
    {TKind::RadioButton, "RadioButtonA2", "下雨", {84, 18, 60, 18}, "GroupBoxA",
     {.Bind = Radio, .Value = Weather, .Tag = 1, .Flags = efRefresh}},
    {TKind::RadioButton, "RadioButtonA3", "下雪", {156, 18, 60, 18}, "GroupBoxA",
     {.Bind = Radio, .Value = Weather, .Tag = 2, .Flags = efRefresh}},
    {TKind::RadioButton, "RadioButtonA4", "起雾", {12, 36, 60, 18}, "GroupBoxA",
     {.Bind = Radio, .Value = Weather, .Tag = 3, .Flags = efRefresh}},
    {TKind::RadioButton, "RadioButtonA5", "沙暴", {84, 36, 60, 18}, "GroupBoxA",
     {.Bind = Radio, .Value = Weather, .Tag = 4, .Flags = efRefresh}},
    {TKind::GroupBox, "GroupBoxB", "强度", {8, 66, 289, 46}, "TabControl1",
     {.Enabled = kSomeWeather, .Flags = efPlainEnable}},
    {TKind::RadioButton, "RadioButtonB1", "弱", {12, 20, 60, 18}, "GroupBoxB",
     {.Bind = Radio, .Value = Strength, .Tag = 0, .Enabled = kSomeWeather}},
    {TKind::RadioButton, "RadioButtonB2", "中", {84, 20, 60, 18}, "GroupBoxB",
     {.Bind = Radio, .Value = Strength, .Tag = 1, .Enabled = kSomeWeather}},
    {TKind::RadioButton, "RadioButtonB3", "强", {156, 20, 60, 18}, "GroupBoxB",
     {.Bind = Radio, .Value = Strength, .Tag = 2, .Enabled = kSomeWeather}},
}));
// clang-format on

constexpr TEvParam kParams[] = {{0, Weather}, {1, Strength}};

// One table serves for reading and writing, as neither value needs a conversion or a condition.
constexpr TEvCmdDecl kDecl{11070, {"设定天候效果", 321, 165, "确定(&O)"}, kValues, kControls, kParams, kParams};

} // namespace

class TFormEvCmd11070 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd11070(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {}
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd11070(QWidget* owner) { return std::make_unique<TFormEvCmd11070>(owner); }

} // namespace zev

#include "EvCmd11070.moc"
