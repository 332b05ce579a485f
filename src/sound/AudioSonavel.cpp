/*
 * Routes a music file to the MIDI, wave or MP3 player and a sound effect to one of the wave
 * player's slots. The MIDI and wave players exist only between their Open and Close calls, while
 * the MP3 player is made with the object; playing a file whose player is absent answers false.
 * Music settings go through FanOut to whichever players exist, not just the one playing. Sound
 * effects are found again by full path, and FLastSlot carries the choice of slot from one call to
 * the next.
 */
#include "sound/AudioSonavel.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace zev {

namespace {

// FindSlot compares paths as text, so different spellings must become one: "a/../b.wav" and
// "b.wav" give the same result. Links are not resolved, and on error the name is used as given.
std::string FullPath(const std::string& fileName) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(fileName, ec);
    return ec ? fileName : p.lexically_normal().string();
}

std::string LowerExtension(const std::string& fileName) {
    std::string ext = std::filesystem::path(fileName).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext;
}

} // namespace

// False comes from f itself or from an exception, and callers cannot tell which; what f changed
// before throwing stays changed.
template <class F>
bool TAudioSonavel::Guarded(F f) {
    try {
        return f();
    } catch (...) {
        return false;
    }
}

// Hands a music setting to each present player: MP3, wave music, MIDI.
template <class F>
bool TAudioSonavel::FanOut(F f) {
    return Guarded([&] {
        // An absent player goes in as nullptr, so each callback tests its pointers; with no player
        // at all the answer is still true.
        f(FMp3.get(), FWave ? &FWave->Music() : nullptr, FMidi.get());
        return true;
    });
}

TAudioSonavel::TAudioSonavel(std::unique_ptr<TAudioEngine> engine)
    : FEngine(engine ? std::move(engine) : std::make_unique<TAudioEngine>()) {
    try {
        FMp3 = std::make_unique<TMP3Player>(*FEngine);
    } catch (...) {
        FMp3.reset();
    }
}

TAudioSonavel::~TAudioSonavel() {
    FMp3.reset();
    CloseMidiDevice();
    CloseWaveDevice();
}

bool TAudioSonavel::OpenMidiDevice() {
    return Guarded([&] {
        if (!FMidi) {
            // The device comes before the player: if it cannot be opened, FMidi stays empty and a
            // later call tries again.
            FEngine->RequireDevice();
            FMidi = std::make_unique<TMidiPlayer>(FEngine->OpenMidiOut(), FEngine->Clock(), FEngine->RunTimers());
        }
        return true;
    });
}

bool TAudioSonavel::OpenWaveDevice() {
    return Guarded([&] {
        if (!FWave) {
            FWave = std::make_unique<TWavePlayer>(*FEngine);
            FWave->SetSlotCount(SlotCount);
        }
        return true;
    });
}

bool TAudioSonavel::CloseMidiDevice() {
    FMidi.reset();
    return true;
}

bool TAudioSonavel::CloseWaveDevice() {
    FWave.reset();
    return true;
}

bool TAudioSonavel::PlayMusic(const std::string& fileName) {
    return Guarded([&] {
        // The old music stops before the new file is examined, so a missing or unsuitable file
        // leaves the music stopped.
        StopMusic();
        const std::string path = FullPath(fileName);
        char sig[4];
        std::ifstream in(path, std::ios::binary);
        if (!in.read(sig, 4)) return false;
        in.close();
        if (std::memcmp(sig, "MThd", 4) == 0 && FMidi) {
            // A song whose tracks are damaged loads empty: report it as not played.
            if (!FMidi->LoadFromFile(path)) return false;
            FMidi->Play();
            return true;
        }
        // The content decides before the extension: a RIFF file named .mp3 goes to the wave player
        // when that is open, and to the MP3 player otherwise.
        if (std::memcmp(sig, "RIFF", 4) == 0 && FWave) {
            FWave->Music().LoadFromFile(path);
            FWave->Music().Play(100, 100, 50, true);
            return true;
        }
        if (LowerExtension(fileName) == ".mp3" && FMp3) {
            FMp3->PlayFile(path);
            return true;
        }
        return false;
    });
}

bool TAudioSonavel::StopMusic() {
    return Guarded([&] {
        if (FMp3) FMp3->Stop();
        if (FWave) FWave->Music().Stop();
        if (FMidi) FMidi->Stop();
        return true;
    });
}

bool TAudioSonavel::FadeInMusic(int ms) {
    // A negative time becomes 0 first; cast directly, -5 would be 4294967291 ms.
    const uint32_t t = uint32_t(std::max(ms, 0));
    return FanOut([t](TMP3Player* m, TWaveBuffer* w, TMidiPlayer* midi) {
        if (m) m->FadeIn(t);
        if (w) w->FadeIn(t);
        if (midi) midi->FadeIn(t);
    });
}

bool TAudioSonavel::FadeOutMusic(int ms) {
    const uint32_t t = uint32_t(std::max(ms, 0));
    return FanOut([t](TMP3Player* m, TWaveBuffer* w, TMidiPlayer* midi) {
        if (m) m->FadeOut(t);
        if (w) w->FadeOut(t);
        if (midi) midi->FadeOut(t);
    });
}

bool TAudioSonavel::SetMusicVolume(int p) {
    return FanOut([p](TMP3Player* m, TWaveBuffer* w, TMidiPlayer* midi) {
        if (m) m->SetVolume(p);
        if (w) w->SetVolume(-1, p);
        if (midi) midi->SetVolume(p);
    });
}

bool TAudioSonavel::SetMusicTempo(int p) {
    return FanOut([p](TMP3Player* m, TWaveBuffer* w, TMidiPlayer* midi) {
        if (m) m->SetTempo(p);
        if (w) w->SetTempo(-1, p);
        if (midi) midi->SetTempo(p);
    });
}

bool TAudioSonavel::SetMusicBalance(int p) {
    return FanOut([p](TMP3Player* m, TWaveBuffer* w, TMidiPlayer* midi) {
        if (m) m->SetBalance(p);
        if (w) w->SetBalance(-1, p);
        if (midi) midi->SetBalance(p);
    });
}

int TAudioSonavel::FindSlot(const std::string& path) const {
    if (!FWave) return -1;
    for (int i = 0; i < SlotCount; ++i)
        if (FWave->GetSlot(i).FileName() == path) return i;
    return -1;
}

int TAudioSonavel::FreeSlot() {
    if (!FWave) return -1;
    for (int i = 0; i < SlotCount; ++i)
        if (!FWave->GetSlot(i).IsPlaying()) return FLastSlot = i;
    // All slots are busy, so the one after FLastSlot is taken over, wrapping at the end: 3 gives
    // 4, 15 gives 0.
    FLastSlot = (FLastSlot + 1) % SlotCount;
    return FLastSlot;
}

bool TAudioSonavel::PlaySound(const std::string& fileName, int volume, int tempo, int balance) {
    return Guarded([&] {
        const std::string path = FullPath(fileName);
        int slot = FindSlot(path);
        // A path already in a slot plays there without being loaded again, even if that slot is
        // still playing. Without the wave player both searches give -1, so FWave is not
        // dereferenced.
        if (slot < 0) {
            slot = FreeSlot();
            if (slot < 0) return false;
            FWave->GetSlot(slot).LoadFromFile(path);
        }
        FWave->GetSlot(slot).Play(volume, tempo, balance, false);
        return true;
    });
}

bool TAudioSonavel::StopAllSounds() {
    return Guarded([&] {
        if (FWave)
            for (int i = 0; i < SlotCount; ++i) FWave->GetSlot(i).Stop();
        return true;
    });
}

} // namespace zev
