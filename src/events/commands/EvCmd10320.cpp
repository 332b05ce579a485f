// Increase or decrease an item the party owns: the item and the amount each fixed or
// taken from a variable.
#include "EvCmdDecl.h"

#include "ZEV_RT/DataBaseObj.h"

namespace zev {

namespace {

using namespace bind;

// ItemKind decides between Item and ItemVariable, and AmountKind between Amount and
// AmountVariable. The two choices are independent, so all four combinations are possible. The
// order must match the rows of kValues.
enum { Operation, ItemKind, Item, ItemVariable, AmountKind, Amount, AmountVariable, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0}, // Operation
    {.Start = 0}, // ItemKind
    {.Start = 1}, // Item
    {.Start = 1}, // ItemVariable
    {.Start = 0}, // AmountKind
    {.Start = 1}, // Amount
    {.Start = 1}, // AmountVariable
};
static_assert(std::size(kValues) == ValueCount);

// Each source has its own pair of radios, told apart by the value they bind: GroupBoxB sets
// ItemKind, GroupBoxC sets AmountKind. Those four carry efRefresh since the fields beside them are
// enabled by these values; the Operation radios do without it because no .Enabled condition here
// tests Operation. A child names its parent, and its geometry is counted from that parent's
// corner.
constexpr TEvControl kControls[] = {
    // kind, name, caption, geometry, parent, {binding}
    {TKind::TabControl, "TabControl1", "", {8, 8, 361, 210}},
    {TKind::GroupBox, "GroupBoxA", "操作内容", {8, 6, 345, 46}, "TabControl1"},
    {TKind::RadioButton, "RadioButtonA1", "增加物品", {16, 20, 110, 18}, "GroupBoxA", {.Bind = Radio, .Value = Operation}},
    {TKind::RadioButton, "RadioButtonA2", "减少物品", {150, 20, 110, 18}, "GroupBoxA",
     {.Bind = Radio, .Value = Operation, .Tag = 1}},
    {TKind::GroupBox, "GroupBoxB", "操作物品", {8, 58, 345, 70}, "TabControl1"},
    {TKind::RadioButton, "RadioButtonB1", "物品", {16, 20, 60, 18}, "GroupBoxB",
     {.Bind = Radio, .Value = ItemKind, .Flags = efRefresh}},
    {TKind::ComboBox, "ComboBox1", "", {80, 18, 170, 20}, "GroupBoxB",
     {.Bind = TableCombo, .Value = Item, .Enabled = When(ItemKind, 0), .Table = &TableOf<&DBItem>}},
    {TKind::RadioButton, "RadioButtonB2", "变量", {16, 44, 60, 18}, "GroupBoxB",
     {.Bind = Radio, .Value = ItemKind, .Tag = 1, .Flags = efRefresh}},
    {TKind::DashBox, "DashBox1", "", {80, 42, 170, 20}, "GroupBoxB",
     {.Bind = VariableBox, .Value = ItemVariable, .Enabled = When(ItemKind, 1)}},
    {TKind::Label, "Label1", "号的物品", {256, 45, 80, 14}, "GroupBoxB", {.Enabled = When(ItemKind, 1)}},
    {TKind::GroupBox, "GroupBoxC", "运算数值", {8, 134, 345, 70}, "TabControl1"},
    {TKind::RadioButton, "RadioButtonC1", "整数", {16, 20, 60, 18}, "GroupBoxC",
     {.Bind = Radio, .Value = AmountKind, .Flags = efRefresh}},
    {TKind::DialEdit, "DialEdit1", "1..99", {80, 18, 100, 20}, "GroupBoxC",
     {.Bind = Dial, .Value = Amount, .Enabled = When(AmountKind, 0)}},
    {TKind::RadioButton, "RadioButtonC2", "变量", {16, 44, 60, 18}, "GroupBoxC",
     {.Bind = Radio, .Value = AmountKind, .Tag = 1, .Flags = efRefresh}},
    {TKind::DashBox, "DashBox2", "", {80, 42, 170, 20}, "GroupBoxC",
     {.Bind = VariableBox, .Value = AmountVariable, .Enabled = When(AmountKind, 1)}},
    {TKind::Label, "Label2", "的值", {256, 45, 80, 14}, "GroupBoxC", {.Enabled = When(AmountKind, 1)}},
};

// Five parameters come from seven values: 2 and 4 each have two rows whose conditions exclude each
// other. Adding 5 of the item whose number is in variable 12 gives 0, 1, 12, 0, 5. The kind
// parameters must go along, since a bare 12 could be an item or a variable.
constexpr TEvParam kParams[] = {
    {0, Operation},
    {1, ItemKind},
    {2, Item, When(ItemKind, 0)},
    {2, ItemVariable, When(ItemKind, 1)},
    {3, AmountKind},
    {4, Amount, When(AmountKind, 0)},
    {4, AmountVariable, When(AmountKind, 1)},
};

constexpr TEvCmdDecl kDecl{10320, {"增减物品", 377, 257}, kValues, kControls, kParams, kParams};
// clang-format on

} // namespace

// Adds no hooks of its own: the amount keeps one range, 1 to 99, for every item, so the tables are
// enough.
class TFormEvCmd10320 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd10320(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {}
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd10320(QWidget* owner) { return std::make_unique<TFormEvCmd10320>(owner); }

} // namespace zev

#include "EvCmd10320.moc"
