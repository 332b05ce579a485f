#pragma once
// Groups of controls that many command dialogs share, each written once: a function
// yields the group's control rows and its parameter rows (the same rows read and
// write) for the captions and working values a dialog gives. A dialog composes its
// tables from them and its own rows with Concat, in static storage built at compile
// time:
//   constexpr auto kTarget = ActorTargetGroup({.Mode = Mode, .Actor = Actor, .Variable = ActorVariable});
//   constexpr auto kControls = Concat(kFrame, kTarget.Controls, kOwnRows);
// The groups' rows are children of "TabControl1", which the dialog lists first.
#include "EvCmdDecl.h"

#include "ZEV_RT/DataBaseObj.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace zev {

// The rows of one group.
template <size_t NControls, size_t NParams>
struct TEvGroup {
    std::array<TEvControl, NControls> Controls;
    std::array<TEvParam, NParams> Params;
};

// The rows of several tables one after the other.
template <class T, size_t... N>
constexpr std::array<T, (N + ...)> Concat(const std::array<T, N>&... parts) {
    std::array<T, (N + ...)> all{};
    size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + std::ptrdiff_t(at)), at += N), ...);
    return all;
}

// The frame of a dialog of the given client size: TabControl1, the parent of its
// groups, above the buttons along the bottom edge.
constexpr std::array<TEvControl, 1> TabFrame(int clientWidth, int clientHeight) {
    return {{{TKind::TabControl, "TabControl1", "", {8, 8, clientWidth - 16, clientHeight - 47}}}};
}

// A choice of two operations (GroupBoxB: RadioButtonB1 for 0, B2 for 1), p[Param].
struct TOperation {
    int8_t Value;
    const char* First;
    const char* Second;
    unsigned Flags = 0; // efRefresh when enabling depends on the operation
    const char* Caption = "操作内容";
    TRowBox Box = {8, 102, 345, 46};
    int8_t Param = 2;
};

constexpr TEvGroup<3, 1> OperationGroup(const TOperation& g) {
    using namespace bind;
    const int half = g.Box.Width / 2;
    return {{{
                {TKind::GroupBox, "GroupBoxB", g.Caption, g.Box, "TabControl1"},
                {TKind::RadioButton,
                 "RadioButtonB1",
                 g.First,
                 {12, 20, half - 14, 18},
                 "GroupBoxB",
                 {.Bind = Radio, .Value = g.Value, .Tag = 0, .Flags = g.Flags}},
                {TKind::RadioButton,
                 "RadioButtonB2",
                 g.Second,
                 {half + 2, 20, half - 14, 18},
                 "GroupBoxB",
                 {.Bind = Radio, .Value = g.Value, .Tag = 1, .Flags = g.Flags}},
            }},
            {{{g.Param, g.Value}}}};
}

// The target of an actor command: every party member (mode 0), one actor of the
// actor table (mode 1, ComboBox1), or the actor whose id a variable holds (mode 2,
// DashBox1 with Label1). Group GroupBoxA; the radios A1..A3 stand for the modes.
// Parameters: p0 the mode, p1 the actor (mode 1) or the variable (mode 2), else 0.
struct TActorTarget {
    int8_t Mode;
    int8_t Actor;
    int8_t Variable;
    const char* Label = "号的角色";
    const char* Caption = "操作方式";
    const char* ActorCaption = "指定"; // RadioButtonA2
    TRowBox Box = {8, 6, 345, 90};
};

constexpr TEvGroup<7, 3> ActorTargetGroup(const TActorTarget& g) {
    using namespace bind;
    return {{{
                {TKind::GroupBox, "GroupBoxA", g.Caption, g.Box, "TabControl1"},
                {TKind::RadioButton,
                 "RadioButtonA1",
                 "全体队员",
                 {16, 18, 100, 18},
                 "GroupBoxA",
                 {.Bind = Radio, .Value = g.Mode, .Tag = 0, .Flags = efRefresh}},
                {TKind::RadioButton,
                 "RadioButtonA2",
                 g.ActorCaption,
                 {16, 42, 60, 18},
                 "GroupBoxA",
                 {.Bind = Radio, .Value = g.Mode, .Tag = 1, .Flags = efRefresh}},
                {TKind::ComboBox,
                 "ComboBox1",
                 "",
                 {80, 40, 170, 20},
                 "GroupBoxA",
                 {.Bind = TableCombo, .Value = g.Actor, .Enabled = When(g.Mode, 1), .Table = &TableOf<&DBPlayer>}},
                {TKind::RadioButton,
                 "RadioButtonA3",
                 "变量",
                 {16, 66, 60, 18},
                 "GroupBoxA",
                 {.Bind = Radio, .Value = g.Mode, .Tag = 2, .Flags = efRefresh}},
                {TKind::DashBox,
                 "DashBox1",
                 "",
                 {80, 64, 170, 20},
                 "GroupBoxA",
                 {.Bind = VariableBox, .Value = g.Variable, .Enabled = When(g.Mode, 2)}},
                {TKind::Label, "Label1", g.Label, {256, 67, 80, 14}, "GroupBoxA", {.Enabled = When(g.Mode, 2)}},
            }},
            {{{0, g.Mode}, {1, g.Actor, When(g.Mode, 1)}, {1, g.Variable, When(g.Mode, 2)}}}};
}

// An operand that is fixed (kind 0: DialEdit1 with Limits, or ComboBox2 of Table's
// names) or a variable's value (kind 1: DashBox2 with Label2). The radios C1 and C2
// stand for the kinds. Parameters: p[Param] the kind, p[Param + 1] the fixed value or
// the variable. With Outer, the whole group (its box, radios and parameter rows) is
// on only while Outer's first clause holds.
struct TOperand {
    int8_t Kind;
    int8_t Fixed;
    int8_t Variable;
    int8_t Param;
    const char* Limits = nullptr; // a dial edit, its limits "min..max"
    TTableFn Table = nullptr;     // else a combo box of the table's names
    const char* Label = "的值";
    const char* Caption = "运算数值";
    const char* FixedCaption = "数值"; // RadioButtonC1
    const char* Name = "GroupBoxC";
    TRowBox Box = {8, 154, 345, 70};
    TWhen Outer = {};
};

constexpr TEvGroup<6, 3> OperandGroup(const TOperand& g) {
    using namespace bind;
    const TWhen outer{g.Outer.First};
    const TWhen fixed = outer.And(g.Kind, 0);
    const TWhen variable = outer.And(g.Kind, 1);
    const TEvControl fixedRow =
        g.Table ? TEvControl{TKind::ComboBox,
                             "ComboBox2",
                             "",
                             {80, 18, 170, 20},
                             g.Name,
                             {.Bind = TableCombo, .Value = g.Fixed, .Enabled = fixed, .Table = g.Table}}
                : TEvControl{TKind::DialEdit,   "DialEdit1", g.Limits,
                             {80, 18, 100, 20}, g.Name,      {.Bind = Dial, .Value = g.Fixed, .Enabled = fixed}};
    return {{{
                {TKind::GroupBox, g.Name, g.Caption, g.Box, "TabControl1", {.Enabled = outer}},
                {TKind::RadioButton,
                 "RadioButtonC1",
                 g.FixedCaption,
                 {16, 20, 60, 18},
                 g.Name,
                 {.Bind = Radio, .Value = g.Kind, .Tag = 0, .Enabled = outer, .Flags = efRefresh}},
                fixedRow,
                {TKind::RadioButton,
                 "RadioButtonC2",
                 "变量",
                 {16, 44, 60, 18},
                 g.Name,
                 {.Bind = Radio, .Value = g.Kind, .Tag = 1, .Enabled = outer, .Flags = efRefresh}},
                {TKind::DashBox,
                 "DashBox2",
                 "",
                 {80, 42, 170, 20},
                 g.Name,
                 {.Bind = VariableBox, .Value = g.Variable, .Enabled = variable}},
                {TKind::Label, "Label2", g.Label, {256, 45, 84, 14}, g.Name, {.Enabled = variable}},
            }},
            {{{g.Param, g.Kind, outer},
              {int8_t(g.Param + 1), g.Fixed, fixed},
              {int8_t(g.Param + 1), g.Variable, variable}}}};
}

} // namespace zev
