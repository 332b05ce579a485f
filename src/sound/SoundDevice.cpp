#include "sound/SoundDevice.h"

#include "sound/Mixer.h"

#include <SDL.h>

namespace zev {

TSoundDevice::TSoundDevice(TMixer& mixer) : FMixer(mixer) {
    // SDL would otherwise install its own SIGINT/SIGTERM handlers, and the editor
    // would no longer end when asked to terminate.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw ESoundDeviceError(std::string("SDL audio: ") + SDL_GetError());
    SDL_AudioSpec want{};
    want.freq = int(mixer.Rate());
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &TSoundDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No format changes allowed: SDL converts our float stereo to whatever the device takes.
    FDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (FDevice == 0) {
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw ESoundDeviceError("SDL audio: " + reason);
    }
    SDL_PauseAudioDevice(FDevice, 0);
}

TSoundDevice::~TSoundDevice() {
    SDL_CloseAudioDevice(FDevice);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

uint64_t TSoundDevice::CallbackCount() const {
    SDL_LockAudioDevice(FDevice);
    uint64_t n = FCallbacks;
    SDL_UnlockAudioDevice(FDevice);
    return n;
}

void TSoundDevice::Callback(void* self, uint8_t* stream, int len) {
    auto* dev = static_cast<TSoundDevice*>(self);
    ++dev->FCallbacks;
    dev->FMixer.Render(reinterpret_cast<float*>(stream), len / int(2 * sizeof(float)));
}

} // namespace zev
