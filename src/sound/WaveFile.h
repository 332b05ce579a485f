#pragma once
// Reading RIFF wave files into PCM for the wave player: PCM (8-bit unsigned or
// 16-bit signed, mono or stereo) as it is, MS-ADPCM decoded to 16-bit PCM.
#include "platform/Exceptions.h"
#include "platform/Stream.h"
#include "sound/Mixer.h"

#include <cstdint>

namespace zev {

class EInvalidWaveFile : public Exception {
public:
    EInvalidWaveFile() : Exception("错误的 wave 文件") {}
};

constexpr uint16_t WAVE_FORMAT_PCM = 1;
constexpr uint16_t WAVE_FORMAT_ADPCM = 2;

// The PCM format of decoded sound.
struct TWaveFormat {
    uint16_t FormatTag = WAVE_FORMAT_PCM;
    uint16_t Channels = 0;
    uint32_t SamplesPerSec = 0;
    uint32_t AvgBytesPerSec = 0;
    uint16_t BlockAlign = 0;
    uint16_t BitsPerSample = 0;
};

struct TWaveSound {
    TWaveFormat Format; // always PCM: an ADPCM file's format after decoding
    TPcmDataPtr Pcm;    // the samples as 16-bit values for the mixer
};

// Decodes a whole wave file held in memory. Raises EInvalidWaveFile for a file
// that is not RIFF/WAVE, lacks its format or data chunk, has a format tag other
// than PCM or MS-ADPCM, a format chunk shorter than 16 bytes, no channels or no
// block alignment, or a chunk longer than the file; EDirectSoundError for a PCM
// layout no sound buffer takes; EAcmError when ADPCM data cannot be decoded.
TWaveSound DecodeWave(const TBytes& file);

} // namespace zev
