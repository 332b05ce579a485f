// Hero transparency: make the hero transparent, or end it.
#include "EvCmdDecl.h"
#include "EvCmdGroups.h"

namespace zev {

namespace {

using namespace bind;

// Edits a single value with two radio buttons through tables given to the base class. The numbers
// run against intuition: 0 makes the hero transparent and 1 ends it.
enum { State, ValueCount };

constexpr TEvValue kValues[] = {{.Start = 0}};
static_assert(std::size(kValues) == ValueCount);

// clang-format off
constexpr auto kControls = Concat(TabFrame(265, 113), std::to_array<TEvControl>({
    {TKind::GroupBox, "GroupBoxA", "透明状态", {8, 4, 233, 52}, "TabControl1"},
    {TKind::RadioButton, "RadioButtonA1", "设为透明状态", {12, 22, 104, 18}, "GroupBoxA",
     {.Bind = Radio, .Value = State, .Tag = 0}},
    {TKind::RadioButton, "RadioButtonA2", "解除透明状态", {120, 22, 104, 18}, "GroupBoxA",
     {.Bind = Radio, .Value = State, .Tag = 1}},
}));
// clang-format on

constexpr TEvParam kParams[] = {{0, State}};

// kParams stands for both reading and writing, so the value keeps its number both ways. The
// buttons need no efRefresh, as no control's condition depends on State.
constexpr TEvCmdDecl kDecl{11310, {"设定主角透明状态", 265, 113, "确定(&O)"}, kValues, kControls, kParams, kParams};

} // namespace

class TFormEvCmd11310 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd11310(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {}
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd11310(QWidget* owner) { return std::make_unique<TFormEvCmd11310>(owner); }

} // namespace zev

#include "EvCmd11310.moc"
