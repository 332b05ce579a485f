#pragma once
// The one audio output of the sound object: an SDL2 playback device whose
// callback pulls stereo frames from a mixer. SDL_AUDIODRIVER selects the driver
// (the tests run it with the "dummy" driver, which plays into nothing).
#include "platform/Exceptions.h"

#include <cstdint>

namespace zev {

class TMixer;

// No audio device could be opened.
class ESoundDeviceError : public Exception {
public:
    using Exception::Exception;
};

class TSoundDevice {
public:
    // Opens the default device at the mixer's rate and starts it; raises
    // ESoundDeviceError with SDL's reason when that fails.
    explicit TSoundDevice(TMixer& mixer);
    ~TSoundDevice();
    TSoundDevice(const TSoundDevice&) = delete;
    TSoundDevice& operator=(const TSoundDevice&) = delete;

    // Number of times the device asked for frames.
    uint64_t CallbackCount() const;

private:
    static void Callback(void* self, uint8_t* stream, int len);

    TMixer& FMixer;
    uint32_t FDevice = 0;
    uint64_t FCallbacks = 0;
};

} // namespace zev
