#pragma once
// The MIDI player: reads a Standard MIDI File into one merged, time-ordered event
// list and plays it as looping background music on a MIDI output, from a 1 ms
// timer, with master volume, balance, tempo percent and timed fades.
//
// Timing: every timer period Tick runs the start-up stages (General MIDI System
// On at 50 ms, pitch-bend range at 100 ms, volumes at 120 ms, pans at 130 ms) and
// from 141 ms on advances the song position and sends the events that are due.
// Everything the timer thread and the caller's thread share sits behind one
// mutex; no call waits for another thread, and destroying the player stops the
// timer thread before anything else.
#include "sound/Fade.h"
#include "sound/MidiOut.h"
#include "sound/ObjList.h"
#include "sound/SoundClock.h"

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <string>

namespace zev {

class TPeriodicTimer;

class EInvalidMidiFile : public EMidiError {
public:
    EInvalidMidiFile() : EMidiError("Invalid MIDI File") {}
};

// One event of the merged list.
struct TMidiEvent {
    uint32_t Tick = 0;    // absolute time in MIDI ticks
    uint32_t Message = 0; // packed channel message; 0 for a data event
    uint32_t Tempo = 0;   // microseconds per quarter note, for a tempo meta event
    uint16_t SysExIndex = 0;
    // A data event: FF, type, data for a meta event; the status byte and its data
    // for a system-exclusive or other F0..FE event.
    TBytes Data;

    bool IsData() const { return Message == 0; }
    bool IsTempo() const { return Data.size() >= 2 && Data[0] == 0xFF && Data[1] == 0x51; }
    bool IsSysEx() const { return !Data.empty() && Data[0] == 0xF0; }
};

// The event list: at most 100000 events, kept in blocks of 10000.
class TMidiEventList {
public:
    static constexpr int BlockSize = 10000;
    static constexpr int MaxEvents = 100000;
    // Appends; the event is dropped when the list is full.
    void Add(std::unique_ptr<TMidiEvent> event);
    // nullptr outside 0..Count-1.
    TMidiEvent* Get(int index) const;
    int Count() const { return FCount; }
    void Clear();

private:
    std::array<TObjectList<TMidiEvent>, MaxEvents / BlockSize> FBlocks;
    int FCount = 0;
};

// One system-exclusive message kept ready for output.
class TMidiSysEx {
public:
    explicit TMidiSysEx(TBytes data) : FData(std::move(data)) {}
    void Prepare() { FPrepared = true; }
    void Unprepare() { FPrepared = false; }
    bool Prepared() const { return FPrepared; }
    void Send(IMidiOut& out) const { out.LongMsg(FData); }
    const TBytes& Data() const { return FData; }

private:
    TBytes FData;
    bool FPrepared = false;
};

class TMidiPlayer {
public:
    // The General MIDI System On message, system-exclusive entry 0.
    static const TBytes GmSystemOn;
    static constexpr uint32_t PeriodUs = 1000;

    // Takes the output; runs Tick every millisecond on a timer thread unless
    // runTimer is false (then the owner calls Tick).
    TMidiPlayer(std::unique_ptr<IMidiOut> out, IClock& clock, bool runTimer = true);
    ~TMidiPlayer();
    TMidiPlayer(const TMidiPlayer&) = delete;
    TMidiPlayer& operator=(const TMidiPlayer&) = delete;

    // Loads a file. Raises EInvalidMidiFile for a bad header and EFOpenError for a
    // file that cannot be read; answers false when the tracks are damaged (the
    // song is then empty and Play does nothing).
    bool LoadFromFile(const std::string& fileName);
    void Play();
    void Stop();
    void FadeIn(uint32_t ms);
    void FadeOut(uint32_t ms);
    void SetVolume(int percent);
    void SetBalance(int percent);
    void SetTempo(int percent);
    // One timer period.
    void Tick();

    // ScaledTempo of a tempo at a tempo percent: the rounded value the timing uses.
    static uint32_t ComputeScaledTempo(uint32_t tempo, uint32_t tempoPercent);

    // State, for the sound object and the tests.
    bool Playing() const;
    std::string FileName() const;
    int EventCount() const;
    TMidiEvent EventAt(int index) const;
    int SysExCount() const;
    uint16_t Division() const;
    uint32_t EndTick() const;
    uint32_t LoopTick() const;
    int LoopIndex() const;
    uint32_t CurrentTick() const;
    uint32_t Tempo() const;
    uint32_t ScaledTempo() const;
    int Volume() const;
    int Balance() const;
    int TempoPercent() const;
    int FadeLevel() const;
    // What stopped the timer thread (an exception that left Tick), or null.
    std::exception_ptr TimerError() const;

private:
    struct TTrackReader;
    void StopLocked();
    void BuildEventList(std::vector<TTrackReader>& tracks);
    std::unique_ptr<TMidiEvent> ReadEvent(TTrackReader& track);
    void ComputeTempo();
    void ApplyVolume(uint32_t now);
    void ApplyPan();
    void SendSysEx(int index, uint32_t now);
    void SetTempoInForce(uint32_t tempo);
    void SendEvent(const TMidiEvent& e);
    void Control(int channel, int controller, int value);

    mutable std::mutex FLock;
    std::unique_ptr<IMidiOut> FOut;
    IClock& FClock;
    std::string FFileName;
    uint16_t FDivision = 0;
    TMidiEventList FEvents;
    TObjectList<TMidiSysEx> FSysExList;
    bool FPlaying = false;
    uint32_t FEndTick = 0;
    uint32_t FLoopTick = 0;
    int FLoopIndex = 0;
    uint64_t FTickBudget = 0;
    uint32_t FTempo = 500000;
    uint32_t FScaledTempo = 500000;
    std::array<uint16_t, 16> FChannelVolume{};
    std::array<uint16_t, 16> FChannelPan{};
    int FEventIndex = 0;
    uint32_t FCurrentTick = 0;
    uint64_t FAccumulator = 0;
    int FBalance = 50;
    int FVolume = 100;
    int FTempoPercent = 100;
    TFade FFade;
    bool FGmOnRequested = false, FGmOnSent = false, FPitchRangeSent = false, FVolumeSent = false, FPanSent = false;
    uint32_t FLastVolumeTime = 0, FStartTime = 0;
    std::unique_ptr<TPeriodicTimer> FTimer; // last: stopped first
};

} // namespace zev
