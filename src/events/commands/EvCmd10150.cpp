// Number input: how many digits the player enters and the variable that receives
// the number.
#include "EvCmdDecl.h"

#include "ZEV_RT/DataBaseObj.h"
#include "controls/DashBox.h"

namespace zev {

namespace {

using namespace bind;

enum { Digits, Variable, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 1}, // Digits
    {.Start = 1}, // Variable
};
static_assert(std::size(kValues) == ValueCount);

constexpr TEvControl kControls[] = {
    // kind, name, caption, geometry, parent, {binding}
    {TKind::TabControl, "TabControl1", "", {8, 8, 265, 110}},
    {TKind::GroupBox, "GroupBox1", "位数", {8, 6, 249, 46}, "TabControl1"},
    {TKind::DialEdit, "DialEdit1", "1..6", {16, 18, 80, 20}, "GroupBox1", {.Bind = Dial, .Value = Digits}},
    {TKind::GroupBox, "GroupBox2", "", {8, 58, 249, 46}, "TabControl1"},
    {TKind::DashBox, "DashBox1", "", {16, 18, 225, 20}, "GroupBox2", {.Bind = VariableBox, .Value = Variable}},
};

constexpr TEvParam kParams[] = {{0, Digits}, {1, Variable}};

constexpr TEvCmdDecl kDecl{10150, {"处理数值输入", 281, 159}, kValues, kControls, kParams, kParams};
// clang-format on

} // namespace

class TFormEvCmd10150 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd10150(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {
        StoreControl(RowNamed(kControls, "DashBox1"), DashBox1);
    }

    TDashBox* DashBox1 = nullptr;

protected:
    // A variable the table lacks shows nothing rather than "?".
    void AfterUpdate() override {
        if (!DBVariable().GetById(Values[Variable])) DashBox1->SetText(QString());
    }
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd10150(QWidget* owner) { return std::make_unique<TFormEvCmd10150>(owner); }

} // namespace zev

#include "EvCmd10150.moc"
