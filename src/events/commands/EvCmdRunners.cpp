/*
 * Runs the music and sound commands through pickers in place of a form of controls. Each
 * declaration has an empty control list and names a picker function, which builds the picker,
 * centres it on the dialog and gives it the dialog's title. The field tables then carry values
 * between the dialog's working values and the picker's Music or Sound.
 */
#include "EvCmdRunners.h"
#include "EvCmdPickerFields.h"

#include "controls/Placement.h"
#include "editor/SelMusic.h"
#include "editor/SelSound.h"

namespace zev {

namespace {

// Both lines hold the file in their text; the music line starts with its fade-in.
enum { FadeIn, Volume, Tempo, Balance, MusicValueCount };
// These are indices into kSoundValues, so both must keep one order; the assertion below checks the
// count alone.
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
// Pairs of line parameter and working value, used for reading and writing alike. Volume is
// parameter 1 here but parameter 0 in the sound line, which has no fade-in.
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

constexpr auto kMusicFields = MusicFields(FadeIn);
constexpr auto kSoundFields = SoundFields(SoundVolume);

template <class TPicker>
void Prepare(TPicker& picker, TFormEvCmdDecl& dialog) {
    CenterPickerOnOwner(picker, dialog);
    picker.setWindowTitle(dialog.windowTitle());
}

} // namespace

bool PickMusic(TFormEvCmdDecl& dialog, bool fromLine) {
    TFormSelMusic picker(&dialog); // starts from the music now playing
    Prepare(picker, dialog);
    // Without a line the picker keeps the music it started from; Put would replace it with the
    // dialog's working values.
    if (fromLine) kMusicFields.Put(dialog, picker.Music);
    // Leaving before Take keeps the working values as they were when the picker is cancelled.
    if (picker.ShowModal() != mrOk) return false;
    kMusicFields.Take(dialog, picker.Music);
    return true;
}

// The flag is unnamed because a new command and an existing line both start from the dialog's
// working values.
bool PickSound(TFormEvCmdDecl& dialog, bool) {
    TFormSelSound picker(&dialog);
    Prepare(picker, dialog);
    return RunPicker(picker, picker.Sound, dialog, kSoundFields);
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
