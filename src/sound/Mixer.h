#pragma once
// Our mixer in place of the system's sound buffers: voices that each play a block
// of 16-bit PCM with a volume and a pan in hundredths of a decibel and a playback
// rate, plus sources that add their own output (the MIDI synthesizer), mixed into
// stereo float frames. The audio device pulls frames from it; tests call Render.
// Every voice operation and Render take the mixer's one lock.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace zev {

// Decoded sound: interleaved signed 16-bit samples.
struct TPcmData {
    std::vector<int16_t> Samples;
    int Channels = 1;
    uint32_t Rate = 44100;
    size_t Frames() const { return Channels > 0 ? Samples.size() / size_t(Channels) : 0; }
};
using TPcmDataPtr = std::shared_ptr<const TPcmData>;

// Something that adds its own output to the mix (called with the mixer locked).
class IMixerSource {
public:
    virtual ~IMixerSource() = default;
    // Adds frames stereo frames (left, right interleaved) into out.
    virtual void MixInto(float* out, int frames) = 0;
};

class TMixerVoice;

class TMixer {
public:
    static constexpr uint32_t DefaultRate = 44100;
    explicit TMixer(uint32_t rate = DefaultRate);
    ~TMixer();
    TMixer(const TMixer&) = delete;
    TMixer& operator=(const TMixer&) = delete;

    uint32_t Rate() const { return FRate; }
    // Fills frames stereo float frames (interleaved) with the mix of every playing
    // voice and every source.
    void Render(float* out, int frames);
    void AddSource(IMixerSource* source);
    void RemoveSource(IMixerSource* source);
    // Frames rendered so far (the device test watches it grow).
    uint64_t FramesRendered() const { return FFramesRendered.load(); }

private:
    friend class TMixerVoice;
    uint32_t FRate;
    std::mutex FLock;
    std::vector<TMixerVoice*> FVoices;
    std::vector<IMixerSource*> FSources;
    std::atomic<uint64_t> FFramesRendered{0};
};

// Gain factor of a level in hundredths of a decibel (-10000 is silence).
double HundredthsDbToGain(int32_t level);

// One sound buffer of the mixer. Several voices may share one TPcmData.
class TMixerVoice {
public:
    explicit TMixerVoice(TMixer& mixer, TPcmDataPtr data = {});
    ~TMixerVoice();
    TMixerVoice(const TMixerVoice&) = delete;
    TMixerVoice& operator=(const TMixerVoice&) = delete;

    // Stops the voice and gives it other sound (the position returns to 0).
    void SetData(TPcmDataPtr data);
    TPcmDataPtr Data() const;
    // Starts from the current position; a looping voice wraps to 0 at the end,
    // the others stop there.
    void Play(bool loop);
    void Stop();
    bool IsPlaying() const;
    bool IsLooping() const;
    void SetPosition(size_t frame);
    size_t Position() const;
    // Volume in hundredths of a decibel, -10000 (silent) .. 0 (unchanged).
    void SetVolume(int32_t level);
    int32_t Volume() const;
    // Pan in hundredths of a decibel: positive attenuates the left channel, negative the right.
    void SetPan(int32_t pan);
    int32_t Pan() const;
    // Playback frequency in hertz (the data's own rate plays at normal speed).
    void SetFrequency(uint32_t hz);
    // Playback speed relative to the data's own rate (1.0 normal).
    void SetRate(double rate);
    double Rate() const;

private:
    friend class TMixer;
    void UpdateGains();
    void MixLocked(float* out, int frames);

    TMixer& FMixer;
    TPcmDataPtr FData;
    bool FPlaying = false;
    bool FLoop = false;
    uint64_t FPos = 0; // frames, 32.32 fixed point
    int32_t FVolume = 0;
    int32_t FPan = 0;
    double FRate = 1.0;
    float FGainLeft = 1.0f;
    float FGainRight = 1.0f;
};

} // namespace zev
