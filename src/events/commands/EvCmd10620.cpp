// Change an actor's title: the actor, and the new title of at most 12 bytes, which
// starts from the actor's title in the database.
#include "EvCmdAppearance.h"

#include "ZEV_RT/ND_Player.h"

namespace zev {

namespace {

constexpr TActorText k10620{10620, "变更角色称号", "称号", "Title", &TNoxPlayerItem::Title};

} // namespace

class TFormEvCmd10620 final : public TFormEvCmdActorText {
    Q_OBJECT
public:
    explicit TFormEvCmd10620(QWidget* owner) : TFormEvCmdActorText(owner, TActorTextDecl<k10620>{}) {}
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd10620(QWidget* owner) { return std::make_unique<TFormEvCmd10620>(owner); }

} // namespace zev

#include "EvCmd10620.moc"
