#pragma once
// The sound object: one music channel played by whichever player suits the file
// (MIDI, wave or MP3) and 16 sound-effect slots played by the wave player, all on
// one audio engine. Every operation catches every exception and answers false.
#include "sound/AudioEngine.h"
#include "sound/MP3Player.h"
#include "sound/MidiPlay.h"
#include "sound/WavePlayer.h"

#include <memory>
#include <string>

namespace zev {

class TAudioSonavel {
public:
    static constexpr int SlotCount = 16;

    // Creates the MP3 player (a failure leaves it absent). Without an engine the
    // object makes its own, with the default device, clock and synthesizer.
    explicit TAudioSonavel(std::unique_ptr<TAudioEngine> engine = {});
    ~TAudioSonavel();
    TAudioSonavel(const TAudioSonavel&) = delete;
    TAudioSonavel& operator=(const TAudioSonavel&) = delete;

    bool OpenMidiDevice();
    bool OpenWaveDevice();
    bool CloseMidiDevice();
    bool CloseWaveDevice();
    bool PlayMusic(const std::string& fileName);
    bool StopMusic();
    bool FadeInMusic(int ms);
    bool FadeOutMusic(int ms);
    bool SetMusicVolume(int percent);
    bool SetMusicTempo(int percent);
    bool SetMusicBalance(int percent);
    // The slot that holds exactly this path, or -1.
    int FindSlot(const std::string& path) const;
    // The first slot not playing, else the one after the last chosen; -1 without the wave player.
    int FreeSlot();
    bool PlaySound(const std::string& fileName, int volume, int tempo, int balance);
    bool StopAllSounds();

    TMidiPlayer* Midi() { return FMidi.get(); }
    TWavePlayer* Wave() { return FWave.get(); }
    TMP3Player* Mp3() { return FMp3.get(); }
    int LastSlot() const { return FLastSlot; }
    TAudioEngine& Engine() { return *FEngine; }

private:
    template <class F>
    bool Guarded(F f);
    template <class F>
    bool FanOut(F f);

    std::unique_ptr<TAudioEngine> FEngine; // first: outlives the players
    std::unique_ptr<TMidiPlayer> FMidi;
    std::unique_ptr<TWavePlayer> FWave;
    std::unique_ptr<TMP3Player> FMp3;
    int FLastSlot = 0;
};

} // namespace zev
