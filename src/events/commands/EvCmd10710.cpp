// Start a battle: a troop from the list or from a variable, the backdrop (from the
// terrain, a picture with its layout, or a terrain's), what escaping and defeat do,
// and the battle mode. Escaping and defeat may have branches of their own; the won
// branch comes with them, and the block's bodies survive a re-edit. The backdrop's
// name is the line's text only while the picture is given directly; otherwise the
// remembered name stays for a switch back.
#include "EvCmdDecl.h"
#include "EvCmdGroups.h"
#include "ZEV_RT/DataBaseObj.h"
#include "events/pickers/BackdropPicker.h"

namespace zev {

namespace {

using namespace bind;

enum {
    TroopMode,
    Troop,
    TroopVariable,
    BackdropMode,
    Escape,
    Defeat,
    FirstStrike,
    BattleMode,
    Layout,
    Terrain,
    ValueCount
};

constexpr TEvValue kValues[] = {
    {.Start = 0}, // TroopMode
    {.Start = 1}, // Troop
    {.Start = 1}, // TroopVariable
    {.Start = 0}, // BackdropMode
    {.Start = 0}, // Escape
    {.Start = 0}, // Defeat
    {.Start = 0}, // FirstStrike
    {.Start = 0}, // BattleMode
    {.Start = 1}, // Layout
    {.Start = 1}, // Terrain
};
static_assert(std::size(kValues) == ValueCount);

constexpr int kDirectBackdrop = 1;

void PickBackdrop(TFormEvCmdDecl& dialog) { RunBackdropPicker(dialog, dialog.Text, QString()); }

// clang-format off
constexpr auto kOwnRows = std::to_array<TEvControl>({
    {TKind::GroupBox, "GroupBoxA", "敌方群体", {8, 6, 209, 72}, "TabControl1"},
    {TKind::RadioButton, "RadioButtonA1", "指定", {10, 18, 52, 18}, "GroupBoxA",
     {.Bind = Radio, .Value = TroopMode, .Flags = efRefresh}},
    {TKind::ComboBox, "ComboBox1", "", {64, 16, 136, 20}, "GroupBoxA",
     {.Bind = TableCombo, .Value = Troop, .Enabled = When(TroopMode, 0), .Table = &TableOf<&DBMonGroup>}},
    {TKind::RadioButton, "RadioButtonA2", "变量", {10, 44, 52, 18}, "GroupBoxA",
     {.Bind = Radio, .Value = TroopMode, .Tag = 1, .Flags = efRefresh}},
    {TKind::DashBox, "DashBox1", "", {64, 42, 62, 20}, "GroupBoxA",
     {.Bind = VariableBox, .Value = TroopVariable, .Enabled = When(TroopMode, 1)}},
    {TKind::Label, "Label1", "号的敌方群体", {130, 45, 76, 14}, "GroupBoxA", {.Enabled = When(TroopMode, 1)}},

    {TKind::GroupBox, "GroupBoxB", "战斗背景", {8, 82, 209, 118}, "TabControl1"},
    {TKind::RadioButton, "RadioButtonB1", "以地形设定为准", {10, 18, 180, 18}, "GroupBoxB",
     {.Bind = Radio, .Value = BackdropMode, .Flags = efRefresh}},
    {TKind::RadioButton, "RadioButtonB2", "直接指定", {10, 42, 84, 18}, "GroupBoxB",
     {.Bind = Radio, .Value = BackdropMode, .Tag = kDirectBackdrop, .Flags = efRefresh}},
    {TKind::DashBox, "DashBox2", "", {96, 40, 104, 20}, "GroupBoxB",
     {.Bind = TextBox, .Enabled = When(BackdropMode, kDirectBackdrop), .Handler = &PickBackdrop}},
    {TKind::ComboBox, "ComboBox2", "高中型\n低下型", {96, 64, 104, 20}, "GroupBoxB",
     {.Bind = WordCombo, .Value = Layout, .Tag = 1, .Enabled = When(BackdropMode, kDirectBackdrop)}},
    {TKind::RadioButton, "RadioButtonB3", "指定地形", {10, 90, 84, 18}, "GroupBoxB",
     {.Bind = Radio, .Value = BackdropMode, .Tag = 2, .Flags = efRefresh}},
    {TKind::ComboBox, "ComboBox3", "", {96, 88, 104, 20}, "GroupBoxB",
     {.Bind = TableCombo, .Value = Terrain, .Enabled = When(BackdropMode, 2), .Table = &TableOf<&DBGround>}},

    {TKind::GroupBox, "GroupBoxC", "脱逃的场合", {223, 6, 243, 46}, "TabControl1"},
    {TKind::RadioButton, "RadioButtonC1", "不能脱逃", {8, 18, 78, 18}, "GroupBoxC", {.Bind = Radio, .Value = Escape}},
    {TKind::RadioButton, "RadioButtonC2", "中断事件", {86, 18, 78, 18}, "GroupBoxC",
     {.Bind = Radio, .Value = Escape, .Tag = 1}},
    {TKind::RadioButton, "RadioButtonC3", "独立分岐", {164, 18, 74, 18}, "GroupBoxC",
     {.Bind = Radio, .Value = Escape, .Tag = 2}},
    {TKind::GroupBox, "GroupBoxD", "战斗失败场合", {223, 56, 243, 46}, "TabControl1"},
    {TKind::RadioButton, "RadioButtonD1", "结束游戏", {8, 18, 80, 18}, "GroupBoxD", {.Bind = Radio, .Value = Defeat}},
    {TKind::RadioButton, "RadioButtonD2", "独立分岐", {100, 18, 80, 18}, "GroupBoxD",
     {.Bind = Radio, .Value = Defeat, .Tag = 1}},
    {TKind::CheckBox, "CheckBox1", "先发攻击", {231, 110, 120, 18}, "TabControl1",
     {.Bind = Check, .Value = FirstStrike, .Enabled = When(BattleMode, 0), .Flags = efPlainEnable}},

    {TKind::GroupBox, "GroupBoxE", "战斗模式", {8, 204, 458, 94}, "TabControl1"},
    {TKind::RadioButton, "RadioButton1", "一般", {10, 18, 180, 18}, "GroupBoxE",
     {.Bind = Radio, .Value = BattleMode, .Flags = efRefresh}},
    {TKind::RadioButton, "RadioButton2", "先发攻击(敌方←我方)", {10, 42, 190, 18}, "GroupBoxE",
     {.Bind = Radio, .Value = BattleMode, .Tag = 1, .Flags = efRefresh}},
    {TKind::RadioButton, "RadioButton3", "先发攻击(我方←敌方)", {210, 42, 190, 18}, "GroupBoxE",
     {.Bind = Radio, .Value = BattleMode, .Tag = 2, .Flags = efRefresh}},
    {TKind::RadioButton, "RadioButton4", "左右夹击(敌方←我方)", {10, 66, 190, 18}, "GroupBoxE",
     {.Bind = Radio, .Value = BattleMode, .Tag = 3, .Flags = efRefresh}},
    {TKind::RadioButton, "RadioButton5", "左右夹击(我方←敌方)", {210, 66, 190, 18}, "GroupBoxE",
     {.Bind = Radio, .Value = BattleMode, .Tag = 4, .Flags = efRefresh}},
});

constexpr int kClientWidth = 490, kClientHeight = 353;
constexpr auto kControls = Concat(TabFrame(kClientWidth, kClientHeight), kOwnRows);

// p1 is the troop unless the troop is given by a variable: a damaged mode keeps the
// troop id it was read with.
constexpr TEvParam kParams[] = {
    {0, TroopMode}, {1, Troop, WhenNot(TroopMode, 1)}, {1, TroopVariable, When(TroopMode, 1)},
    {2, BackdropMode}, {3, Escape}, {4, Defeat}, {5, FirstStrike}, {6, BattleMode}, {7, Layout}, {8, Terrain}};

constexpr TEvCmdDecl kDecl{10710, {"设定战斗", kClientWidth, kClientHeight, "确定(&O)"}, kValues, kControls, kParams,
                           kParams, {.Name = "Backdrop", .When = When(BackdropMode, kDirectBackdrop)}};
// clang-format on

} // namespace

class TFormEvCmd10710 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd10710(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {}
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd10710(QWidget* owner) { return std::make_unique<TFormEvCmd10710>(owner); }

} // namespace zev

#include "EvCmd10710.moc"
