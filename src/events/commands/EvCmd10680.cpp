// Change the system graphic: a runner over the system picker, which chooses the
// graphic, how the window background is drawn and the font. Nothing is remembered.
#include "EvCmdDecl.h"
#include "EvCmdPickerFields.h"

#include "controls/Placement.h"
#include "events/pickers/SelSystem.h"

namespace zev {

namespace {

enum { Mode, Font, ValueCount };

bool PickSystem(TFormEvCmdDecl& dialog, bool fromLine);

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0, .Kept = false}, // Mode: 0 stretched, 1 tiled
    {.Start = 0, .Kept = false}, // Font
};
static_assert(std::size(kValues) == ValueCount);

constexpr TEvParam kParams[] = {{0, Mode}, {1, Font}};

constexpr TEvCmdDecl kDecl{10680, {"变更系统图片变更", 281, 147}, kValues, {}, kParams, kParams,
                           {"FileName", "", nullptr, false}, &PickSystem};
// clang-format on

// The picker's graphic and options are the working text and values.
constexpr TPickerFields<TFormSelSystem, 2> kSystem{
    &TFormSelSystem::FileName, {{{&TFormSelSystem::BackgroundMode, Mode}, {&TFormSelSystem::FontKind, Font}}}};

// The system picker, owned by the dialog, centred and captioned as the dialog, with
// the working graphic and its options (never the battle system graphic).
bool PickSystem(TFormEvCmdDecl& dialog, bool) {
    TFormSelSystem picker(&dialog);
    CenterPickerOnOwner(picker, dialog);
    picker.setWindowTitle(dialog.windowTitle());
    picker.SecondGraphic = 0;
    return RunPicker(picker, dialog, kSystem);
}

} // namespace

class TFormEvCmd10680 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd10680(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {}
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd10680(QWidget* owner) { return std::make_unique<TFormEvCmd10680>(owner); }

} // namespace zev

#include "EvCmd10680.moc"
