#pragma once
// Turns an MP3 file into PCM for the MP3 player. The player takes the decoder as
// an interface so that its looping and fading can be tested on any sound.
#include "sound/Mixer.h"

#include <string>

namespace zev {

class IMp3Decoder {
public:
    virtual ~IMp3Decoder() = default;
    // The whole song as PCM; raises EDirectShowError when the file is missing or
    // holds no MP3 audio.
    virtual TPcmDataPtr DecodeFile(const std::string& path) = 0;
};

// The decoder of the sound object: libmpg123, 16-bit output at the file's rate.
class TMpg123Decoder : public IMp3Decoder {
public:
    TPcmDataPtr DecodeFile(const std::string& path) override;
};

} // namespace zev
