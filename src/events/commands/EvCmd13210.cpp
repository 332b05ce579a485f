// Change the battle backdrop: a runner over the backdrop picker. The line holds no
// parameters, only the backdrop's name in its text. Nothing survives from one run to
// the next: a new command hands the picker an empty name, so it opens on its first
// picture.
#include "EvCmdDecl.h"
#include "events/pickers/BackdropPicker.h"

namespace zev {

namespace {

bool PickBackdrop(TFormEvCmdDecl& dialog, bool) { return RunBackdropPicker(dialog, dialog.Text, dialog.windowTitle()); }

constexpr TEvCmdDecl kDecl{13210, {"更换战斗背景", 256, 185}, {}, {}, {}, {}, {"Backdrop", "", nullptr, false},
                           &PickBackdrop};

} // namespace

class TFormEvCmd13210 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd13210(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {}
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd13210(QWidget* owner) { return std::make_unique<TFormEvCmd13210>(owner); }

} // namespace zev

#include "EvCmd13210.moc"
