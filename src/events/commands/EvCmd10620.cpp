// Change an actor's title: the actor, and the new title of at most 12 bytes, which
// starts from the actor's title in the database.
#include "EvCmdAppearance.h"

#include "ZEV_RT/ND_Player.h"

namespace zev {

namespace {

using namespace evbind;

enum { Actor, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 1}, // Actor
};
static_assert(std::size(kValues) == ValueCount);

constexpr auto kControls = Concat(ActorTargetRows(Actor), std::to_array<TEvControl>({
    {TKind::GroupBox, "GroupBox2", "称号", {8, 60, 265, 46}},
    {TKind::Edit, "OverEdit1", "", {8, 18, 249, 20}, "GroupBox2", {.Bind = TextEdit, .Tag = 12}},
}));

constexpr TEvParam kParams[] = {{0, Actor}};

constexpr TEvCmdDecl kDecl{10620, {"变更角色称号", 281, 147, "确定(&O)"}, kValues, kControls, kParams, kParams,
                           {"Title", "", nullptr, false}};
// clang-format on

} // namespace

class TFormEvCmd10620 final : public TFormEvCmdAppearance {
    Q_OBJECT
public:
    explicit TFormEvCmd10620(QWidget* owner) : TFormEvCmdAppearance(owner, kDecl) {}

protected:
    bool LoadTarget() override {
        const TNoxPlayerItem* actor = DBPlayer().Find(Values[Actor]);
        if (actor) Text = actor->Title;
        return actor != nullptr;
    }
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd10620(QWidget* owner) { return std::make_unique<TFormEvCmd10620>(owner); }

} // namespace zev

#include "EvCmd10620.moc"
