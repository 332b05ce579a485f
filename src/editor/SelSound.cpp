#include "editor/SelSound.h"

#include "editor/AudioSliders.h"
#include "editor/PickerGlyphs.h"
#include "sound/Sonavel.h"

namespace zev {

TFormSelSound::TFormSelSound(QWidget* owner)
    : TFormSelAudio(owner, "音效", "放播", "Sound", kSoundExtensions, {&kVolumeSlider, &kTempoSlider, &kBalanceSlider},
                    SpeakerGlyph()) {}

int32_t& TFormSelSound::Field(TAudioField field) { return AudioRefField(Sound, field); }

void TFormSelSound::ImageButton1Click() {
    if (Sound.Name == "(OFF)") {
        ImageButton2Click();
        return;
    }
    // Only a file found in the project or the package is played: a name that is
    // not found is never opened as a path of its own.
    const std::string path = LocateMaterialFile(Sound.Name, "Sound", kSoundExtensions);
    if (!path.empty()) SoundEffectPlay(path, Sound.Volume, Sound.Tempo, Sound.Balance);
}

void TFormSelSound::ImageButton2Click() { SoundEffectStopAll(); }

bool PickSound(QWidget& owner, TNoxSound& sound, const std::function<void(TFormSelSound&)>& place) {
    TFormSelSound picker(&owner);
    place(picker);
    picker.Sound.Assign(sound);
    if (picker.ShowModal() != mrOk) return false;
    sound.Assign(picker.Sound);
    return true;
}

} // namespace zev
