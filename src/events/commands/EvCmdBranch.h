#pragma once
// What the two conditional branches (map events 12010, battle events 13310) share:
// the switch kind and the variable kind, their rows and their parameters. Each branch
// gives its own comparison words and the parent its kinds sit on.
#include "EvCmdGroups.h"

namespace zev {

// The working values of the switch and variable kinds.
struct TBranchValues {
    int8_t Kind;
    int8_t SwitchId, SwitchState;
    int8_t VariableId, OperandKind, Number, OperandVariable, Comparison;
};

// Kind 0 "开关": RadioButtonAA, DashBoxAA1 "为" ComboBoxAA1 (ON, OFF); kind 1 "变量":
// RadioButtonAB, DashBoxAB1 "值为", the operand in PanelAB (RadioButtonABA "数值" with
// DialEditABA1, RadioButtonABB "变量" with DashBoxABB1; a panel of their own, so that
// the operand buttons do not take the check from the kind buttons) and ComboBoxAB1.
// Each kind's controls are on only while it is chosen.
constexpr std::array<TEvControl, 13> SwitchVariableRows(const char* parent, TBranchValues v, const char* comparisons) {
    using namespace bind;
    const TWhen onSwitch = When(v.Kind, 0), onVariable = When(v.Kind, 1);
    // clang-format off
    return {{
        {TKind::RadioButton, "RadioButtonAA", "开关", {8, 10, 88, 18}, parent,
         {.Bind = Radio, .Value = v.Kind, .Tag = 0, .Flags = efRefresh}},
        {TKind::DashBox, "DashBoxAA1", "", {100, 9, 150, 20}, parent,
         {.Bind = SwitchBox, .Value = v.SwitchId, .Enabled = onSwitch}},
        {TKind::Label, "LabelAA1", "为", {256, 12, 16, 14}, parent, {.Enabled = onSwitch}},
        {TKind::ComboBox, "ComboBoxAA1", "ON\nOFF", {276, 9, 80, 20}, parent,
         {.Bind = WordCombo, .Value = v.SwitchState, .Enabled = onSwitch}},
        {TKind::RadioButton, "RadioButtonAB", "变量", {8, 36, 88, 18}, parent,
         {.Bind = Radio, .Value = v.Kind, .Tag = 1, .Flags = efRefresh}},
        {TKind::DashBox, "DashBoxAB1", "", {100, 35, 150, 20}, parent,
         {.Bind = VariableBox, .Value = v.VariableId, .Enabled = onVariable}},
        {TKind::Label, "LabelAB1", "值为", {256, 38, 36, 14}, parent, {.Enabled = onVariable}},
        {TKind::Panel, "PanelAB", "", {100, 58, 170, 48}, parent},
        {TKind::RadioButton, "RadioButtonABA", "数值", {0, 1, 60, 18}, "PanelAB",
         {.Bind = Radio, .Value = v.OperandKind, .Tag = 0, .Enabled = onVariable, .Flags = efRefresh}},
        {TKind::DialEdit, "DialEditABA1", "-999999..999999", {62, 0, 100, 20}, "PanelAB",
         {.Bind = Dial, .Value = v.Number, .Enabled = When(v.Kind, 1).And(v.OperandKind, 0)}},
        {TKind::RadioButton, "RadioButtonABB", "变量", {0, 27, 60, 18}, "PanelAB",
         {.Bind = Radio, .Value = v.OperandKind, .Tag = 1, .Enabled = onVariable, .Flags = efRefresh}},
        {TKind::DashBox, "DashBoxABB1", "", {62, 26, 106, 20}, "PanelAB",
         {.Bind = VariableBox, .Value = v.OperandVariable, .Enabled = When(v.Kind, 1).And(v.OperandKind, 1)}},
        {TKind::ComboBox, "ComboBoxAB1", comparisons, {276, 58, 80, 20}, parent,
         {.Bind = WordCombo, .Value = v.Comparison, .Enabled = onVariable}},
    }};
    // clang-format on
}

// p1, p2 of the switch kind; p1..p4 of the variable kind, p3 the number or the
// operand variable by the operand kind. Reading and writing alike.
constexpr std::array<TEvParam, 7> SwitchVariableParams(TBranchValues v) {
    return {{{1, v.SwitchId, When(v.Kind, 0)},
             {2, v.SwitchState, When(v.Kind, 0)},
             {1, v.VariableId, When(v.Kind, 1)},
             {2, v.OperandKind, When(v.Kind, 1)},
             {3, v.Number, When(v.Kind, 1).And(v.OperandKind, 0)},
             {3, v.OperandVariable, When(v.Kind, 1).And(v.OperandKind, 1)},
             {4, v.Comparison, When(v.Kind, 1)}}};
}

// p0 the kind and p5 the else flag. The flag is written 0 or 1: the else branch
// follows the line only for 1, so a flag of any other non-zero value, shown ticked,
// would drop the else body it holds.
constexpr std::array<TEvParam, 2> BranchHeadReading(int8_t kind, int8_t elseFlag) {
    return {{{0, kind}, {5, elseFlag}}};
}
constexpr std::array<TEvParam, 2> BranchHeadWriting(int8_t kind, int8_t elseFlag) {
    return {{{0, kind}, {5, elseFlag, {}, bind::Bool}}};
}

// The working values both branches begin with, in this order; each adds the values of
// its own kinds and its else flag after them.
namespace branch {
enum { Kind, SwitchId, SwitchState, VariableId, OperandKind, Number, OperandVariable, Comparison, CommonCount };
inline constexpr TBranchValues kSwitchVariable{Kind,        SwitchId, SwitchState,     VariableId,
                                               OperandKind, Number,   OperandVariable, Comparison};
inline constexpr std::array<TEvValue, CommonCount> kCommonValues = {{
    {.Start = 0}, // Kind
    {.Start = 1}, // SwitchId
    {.Start = 0}, // SwitchState: ON
    {.Start = 1}, // VariableId
    {.Start = 0}, // OperandKind: a number
    {.Start = 0}, // Number
    {.Start = 1}, // OperandVariable
    {.Start = 0}, // Comparison: equal
}};
} // namespace branch

// The reading and the writing table of a branch: the head (p0, p5), the switch and
// variable kinds, then the rows of the branch's own kinds.
template <size_t N>
constexpr auto BranchReading(int8_t elseFlag, const std::array<TEvParam, N>& kinds) {
    return Concat(BranchHeadReading(branch::Kind, elseFlag), SwitchVariableParams(branch::kSwitchVariable), kinds);
}
template <size_t N>
constexpr auto BranchWriting(int8_t elseFlag, const std::array<TEvParam, N>& kinds) {
    return Concat(BranchHeadWriting(branch::Kind, elseFlag), SwitchVariableParams(branch::kSwitchVariable), kinds);
}

// The else option, on the form below the kinds: CheckBox1 at Top.
constexpr TEvControl ElseRow(int8_t elseFlag, int top) {
    return {TKind::CheckBox,   "CheckBox1", "建立不符合条件的分岐",
            {8, top, 250, 18}, nullptr,     {.Bind = bind::Check, .Value = elseFlag}};
}

} // namespace zev
