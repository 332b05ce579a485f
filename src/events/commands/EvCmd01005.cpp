// The battle-event and class commands: call a common event (1005) and change an
// actor's class (1008).
#include "EvCmdGroups.h"
#include "events/core/DataBaseRows.h"

namespace zev {

namespace {

using namespace evbind;

// 1005: call a common event.
namespace call {

enum { CommonEvent, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {{.Start = 1}};
static_assert(std::size(kValues) == ValueCount);
constexpr std::array<TEvControl, 2> kOwnRows = {{
    // kind, name, caption, geometry, parent, {binding}
    {TKind::GroupBox, "GroupBox1", "呼叫事件", {8, 6, 281, 46}, "TabControl1"},
    {TKind::ComboBox, "ComboBox1", "", {12, 18, 257, 20}, "GroupBox1",
     {.Bind = TableCombo, .Value = CommonEvent, .Table = &TableOf<&DBCommonEvent>}},
}};
constexpr auto kControls = Concat(TabFrame(313, 105), kOwnRows);
constexpr TEvParam kParams[] = {{0, CommonEvent}};

constexpr TEvCmdDecl kDecl{1005, {"呼叫公用事件", 313, 105, "确定(&O)"}, kValues, kControls, kParams, kParams};
// clang-format on

} // namespace call

// 1008: change an actor's class. p0 is always 1: a value never read nor kept.
namespace job {

enum { One, Actor, Class, Level, Skills, Parameters, Message, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 1, .Kept = false},                // One
    {.Start = 1}, {.Start = 1},                 // Actor, Class
    {.Start = 0}, {.Start = 0}, {.Start = 0},   // Level, Skills, Parameters
    {.Start = 0},                               // Message
};
static_assert(std::size(kValues) == ValueCount);

constexpr TEvBinding Choice(int8_t value, int32_t tag) {
    return {.Bind = Radio, .Value = value, .Tag = tag, .Flags = efRefresh};
}

constexpr std::array<TEvControl, 17> kOwnRows = {{
    // kind, name, caption, geometry, parent, {binding}
    {TKind::Label, "Label1", "主角", {8, 9, 40, 14}, "TabControl1"},
    {TKind::ComboBox, "ComboBox1", "", {50, 6, 128, 20}, "TabControl1",
     {.Bind = TableCombo, .Value = Actor, .Flags = efRefresh, .Table = &TableOf<&DBPlayer>}},
    {TKind::Label, "Label2", "职业", {184, 9, 40, 14}, "TabControl1"},
    {TKind::ComboBox, "ComboBox2", "", {226, 6, 127, 20}, "TabControl1",
     {.Bind = IdCombo, .Value = Class, .Tag = 0, .Flags = efRefresh, .Rows = &ClassOrNoneRows}},
    {TKind::GroupBox, "GroupBoxA", "等级", {8, 34, 170, 46}, "TabControl1"},
    {TKind::RadioButton, "RadioButtonA1", "维持", {12, 20, 70, 18}, "GroupBoxA", Choice(Level, 0)},
    {TKind::RadioButton, "RadioButtonA2", "降为1", {88, 20, 76, 18}, "GroupBoxA", Choice(Level, 1)},
    {TKind::GroupBox, "GroupBox4", "设定", {184, 34, 169, 46}, "TabControl1"},
    {TKind::CheckBox, "CheckBox1", "等级提升时显示信息", {12, 20, 150, 18}, "GroupBox4",
     {.Bind = Check, .Value = Message, .Flags = efRefresh}},
    {TKind::GroupBox, "GroupBoxB", "特殊技能", {8, 86, 345, 46}, "TabControl1"},
    {TKind::RadioButton, "RadioButtonB1", "维持", {12, 20, 70, 18}, "GroupBoxB", Choice(Skills, 0)},
    {TKind::RadioButton, "RadioButtonB2", "依等级重新学会", {88, 20, 130, 18}, "GroupBoxB", Choice(Skills, 1)},
    {TKind::RadioButton, "RadioButtonB3", "增加为新技能", {222, 20, 118, 18}, "GroupBoxB", Choice(Skills, 2)},
    // The radios of the parameters stand for their Tags wherever they sit.
    {TKind::GroupBox, "GroupBoxC", "能力值", {8, 138, 345, 68}, "TabControl1"},
    {TKind::RadioButton, "RadioButtonC1", "维持", {12, 20, 150, 18}, "GroupBoxC", Choice(Parameters, 0)},
    {TKind::RadioButton, "RadioButtonC2", "全部减半", {12, 44, 150, 18}, "GroupBoxC", Choice(Parameters, 1)},
    {TKind::RadioButton, "RadioButtonC3", "变为等级1时", {170, 20, 150, 18}, "GroupBoxC", Choice(Parameters, 2)},
}};
constexpr std::array<TEvControl, 1> kLastRow = {{
    {TKind::RadioButton, "RadioButtonC4", "依等级改变 ", {170, 44, 150, 18}, "GroupBoxC", Choice(Parameters, 3)},
}};
constexpr auto kControls = Concat(TabFrame(377, 261), kOwnRows, kLastRow);

constexpr TEvParam kReading[] = {{1, Actor}, {2, Class}, {3, Level}, {4, Skills}, {5, Parameters}, {6, Message}};
constexpr TEvParam kWriting[] = {{0, One},    {1, Actor},      {2, Class},  {3, Level},
                                 {4, Skills}, {5, Parameters}, {6, Message}};

constexpr TEvCmdDecl kDecl{1008, {"更换主角职业", 377, 261, "确定(&O)"}, kValues, kControls, kReading, kWriting};
// clang-format on

} // namespace job

} // namespace

class TFormEvCmd01005 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd01005(QWidget* owner) : TFormEvCmdDecl(owner, call::kDecl) {}
};

class TFormEvCmd01008 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd01008(QWidget* owner) : TFormEvCmdDecl(owner, job::kDecl) {}
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd1005(QWidget* owner) { return std::make_unique<TFormEvCmd01005>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd1008(QWidget* owner) { return std::make_unique<TFormEvCmd01008>(owner); }

} // namespace zev

#include "EvCmd01005.moc"
