// Key input: the variable that receives the code of the key pressed, whether to wait
// for it (and to store while it is held, in a second variable), and the keys taken.
// Older, shorter lines are read by their length (ReadKeyInputLine).
#include "EvCmdDecl.h"

#include "events/core/AppearanceRules.h"

namespace zev {

namespace {

using namespace bind;

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 1}, // kKeyResult
    {.Start = 1}, // kKeyWait
    {.Start = 1}, // kKeyAllDirections: no control shows it
    {.Start = 1}, // kKeyDecision
    {.Start = 1}, // kKeyCancel
    {.Start = 0}, // kKeyDigits
    {.Start = 0}, // kKeySymbols
    {.Start = 1}, // kKeySecondVariable
    {.Start = 0}, // kKeyOption
    {.Start = 1}, // kKeyShift
    {.Start = 1}, // kKeyDown
    {.Start = 1}, // kKeyLeft
    {.Start = 1}, // kKeyRight
    {.Start = 1}, // kKeyUp
};
static_assert(std::size(kValues) == kKeyInputCount);

constexpr TEvControl kControls[] = {
    {TKind::GroupBox, "GroupBox1", "结果存入变量", {8, 8, 321, 46}},
    {TKind::DashBox, "DashBox1", "", {8, 18, 305, 20}, "GroupBox1", {.Bind = VariableBox, .Value = kKeyResult}},
    {TKind::CheckBox, "CheckBox1", "等待按键", {16, 62, 200, 18}, nullptr,
     {.Bind = Check, .Value = kKeyWait, .Flags = efRefresh}},
    {TKind::CheckBox, "CheckBox2", "按紧按键时存入变量", {16, 84, 200, 18}, nullptr,
     {.Bind = Check, .Value = kKeyOption, .Enabled = WhenNot(kKeyWait, 0), .Flags = efRefresh}},
    {TKind::DashBox, "DashBox2", "", {32, 106, 297, 20}, nullptr,
     {.Bind = VariableBox, .Value = kKeySecondVariable, .Enabled = WhenNot(kKeyWait, 0).AndNot(kKeyOption, 0)}},
    {TKind::GroupBox, "GroupBox2", "接受的输入键", {8, 134, 321, 156}},
    {TKind::CheckBox, "CheckBox3", "方向键-下(1)", {12, 18, 140, 18}, "GroupBox2", {.Bind = Check, .Value = kKeyDown}},
    {TKind::CheckBox, "CheckBox4", "方向键-左(2)", {12, 40, 140, 18}, "GroupBox2", {.Bind = Check, .Value = kKeyLeft}},
    {TKind::CheckBox, "CheckBox5", "方向键-右(3)", {12, 62, 140, 18}, "GroupBox2", {.Bind = Check, .Value = kKeyRight}},
    {TKind::CheckBox, "CheckBox6", "方向键-上(4)", {12, 84, 140, 18}, "GroupBox2", {.Bind = Check, .Value = kKeyUp}},
    {TKind::CheckBox, "CheckBox7", "决定键(5)", {160, 18, 150, 18}, "GroupBox2", {.Bind = Check, .Value = kKeyDecision}},
    {TKind::CheckBox, "CheckBox8", "取消键(6)", {160, 40, 150, 18}, "GroupBox2", {.Bind = Check, .Value = kKeyCancel}},
    {TKind::CheckBox, "CheckBox9", "Shift (7)", {160, 62, 150, 18}, "GroupBox2", {.Bind = Check, .Value = kKeyShift}},
    {TKind::CheckBox, "CheckBox10", "数字「0～9」键(10～19)", {12, 106, 300, 18}, "GroupBox2",
     {.Bind = Check, .Value = kKeyDigits}},
    {TKind::CheckBox, "CheckBox11", "符号「+,-,*,/,.」键(20,21,22,23,24)", {12, 128, 300, 18}, "GroupBox2",
     {.Bind = Check, .Value = kKeySymbols}},
};

// Every parameter is its own value; reading goes by the line's length (AfterLoad).
constexpr TEvParam kWriting[] = {
    {0, kKeyResult}, {1, kKeyWait}, {2, kKeyAllDirections}, {3, kKeyDecision}, {4, kKeyCancel},
    {5, kKeyDigits}, {6, kKeySymbols}, {7, kKeySecondVariable}, {8, kKeyOption}, {9, kKeyShift},
    {10, kKeyDown}, {11, kKeyLeft}, {12, kKeyRight}, {13, kKeyUp},
};

constexpr TEvCmdDecl kDecl{11610, {"处理输入键", 337, 331, "确定(&O)"}, kValues, kControls, {}, kWriting};
// clang-format on

} // namespace

class TFormEvCmd11610 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd11610(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {}

protected:
    void AfterLoad() override {
        if (Script && Script->Count() > 0)
            ReadKeyInputLine(Script->Lines(0), std::span<int32_t, kKeyInputCount>(Values.data(), kKeyInputCount));
    }
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd11610(QWidget* owner) { return std::make_unique<TFormEvCmd11610>(owner); }

} // namespace zev

#include "EvCmd11610.moc"
