// Change a system music: the kind (battle .. game over), and the music with its
// fade-in, volume, tempo and balance, chosen in the music picker.
#include "EvCmdAppearance.h"
#include "EvCmdPickerFields.h"

#include "controls/Placement.h"
#include "editor/SelMusic.h"
#include "events/core/AppearanceRules.h"

#include "ZEV_RT/ND_System.h"

namespace zev {

namespace {

using namespace bind;

enum { Kind, FadeIn, Volume, Tempo, Balance, ValueCount };

constexpr auto kMusic = MusicFields(FadeIn);

} // namespace

class TFormEvCmd10660 final : public TFormEvCmdAppearance {
    Q_OBJECT
public:
    explicit TFormEvCmd10660(QWidget* owner);

    // The music picker, owned by the dialog and centred on it, on a copy of the
    // working music; its OK copies the picker's music back (the box then shows it).
    void OpenPicker() {
        TFormSelMusic picker(this);
        CenterPickerOnOwner(picker, *this);
        RunPicker(picker, picker.Music, *this, kMusic);
    }

protected:
    bool LoadTarget() override {
        const TNoxMusic* music = CommandMusicSlot(DBSystem(), Values[Kind]);
        if (!music) return false;
        kMusic.Take(*this, *music);
        return true;
    }
};

namespace {

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0},                  // Kind
    {.Start = 0, .Kept = false},   // FadeIn
    {.Start = 100, .Kept = false}, // Volume
    {.Start = 100, .Kept = false}, // Tempo
    {.Start = 50, .Kept = false},  // Balance
};
static_assert(std::size(kValues) == ValueCount);

constexpr TEvParam kParams[] = {{0, Kind}, {1, FadeIn}, {2, Volume}, {3, Tempo}, {4, Balance}};

// clang-format on

constexpr TSystemAudio k10660{10660,
                              "变更系统背景音乐",
                              "战斗\n战斗结束\n旅馆\n小型船\n大型船\n飞行船\n游戏结束",
                              "背景音乐",
                              kValues,
                              kParams,
                              &Call<&TFormEvCmd10660::OpenPicker>};

} // namespace

TFormEvCmd10660::TFormEvCmd10660(QWidget* owner) : TFormEvCmdAppearance(owner, TSystemAudioDecl<k10660>::Decl) {}

std::unique_ptr<TFormEvCmdBase> NewEvCmd10660(QWidget* owner) { return std::make_unique<TFormEvCmd10660>(owner); }

} // namespace zev

#include "EvCmd10660.moc"
