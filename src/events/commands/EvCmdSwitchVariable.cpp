// Operate on switches and on variables: one, a range, or the one whose id a
// variable holds; a variable by the value of one of nine kinds of operand.
#include "EvCmdDecl.h"
#include "EvCmdGroups.h"

#include "ZEV_RT/DataBaseObj.h"
#include "platform/qt/QtText.h"

#include <QComboBox>
#include <QRadioButton>

#include <algorithm>
#include <array>

namespace zev {

namespace {

using namespace bind;

// The working values of the target: one id, a range, or the variable holding the id.
struct TTargetValues {
    int8_t Mode, Single, First, Last, IndexVariable;
};

// The group that chooses the switches or variables operated on: "单独" with an id
// box, "总括" with a range whose maximum is the table's count, "变量" with the
// variable that holds the id.
constexpr std::array<TEvControl, 11> TargetRows(const char* caption, TBind box, TTableFn table, const char* indexLabel,
                                                TTargetValues v) {
    // clang-format off
    return {{
        {TKind::GroupBox, "GroupBoxA", caption, {8, 6, 345, 92}, "TabControl1"},
        {TKind::RadioButton, "RadioButtonA1", "单独", {16, 20, 60, 18}, "GroupBoxA",
         {.Bind = Radio, .Value = v.Mode, .Flags = efRefresh}},
        {TKind::DashBox, "DashBox1", "", {80, 18, 180, 20}, "GroupBoxA",
         {.Bind = box, .Value = v.Single, .Enabled = When(v.Mode, 0)}},
        {TKind::RadioButton, "RadioButtonA2", "总括", {16, 44, 60, 18}, "GroupBoxA",
         {.Bind = Radio, .Value = v.Mode, .Tag = 1, .Flags = efRefresh}},
        {TKind::DialEdit, "DialEdit1", "1..5000", {80, 42, 70, 20}, "GroupBoxA",
         {.Bind = Dial, .Value = v.First, .Enabled = When(v.Mode, 1), .Table = table}},
        {TKind::Label, "Label1", "号到", {156, 45, 30, 14}, "GroupBoxA", {.Enabled = When(v.Mode, 1)}},
        {TKind::DialEdit, "DialEdit2", "1..5000", {190, 42, 70, 20}, "GroupBoxA",
         {.Bind = Dial, .Value = v.Last, .Enabled = When(v.Mode, 1), .Table = table}},
        {TKind::Label, "Label2", "号为止", {266, 45, 50, 14}, "GroupBoxA", {.Enabled = When(v.Mode, 1)}},
        {TKind::RadioButton, "RadioButtonA3", "变量", {16, 68, 60, 18}, "GroupBoxA",
         {.Bind = Radio, .Value = v.Mode, .Tag = 2, .Flags = efRefresh}},
        {TKind::DashBox, "DashBox2", "", {80, 66, 180, 20}, "GroupBoxA",
         {.Bind = VariableBox, .Value = v.IndexVariable, .Enabled = When(v.Mode, 2)}},
        {TKind::Label, "Label3", indexLabel, {266, 69, 76, 14}, "GroupBoxA", {.Enabled = When(v.Mode, 2)}},
    }};
    // clang-format on
}

// Reading: a one-id or range line gives its first id to the single id and the range
// alike; the index variable only from a line of mode 2.
constexpr std::array<TEvParam, 5> TargetReading(TTargetValues v) {
    return {{{0, v.Mode},
             {1, v.Single, When(v.Mode, 0, 1)},
             {1, v.First, When(v.Mode, 0, 1)},
             {2, v.Last, When(v.Mode, 0, 1)},
             {1, v.IndexVariable, When(v.Mode, 2)}}};
}

// Writing: mode 0 [0, id, id], mode 1 [1, first, last], mode 2 [2, variable, 0].
constexpr std::array<TEvParam, 6> TargetWriting(TTargetValues v) {
    return {{{0, v.Mode},
             {1, v.Single, When(v.Mode, 0)},
             {2, v.Single, When(v.Mode, 0)},
             {1, v.First, When(v.Mode, 1)},
             {2, v.Last, When(v.Mode, 1)},
             {1, v.IndexVariable, When(v.Mode, 2)}}};
}

// ---- The switch operation ----

namespace sw {

enum { Mode, Single, First, Last, IndexVariable, Operation, ValueCount };
constexpr TTargetValues kTarget{Mode, Single, First, Last, IndexVariable};

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0}, // Mode
    {.Start = 1}, // Single
    {.Start = 1}, // First
    {.Start = 1}, // Last
    {.Start = 1}, // IndexVariable
    {.Start = 0}, // Operation
};
static_assert(std::size(kValues) == ValueCount);

constexpr auto kControls = Concat(
    std::to_array<TEvControl>({{TKind::TabControl, "TabControl1", "", {8, 8, 361, 160}}}),
    TargetRows("操作开关", SwitchBox, &TableOf<&DBSwitch>, "编号的开关", kTarget),
    std::to_array<TEvControl>({
        {TKind::GroupBox, "GroupBoxB", "操作内容", {8, 104, 345, 46}, "TabControl1"},
        {TKind::RadioButton, "RadioButtonB1", "设为ON", {16, 20, 90, 18}, "GroupBoxB",
         {.Bind = Radio, .Value = Operation}},
        {TKind::RadioButton, "RadioButtonB2", "设为OFF", {120, 20, 90, 18}, "GroupBoxB",
         {.Bind = Radio, .Value = Operation, .Tag = 1}},
        {TKind::RadioButton, "RadioButtonB3", "ON/OFF切换", {224, 20, 110, 18}, "GroupBoxB",
         {.Bind = Radio, .Value = Operation, .Tag = 2}},
    }));

constexpr auto kReading = Concat(TargetReading(kTarget), std::to_array<TEvParam>({{3, Operation}}));
constexpr auto kWriting = Concat(TargetWriting(kTarget), std::to_array<TEvParam>({{3, Operation}}));

constexpr TEvCmdDecl kDecl{10210, {"操作开关", 377, 209}, kValues, kControls, kReading, kWriting};
// clang-format on

} // namespace sw

// ---- The variable operation ----

namespace var {

enum {
    Mode,
    Single,
    First,
    Last,
    IndexVariable,
    Operation,
    Kind,
    Constant,
    OperandVariable,
    OperandIndexVariable,
    RandomLow,
    RandomHigh,
    Item,
    ItemQuantity,
    Actor,
    ActorAttribute,
    Character,
    CharacterAttribute,
    Other,
    Enemy,
    EnemyAttribute,
    ValueCount
};
constexpr TTargetValues kTarget{Mode, Single, First, Last, IndexVariable};

// The operand kinds: a character of the map and an enemy of the troop share one row.
enum : int32_t { kConstant, kVariable, kIndexVariable, kRandom, kItem, kActor, kCharacter, kOther, kEnemy };
constexpr int32_t kHero = 10001;

void CharacterClick(TFormEvCmdDecl& dialog);
void CharacterChange(TFormEvCmdDecl& dialog);
void AttributeChange(TFormEvCmdDecl& dialog);
void OtherChange(TFormEvCmdDecl& dialog);

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0},     // Mode
    {.Start = 1},     // Single
    {.Start = 1},     // First
    {.Start = 1},     // Last
    {.Start = 1},     // IndexVariable
    {.Start = 0},     // Operation
    {.Start = 0},     // Kind
    {.Start = 0},     // Constant
    {.Start = 1},     // OperandVariable
    {.Start = 1},     // OperandIndexVariable
    {.Start = 0},     // RandomLow
    {.Start = 0},     // RandomHigh
    {.Start = 1},     // Item
    {.Start = 0},     // ItemQuantity
    {.Start = 1},     // Actor
    {.Start = 0},     // ActorAttribute
    {.Start = kHero}, // Character
    {.Start = 0},     // CharacterAttribute
    {.Start = 0},     // Other
    {.Start = 0},     // Enemy
    {.Start = 0},     // EnemyAttribute
};
static_assert(std::size(kValues) == ValueCount);

constexpr auto kControls = Concat(
    std::to_array<TEvControl>({{TKind::TabControl, "TabControl1", "", {8, 8, 361, 396}}}),
    TargetRows("操作的变量", VariableBox, &TableOf<&DBVariable>, "编号的变量", kTarget),
    std::to_array<TEvControl>({
        {TKind::GroupBox, "GroupBoxB", "操作的内容", {8, 104, 345, 46}, "TabControl1"},
        {TKind::RadioButton, "RadioButtonB1", "代入", {16, 20, 54, 18}, "GroupBoxB", {.Bind = Radio, .Value = Operation}},
        {TKind::RadioButton, "RadioButtonB2", "加", {70, 20, 54, 18}, "GroupBoxB",
         {.Bind = Radio, .Value = Operation, .Tag = 1}},
        {TKind::RadioButton, "RadioButtonB3", "减", {124, 20, 54, 18}, "GroupBoxB",
         {.Bind = Radio, .Value = Operation, .Tag = 2}},
        {TKind::RadioButton, "RadioButtonB4", "乘", {178, 20, 54, 18}, "GroupBoxB",
         {.Bind = Radio, .Value = Operation, .Tag = 3}},
        {TKind::RadioButton, "RadioButtonB5", "除", {232, 20, 54, 18}, "GroupBoxB",
         {.Bind = Radio, .Value = Operation, .Tag = 4}},
        {TKind::RadioButton, "RadioButtonB6", "馀数", {286, 20, 54, 18}, "GroupBoxB",
         {.Bind = Radio, .Value = Operation, .Tag = 5}},
        {TKind::GroupBox, "GroupBoxC", "选项", {8, 156, 345, 232}, "TabControl1"},
        {TKind::RadioButton, "RadioButtonC1", "数值", {16, 20, 76, 18}, "GroupBoxC",
         {.Bind = Radio, .Value = Kind, .Tag = kConstant, .Flags = efRefresh}},
        {TKind::DialEdit, "DialEditC1", "-9999999..9999999", {96, 18, 110, 20}, "GroupBoxC",
         {.Bind = Dial, .Value = Constant, .Enabled = When(Kind, kConstant)}},
        {TKind::RadioButton, "RadioButtonC2", "变量", {16, 46, 76, 18}, "GroupBoxC",
         {.Bind = Radio, .Value = Kind, .Tag = kVariable, .Flags = efRefresh}},
        {TKind::DashBox, "DashBoxC2", "", {96, 44, 170, 20}, "GroupBoxC",
         {.Bind = VariableBox, .Value = OperandVariable, .Enabled = When(Kind, kVariable)}},
        {TKind::RadioButton, "RadioButtonC3", "变量", {16, 72, 76, 18}, "GroupBoxC",
         {.Bind = Radio, .Value = Kind, .Tag = kIndexVariable, .Flags = efRefresh}},
        {TKind::DashBox, "DashBoxC3", "", {96, 70, 170, 20}, "GroupBoxC",
         {.Bind = VariableBox, .Value = OperandIndexVariable, .Enabled = When(Kind, kIndexVariable)}},
        {TKind::Label, "Label4", "编号的变量", {272, 73, 70, 14}, "GroupBoxC", {.Enabled = When(Kind, kIndexVariable)}},
        {TKind::RadioButton, "RadioButtonC4", "随机", {16, 98, 76, 18}, "GroupBoxC",
         {.Bind = Radio, .Value = Kind, .Tag = kRandom, .Flags = efRefresh}},
        {TKind::DialEdit, "DialEditC4A", "-999999..999999", {96, 96, 86, 20}, "GroupBoxC",
         {.Bind = Dial, .Value = RandomLow, .Enabled = When(Kind, kRandom)}},
        {TKind::Label, "Label5", "~", {186, 99, 12, 14}, "GroupBoxC", {.Enabled = When(Kind, kRandom)}},
        {TKind::DialEdit, "DialEditC4B", "-999999..999999", {202, 96, 86, 20}, "GroupBoxC",
         {.Bind = Dial, .Value = RandomHigh, .Enabled = When(Kind, kRandom)}},
        {TKind::RadioButton, "RadioButtonC5", "物品", {16, 124, 76, 18}, "GroupBoxC",
         {.Bind = Radio, .Value = Kind, .Tag = kItem, .Flags = efRefresh}},
        {TKind::ComboBox, "ComboBoxC5A", "", {96, 122, 140, 20}, "GroupBoxC",
         {.Bind = TableCombo, .Value = Item, .Enabled = When(Kind, kItem), .Table = &TableOf<&DBItem>}},
        {TKind::ComboBox, "ComboBoxC5B", "持有数\n装备数", {242, 122, 90, 20}, "GroupBoxC",
         {.Bind = WordCombo, .Value = ItemQuantity, .Enabled = When(Kind, kItem)}},
        {TKind::Label, "Label6", "", {334, 125, 8, 14}, "GroupBoxC", {.Enabled = When(Kind, kItem)}},
        {TKind::RadioButton, "RadioButtonC6", "主角", {16, 150, 76, 18}, "GroupBoxC",
         {.Bind = Radio, .Value = Kind, .Tag = kActor, .Flags = efRefresh}},
        {TKind::ComboBox, "ComboBoxC6A", "", {96, 148, 140, 20}, "GroupBoxC",
         {.Bind = TableCombo, .Value = Actor, .Enabled = When(Kind, kActor), .Table = &TableOf<&DBPlayer>}},
        {TKind::ComboBox, "ComboBoxC6B",
         "等级\n经验值\nHP值\nMP值\n最大HP值\n最大MP值\n攻击力\n防御力\n精神力\n敏捷力\n武器编号\n盾牌编号\n铠甲编号\n头盔编号\n装饰编号",
         {242, 148, 90, 20}, "GroupBoxC", {.Bind = WordCombo, .Value = ActorAttribute, .Enabled = When(Kind, kActor)}},
        {TKind::Label, "Label7", "", {334, 151, 8, 14}, "GroupBoxC", {.Enabled = When(Kind, kActor)}},
        // The character of the map, or in a battle event the enemy of the troop (the
        // kind becomes kEnemy): the hooks give the rows and values by context.
        {TKind::RadioButton, "RadioButtonC7", "主角", {16, 176, 76, 18}, "GroupBoxC",
         {.Bind = Radio, .Value = Kind, .Tag = kCharacter, .Flags = efRefresh, .Handler = &CharacterClick}},
        {TKind::ComboBox, "ComboBoxC7A", "", {96, 174, 140, 20}, "GroupBoxC",
         {.Enabled = When(Kind, kCharacter, kEnemy), .Handler = &CharacterChange}},
        {TKind::ComboBox, "ComboBoxC7B", "", {242, 174, 90, 20}, "GroupBoxC",
         {.Enabled = When(Kind, kCharacter, kEnemy), .Handler = &AttributeChange}},
        {TKind::Label, "Label8", "", {334, 177, 8, 14}, "GroupBoxC", {.Enabled = When(Kind, kCharacter, kEnemy)}},
        {TKind::RadioButton, "RadioButtonC8", "其他", {16, 202, 76, 18}, "GroupBoxC",
         {.Bind = Radio, .Value = Kind, .Tag = kOther, .Flags = efRefresh}},
        {TKind::ComboBox, "ComboBoxC8",
         "持有金钱\n计时器1剩馀秒数\n计时器2剩馀秒数\n队伍人数\n储存次数\n战斗次数\n胜利次数\n败北次数\n逃走次数\n背景音乐位置(轨数)",
         {96, 200, 170, 20}, "GroupBoxC", {.Enabled = When(Kind, kOther), .Handler = &OtherChange}},
    }));

// p5 is the value of the operand's kind; p6 the second value of kinds 3, 4, 5, 6
// and 8, 0 for the others.
constexpr auto kOperand = std::to_array<TEvParam>({
    {3, Operation},
    {4, Kind},
    {5, Constant, When(Kind, kConstant)},
    {5, OperandVariable, When(Kind, kVariable)},
    {5, OperandIndexVariable, When(Kind, kIndexVariable)},
    {5, RandomLow, When(Kind, kRandom)},
    {5, Item, When(Kind, kItem)},
    {5, Actor, When(Kind, kActor)},
    {5, Character, When(Kind, kCharacter)},
    {5, Other, When(Kind, kOther)},
    {5, Enemy, When(Kind, kEnemy)},
    {6, RandomHigh, When(Kind, kRandom)},
    {6, ItemQuantity, When(Kind, kItem)},
    {6, ActorAttribute, When(Kind, kActor)},
    {6, CharacterAttribute, When(Kind, kCharacter)},
    {6, EnemyAttribute, When(Kind, kEnemy)},
});
constexpr auto kReading = Concat(TargetReading(kTarget), kOperand);
constexpr auto kWriting = Concat(TargetWriting(kTarget), kOperand);

constexpr TEvCmdDecl kDecl{10220, {"操作变量", 377, 445}, kValues, kControls, kReading, kWriting};
// clang-format on

} // namespace var

} // namespace

class TFormEvCmd10210 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd10210(QWidget* owner) : TFormEvCmdDecl(owner, sw::kDecl) {}
};

// The variable operation. One combo box, ComboBoxC7A, stands for the character id in
// the map context and for the enemy index in the battle context (no map), with rows
// of its own in each; the hooks say what the tables cannot.
class TFormEvCmd10220 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd10220(QWidget* owner) : TFormEvCmdDecl(owner, var::kDecl) {
        StoreControl(RowNamed(var::kControls, "RadioButtonC7"), RadioButtonC7);
        StoreControl(RowNamed(var::kControls, "ComboBoxC7A"), ComboBoxC7A);
        StoreControl(RowNamed(var::kControls, "ComboBoxC7B"), ComboBoxC7B);
        StoreControl(RowNamed(var::kControls, "ComboBoxC8"), ComboBoxC8);
        ComboBoxC8->setMaxVisibleItems(6);
    }

    QRadioButton* RadioButtonC7 = nullptr;
    QComboBox* ComboBoxC7A = nullptr;
    QComboBox* ComboBoxC7B = nullptr;
    QComboBox* ComboBoxC8 = nullptr;

    bool Battle() const { return Context.Map == nullptr; }
    const std::vector<int32_t>& CharacterIds() const { return FCharacterIds; }
    // The working values the character row stands for in this context.
    int32_t& CharacterValue() { return Values[size_t(Battle() ? var::Enemy : var::Character)]; }
    int32_t& AttributeValue() { return Values[size_t(Battle() ? var::EnemyAttribute : var::CharacterAttribute)]; }

protected:
    void AfterLoad() override {
        QComboBox* attributes = ComboBoxC7B;
        attributes->clear();
        int32_t& kind = Values[var::Kind];
        if (Battle()) {
            RadioButtonC7->setText(QStringLiteral("敌人角色"));
            attributes->addItems(Utf8("HP\nMP\n最大HP\n最大MP\n攻击力\n防御力\n精神力\n敏捷性").split(u'\n'));
            FCharacterIds = FillIdCombo(*ComboBoxC7A, MemberRows(Context));
            if (kind == var::kCharacter) kind = var::kConstant;
        } else {
            attributes->addItems(Utf8("地图ID\nX座标\nY座标\n面向\n画面X座标\n画面Y座标").split(u'\n'));
            FCharacterIds = FillIdCombo(*ComboBoxC7A, CharacterRows(Context));
            if (kind == var::kEnemy) kind = var::kConstant;
        }
    }

    void AfterUpdate() override {
        const int32_t kind = Values[var::Kind];
        if (kind == var::kEnemy) RadioButtonC7->setChecked(true);
        if (kind == var::kCharacter || kind == var::kEnemy) {
            int32_t& value = CharacterValue();
            value = ShowIdCombo(*ComboBoxC7A, FCharacterIds, value, Battle() ? 0 : var::kHero, true);
            SelectRow(*ComboBoxC7B, AttributeValue());
        }
        if (kind == var::kOther) SelectRow(*ComboBoxC8, OpOthersKettaToLumo(Values[var::Other]));
    }

private:
    // Selects a row of a list of words, none for a value outside the list.
    static void SelectRow(QComboBox& combo, int32_t row) {
        const int index = row >= 0 && row < combo.count() ? int(row) : -1;
        if (combo.currentIndex() != index) combo.setCurrentIndex(index);
    }

    std::vector<int32_t> FCharacterIds;
};

namespace {
namespace var {

TFormEvCmd10220& Dialog(TFormEvCmdDecl& dialog) { return static_cast<TFormEvCmd10220&>(dialog); }

// In a battle event the character row stands for an enemy of the troop.
void CharacterClick(TFormEvCmdDecl& dialog) {
    if (Dialog(dialog).Battle()) dialog.Values[Kind] = kEnemy;
}

void CharacterChange(TFormEvCmdDecl& dialog) {
    const int row = Dialog(dialog).ComboBoxC7A->currentIndex();
    const std::vector<int32_t>& ids = Dialog(dialog).CharacterIds();
    if (row >= 0 && size_t(row) < ids.size()) Dialog(dialog).CharacterValue() = ids[size_t(row)];
}

void AttributeChange(TFormEvCmdDecl& dialog) {
    const int row = Dialog(dialog).ComboBoxC7B->currentIndex();
    if (row >= 0) Dialog(dialog).AttributeValue() = row;
}

void OtherChange(TFormEvCmdDecl& dialog) {
    const int row = Dialog(dialog).ComboBoxC8->currentIndex();
    if (row >= 0) dialog.Values[Other] = OpOthersLumoToKetta(row);
}

} // namespace var
} // namespace

std::unique_ptr<TFormEvCmdBase> NewEvCmd10210(QWidget* owner) { return std::make_unique<TFormEvCmd10210>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd10220(QWidget* owner) { return std::make_unique<TFormEvCmd10220>(owner); }

} // namespace zev

#include "EvCmdSwitchVariable.moc"
