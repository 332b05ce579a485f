// Enter an actor's name: the actor, the first input mode, and whether the input
// starts from the actor's present name.
#include "EvCmdDecl.h"
#include "EvCmdGroups.h"
#include "ZEV_RT/DataBaseObj.h"

namespace zev {

namespace {

using namespace bind;

// The order is shared with the rows of kValues and with the names used in kParams.
enum { Actor, InputMode, KeepName, ValueCount };

constexpr TEvValue kValues[] = {
    {.Start = 1}, // Actor
    {.Start = 0}, // InputMode
    {.Start = 0}, // KeepName
};
// Only the number of rows is checked here; a swapped pair would give Actor the wrong start value.
static_assert(std::size(kValues) == ValueCount);

// clang-format off
constexpr auto kOwnRows = std::to_array<TEvControl>({
    {TKind::GroupBox, "GroupBox1", "角色", {8, 6, 265, 46}, "TabControl1"},
    {TKind::ComboBox, "ComboBox1", "", {10, 16, 245, 20}, "GroupBox1",
     {.Bind = TableCombo, .Value = Actor, .Table = &TableOf<&DBPlayer>}},
    {TKind::GroupBox, "GroupBox2", "初期输入模式", {8, 56, 265, 46}, "TabControl1"},
    {TKind::RadioButton, "RadioButton1", "假名", {10, 18, 100, 18}, "GroupBox2", {.Bind = Radio, .Value = InputMode}},
    {TKind::RadioButton, "RadioButton2", "符号", {130, 18, 100, 18}, "GroupBox2",
     {.Bind = Radio, .Value = InputMode, .Tag = 1}},
    {TKind::CheckBox, "CheckBox1", "选立原来名称", {16, 110, 200, 18}, "TabControl1", {.Bind = Check, .Value = KeepName}},
});
// clang-format on

constexpr int kClientWidth = 297, kClientHeight = 185;
constexpr auto kControls = Concat(TabFrame(kClientWidth, kClientHeight), kOwnRows);

// One table serves both directions, as kDecl passes it twice: p0, p1 and p2 are read and written
// with no condition or conversion of their own.
constexpr TEvParam kParams[] = {{0, Actor}, {1, InputMode}, {2, KeepName}};

constexpr TEvCmdDecl kDecl{
    10740, {"输入角色名称", kClientWidth, kClientHeight, "确定(&O)"}, kValues, kControls, kParams, kParams};

} // namespace

// The declaration does all the work: no list is filled after loading and no parameter is added
// after writing, so the class overrides nothing and keeps no control pointers.
class TFormEvCmd10740 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd10740(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {}
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd10740(QWidget* owner) { return std::make_unique<TFormEvCmd10740>(owner); }

} // namespace zev

#include "EvCmd10740.moc"
