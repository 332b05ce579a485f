#pragma once
// Error results of the wave player's sound buffers and of its ADPCM decoding, with
// the tables that name them, and the error a bad wave file raises.
#include "platform/Exceptions.h"

#include <cstdint>

namespace zev {

// Results our wave path reports, numbered as the sound-buffer interface numbers them.
constexpr uint32_t DSERR_BADFORMAT = 0x88780064;
constexpr uint32_t E_OUTOFMEMORY_CODE = 0x8007000E;
// ADPCM decoding results, numbered as the audio compression manager numbers them.
constexpr uint32_t MMSYSERR_INVALPARAM = 11;
constexpr uint32_t ACMERR_NOTPOSSIBLE = 512;

class EDirectSoundError : public Exception {
public:
    EDirectSoundError(const std::string& message, uint32_t code = 0) : Exception(message), Code(code) {}
    uint32_t Code;
};

class EAcmError : public Exception {
public:
    EAcmError(const std::string& message, uint32_t code) : Exception(message), Code(code) {}
    uint32_t Code;
};

// The name of a sound-buffer result ("DSERR_BADFORMAT"), or nullptr.
const char* DirectSoundErrorName(uint32_t code);
// The name of an ADPCM decoding result ("ACMERR_NOTPOSSIBLE"), or nullptr.
const char* AcmErrorName(uint32_t code);

// 0 passes; out of memory raises std::bad_alloc; anything else raises
// EDirectSoundError "DirectSound 错误(<name>)".
void CheckDirectSound(uint32_t code);
// 0 passes; out of memory raises std::bad_alloc; anything else raises EAcmError
// "ACM 错误(<name>)" (MMSYSERR_NOMEM among them: a decoder result, named like the rest).
void CheckAcm(uint32_t code);

} // namespace zev
