// Change an actor's name: the actor, and the new name of at most 12 bytes, which
// starts from the actor's name in the database.
#include "EvCmdAppearance.h"

#include "ZEV_RT/ND_Player.h"

namespace zev {

namespace {

constexpr TActorText k10610{10610, "变更角色名称", "名称", "Name", &TNoxPlayerItem::Name};

} // namespace

class TFormEvCmd10610 final : public TFormEvCmdActorText {
    Q_OBJECT
public:
    explicit TFormEvCmd10610(QWidget* owner) : TFormEvCmdActorText(owner, TActorTextDecl<k10610>{}) {}
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd10610(QWidget* owner) { return std::make_unique<TFormEvCmd10610>(owner); }

} // namespace zev

#include "EvCmd10610.moc"
