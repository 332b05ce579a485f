#include "EvCmdRunners.h"

#include "controls/Placement.h"
#include "editor/SelMusic.h"
#include "editor/SelSound.h"

namespace zev {

namespace {

// Both lines hold the file in their text; the music line starts with its fade-in.
enum { FadeIn, Volume, Tempo, Balance, MusicValueCount };
enum { SoundVolume, SoundTempo, SoundBalance, SoundValueCount };

// 11510 keeps nothing of its own.
// clang-format off
constexpr TEvValue kMusicValues[] = {
    {.Start = 0, .Kept = false},   // FadeIn
    {.Start = 100, .Kept = false}, // Volume
    {.Start = 100, .Kept = false}, // Tempo
    {.Start = 50, .Kept = false},  // Balance
};
static_assert(std::size(kMusicValues) == MusicValueCount);
constexpr TEvParam kMusicParams[] = {{0, FadeIn}, {1, Volume}, {2, Tempo}, {3, Balance}};
constexpr TEvCmdDecl kMusic{11510, {"演奏背景音乐", 256, 185}, kMusicValues, {}, kMusicParams, kMusicParams,
                            {"FileName", "(OFF)", nullptr, false}, &PickMusic};

constexpr TEvValue kSoundValues[] = {
    {.Start = 100}, // SoundVolume
    {.Start = 100}, // SoundTempo
    {.Start = 50},  // SoundBalance
};
static_assert(std::size(kSoundValues) == SoundValueCount);
constexpr TEvParam kSoundParams[] = {{0, SoundVolume}, {1, SoundTempo}, {2, SoundBalance}};
constexpr TEvCmdDecl kSound{11550, {"演奏音效", 256, 185}, kSoundValues, {}, kSoundParams, kSoundParams,
                            {"FileName", "(OFF)"}, &PickSound};
// clang-format on

template <class TPicker>
void Prepare(TPicker& picker, TFormEvCmdDecl& dialog) {
    CenterPickerOnOwner(picker, dialog);
    picker.setWindowTitle(dialog.windowTitle());
}

} // namespace

bool PickMusic(TFormEvCmdDecl& dialog, bool fromLine) {
    TFormSelMusic picker(&dialog); // starts from the music now playing
    Prepare(picker, dialog);
    auto& v = dialog.Values;
    if (fromLine) {
        picker.Music.Name = dialog.Text;
        picker.Music.FadeIn = v[FadeIn];
        picker.Music.Volume = v[Volume];
        picker.Music.Tempo = v[Tempo];
        picker.Music.Balance = v[Balance];
    }
    if (picker.ShowModal() != mrOk) return false;
    dialog.Text = picker.Music.Name;
    v = {picker.Music.FadeIn, picker.Music.Volume, picker.Music.Tempo, picker.Music.Balance};
    return true;
}

bool PickSound(TFormEvCmdDecl& dialog, bool) {
    TFormSelSound picker(&dialog);
    Prepare(picker, dialog);
    auto& v = dialog.Values;
    picker.Sound.Name = dialog.Text;
    picker.Sound.Volume = v[SoundVolume];
    picker.Sound.Tempo = v[SoundTempo];
    picker.Sound.Balance = v[SoundBalance];
    if (picker.ShowModal() != mrOk) return false;
    dialog.Text = picker.Sound.Name;
    v = {picker.Sound.Volume, picker.Sound.Tempo, picker.Sound.Balance};
    return true;
}

class TFormEvCmd11510 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd11510(QWidget* owner) : TFormEvCmdDecl(owner, kMusic) {}
};

class TFormEvCmd11550 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd11550(QWidget* owner) : TFormEvCmdDecl(owner, kSound) {}
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd11510(QWidget* owner) { return std::make_unique<TFormEvCmd11510>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd11550(QWidget* owner) { return std::make_unique<TFormEvCmd11550>(owner); }

} // namespace zev

#include "EvCmdRunners.moc"
