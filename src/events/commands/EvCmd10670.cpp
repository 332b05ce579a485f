// Change a system sound: the kind (cursor .. item use), and the sound with its
// volume, tempo and balance, chosen in the sound picker.
#include "EvCmdAppearance.h"
#include "EvCmdPickerFields.h"

#include "controls/Placement.h"
#include "editor/SelSound.h"

#include "ZEV_RT/ND_System.h"

namespace zev {

namespace {

using namespace bind;

enum { Kind, Volume, Tempo, Balance, ValueCount };

constexpr auto kSound = SoundFields(Volume);

} // namespace

class TFormEvCmd10670 final : public TFormEvCmdAppearance {
    Q_OBJECT
public:
    explicit TFormEvCmd10670(QWidget* owner);

    // The sound picker, owned by the dialog and centred on it, on a copy of the
    // working sound; its OK copies the picker's sound back (the box then shows it).
    void OpenPicker() {
        TFormSelSound picker(this);
        CenterPickerOnOwner(picker, *this);
        RunPicker(picker, picker.Sound, *this, kSound);
    }

protected:
    bool LoadTarget() override {
        const TNoxSound* sound = SoundSlot(DBSystem(), Values[Kind]);
        if (!sound) return false;
        kSound.Take(*this, *sound);
        return true;
    }
};

namespace {

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0},                  // Kind
    {.Start = 100, .Kept = false}, // Volume
    {.Start = 100, .Kept = false}, // Tempo
    {.Start = 50, .Kept = false},  // Balance
};
static_assert(std::size(kValues) == ValueCount);

constexpr TEvParam kParams[] = {{0, Kind}, {1, Volume}, {2, Tempo}, {3, Balance}};

// clang-format on

constexpr TSystemAudio k10670{
    10670,
    "变更系统音效",
    "指标移动\n决定\n取消\n警告\n战斗开始\n战斗脱逃\n敌方一般攻击\n敌方受伤\n我方受伤\n闪避\n消减敌方\n使用道具",
    "音效",
    kValues,
    kParams,
    &Call<&TFormEvCmd10670::OpenPicker>};

} // namespace

TFormEvCmd10670::TFormEvCmd10670(QWidget* owner) : TFormEvCmdAppearance(owner, TSystemAudioDecl<k10670>::Decl) {}

std::unique_ptr<TFormEvCmdBase> NewEvCmd10670(QWidget* owner) { return std::make_unique<TFormEvCmd10670>(owner); }

} // namespace zev

#include "EvCmd10670.moc"
