// Recover the party, an actor, or the actor a variable names completely.
#include "EvCmdGroups.h"

namespace zev {

namespace {

using namespace bind;

enum { Mode, Actor, ActorVariable, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {{.Start = 0}, {.Start = 1}, {.Start = 1}};
static_assert(std::size(kValues) == ValueCount);

constexpr auto kTarget = ActorTargetGroup({.Mode = Mode, .Actor = Actor, .Variable = ActorVariable});

constexpr auto kControls = Concat(TabFrame(377, 157), kTarget.Controls);

constexpr TEvCmdDecl kDecl{10490, {"完全回复", 377, 157, "确定(&O)"}, kValues, kControls, kTarget.Params, kTarget.Params};
// clang-format on

} // namespace

class TFormEvCmd10490 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd10490(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {}
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd10490(QWidget* owner) { return std::make_unique<TFormEvCmd10490>(owner); }

} // namespace zev

#include "EvCmd10490.moc"
