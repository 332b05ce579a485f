// Change the chip set: one of the database's chip sets by name. An id above the count
// shows and is written as the first; one of 0 or less shows no selection and is
// written back as it was.
#include "EvCmdDecl.h"

#include "ZEV_RT/DataBaseObj.h"

namespace zev {

namespace {

using namespace bind;

enum { ChipSet, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 1}, // ChipSet
};
static_assert(std::size(kValues) == ValueCount);

constexpr TEvControl kControls[] = {
    // kind, name, caption, geometry, parent, {binding}
    {TKind::TabControl, "TabControl1", "", {8, 8, 241, 62}},
    {TKind::GroupBox, "GroupBox1", "元件设定", {8, 6, 225, 48}, "TabControl1"},
    {TKind::ComboBox, "ComboBox1", "", {16, 18, 193, 20}, "GroupBox1",
     {.Bind = TableCombo, .Value = ChipSet, .Table = &TableOf<&DBChipSet>}},
};

constexpr TEvParam kParams[] = {{0, ChipSet}};

constexpr TEvCmdDecl kDecl{11710, {"更换元件设定", 257, 109}, kValues, kControls, kParams, kParams};
// clang-format on

} // namespace

class TFormEvCmd11710 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd11710(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {}
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd11710(QWidget* owner) { return std::make_unique<TFormEvCmd11710>(owner); }

} // namespace zev

#include "EvCmd11710.moc"
