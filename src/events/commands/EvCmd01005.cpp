// The battle-event and class commands: call a common event (1005), sure escape
// (1006), repeated attack (1007), change an actor's class (1008) and an actor's
// battle commands (1009).
#include "EvCmdEnemyGroup.h"
#include "events/core/DataBaseRows.h"

namespace zev {

namespace {

using namespace bind;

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

// 1006: sure escape of the party, all enemies or one member. The member is the one
// the enemy commands share, written whatever the target; the option is read only
// when the line has it, so an older two-parameter line keeps the remembered one.
namespace escape {

enum { Target, Enemy, Option, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {{.Start = 0}, kEnemyValue, {.Start = 0}};
static_assert(std::size(kValues) == ValueCount);

constexpr std::array<TEvControl, 7> kOwnRows = {{
    // kind, name, caption, geometry, parent, {binding}
    {TKind::GroupBox, "GroupBox1", "操作对象", {8, 6, 281, 94}, "TabControl1"},
    {TKind::RadioButton, "RadioButton1", "我方全体队员", {12, 20, 130, 18}, "GroupBox1",
     {.Bind = Radio, .Value = Target, .Tag = 0, .Flags = efRefresh}},
    {TKind::RadioButton, "RadioButton2", "敌方全体角色", {12, 44, 130, 18}, "GroupBox1",
     {.Bind = Radio, .Value = Target, .Tag = 1, .Flags = efRefresh}},
    {TKind::RadioButton, "RadioButton3", "敌方单一角色", {12, 68, 110, 18}, "GroupBox1",
     {.Bind = Radio, .Value = Target, .Tag = 2, .Flags = efRefresh}},
    EnemyCombo(Enemy, {126, 66, 143, 20}, "GroupBox1", When(Target, 2)),
    {TKind::GroupBox, "GroupBox2", "追加指令", {8, 104, 281, 46}, "TabControl1"},
    {TKind::CheckBox, "CheckBox1", "当对方进行攻击时无法脱逃", {12, 20, 257, 18}, "GroupBox2",
     {.Bind = Check, .Value = Option}},
}};
constexpr auto kControls = Concat(TabFrame(313, 203), kOwnRows);

constexpr TEvParam kReading[] = {{0, Target}, {1, Enemy}, {2, Option, {}, IfPresent}};
constexpr TEvParam kWriting[] = {{0, Target}, {1, Enemy}, {2, Option}};

constexpr TEvCmdDecl kDecl{1006, {"成功脱逃", 313, 203, "确定(&O)"}, kValues, kControls, kReading, kWriting};
// clang-format on

} // namespace escape

// 1007: an actor repeats a battle command.
namespace repeat {

enum { Actor, Command, Times, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {{.Start = 1}, {.Start = 1}, {.Start = 2}};
static_assert(std::size(kValues) == ValueCount);

constexpr std::array<TEvControl, 5> kOwnRows = {{
    // kind, name, caption, geometry, parent, {binding}
    {TKind::ComboBox, "ComboBox1", "", {12, 12, 130, 20}, "TabControl1",
     {.Bind = TableCombo, .Value = Actor, .Table = &TableOf<&DBPlayer>}},
    {TKind::ComboBox, "ComboBox2", "", {150, 12, 135, 20}, "TabControl1",
     {.Bind = TableCombo, .Value = Command, .Table = &BattleCommandTable}},
    {TKind::Label, "Label1", "可使用", {12, 45, 50, 14}, "TabControl1"},
    {TKind::DialEdit, "DialEdit1", "1..8", {64, 42, 60, 20}, "TabControl1", {.Bind = Dial, .Value = Times}},
    {TKind::Label, "Label2", "次反复", {130, 45, 60, 14}, "TabControl1"},
}};
constexpr auto kControls = Concat(TabFrame(313, 123), kOwnRows);
constexpr TEvParam kParams[] = {{0, Actor}, {1, Command}, {2, Times}};

constexpr TEvCmdDecl kDecl{1007, {"连续攻击", 313, 123, "确定(&O)"}, kValues, kControls, kParams, kParams};
// clang-format on

} // namespace repeat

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

// 1009: add or remove a battle command of an actor, or remove all. p0 is always 1.
namespace command {

enum { One, Actor, Command, Operation, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {{.Start = 1, .Kept = false}, {.Start = 1}, {.Start = 0}, {.Start = 0}};
static_assert(std::size(kValues) == ValueCount);

constexpr std::array<TEvControl, 5> kOwnRows = {{
    // kind, name, caption, geometry, parent, {binding}
    {TKind::Label, "Label1", "主角", {12, 15, 30, 14}, "TabControl1"},
    {TKind::ComboBox, "ComboBox1", "", {44, 12, 110, 20}, "TabControl1",
     {.Bind = TableCombo, .Value = Actor, .Flags = efRefresh, .Table = &TableOf<&DBPlayer>}},
    {TKind::ComboBox, "ComboBox2", "", {160, 12, 125, 20}, "TabControl1",
     {.Bind = IdCombo, .Value = Command, .Tag = 0, .Flags = efRefresh, .Rows = &CommandOrAllRows}},
    {TKind::RadioButton, "RadioButtonA1", "移除", {44, 44, 60, 18}, "TabControl1",
     {.Bind = Radio, .Value = Operation, .Tag = 0, .Flags = efRefresh}},
    {TKind::RadioButton, "RadioButtonA2", "增加", {110, 44, 60, 18}, "TabControl1",
     {.Bind = Radio, .Value = Operation, .Tag = 1, .Enabled = WhenNot(Command, 0), .Flags = efRefresh}},
}};
constexpr auto kControls = Concat(TabFrame(313, 123), kOwnRows);

constexpr TEvParam kReading[] = {{1, Actor}, {2, Command}, {3, Operation}};
constexpr TEvParam kWriting[] = {{0, One}, {1, Actor}, {2, Command}, {3, Operation}};

constexpr TEvCmdDecl kDecl{1009, {"战斗指令", 313, 123, "确定(&O)"}, kValues, kControls, kReading, kWriting};
// clang-format on

} // namespace command

} // namespace

class TFormEvCmd01005 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd01005(QWidget* owner) : TFormEvCmdDecl(owner, call::kDecl) {}
};

class TFormEvCmd01006 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd01006(QWidget* owner) : TFormEvCmdDecl(owner, escape::kDecl) {
        ShowEnemyRows<escape::kControls>(*this);
    }
};

class TFormEvCmd01007 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd01007(QWidget* owner) : TFormEvCmdDecl(owner, repeat::kDecl) {}
};

class TFormEvCmd01008 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd01008(QWidget* owner) : TFormEvCmdDecl(owner, job::kDecl) {}
};

class TFormEvCmd01009 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd01009(QWidget* owner) : TFormEvCmdDecl(owner, command::kDecl) {}

protected:
    // "(全部)" can only be removed: while the command is 0 the operation is 0, also
    // when a damaged command id has just fallen back to it in this refresh.
    void AfterUpdate() override {
        if (Values[command::Command] != 0 || Values[command::Operation] == 0) return;
        Values[command::Operation] = 0;
        UpdateControls();
    }
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd1005(QWidget* owner) { return std::make_unique<TFormEvCmd01005>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd1006(QWidget* owner) { return std::make_unique<TFormEvCmd01006>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd1007(QWidget* owner) { return std::make_unique<TFormEvCmd01007>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd1008(QWidget* owner) { return std::make_unique<TFormEvCmd01008>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd1009(QWidget* owner) { return std::make_unique<TFormEvCmd01009>(owner); }

} // namespace zev

#include "EvCmd01005.moc"
