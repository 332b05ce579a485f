#pragma once
// Error results of the MP3 player's decoding, named as the media-graph interface
// names them ("VFW_E_..."), and the exception that carries them.
#include "platform/Exceptions.h"

#include <cstdint>

namespace zev {

constexpr uint32_t VFW_E_NOT_FOUND = 0x80040216;
constexpr uint32_t VFW_E_UNSUPPORTED_STREAM = 0x80040265;

class EDirectShowError : public Exception {
public:
    EDirectShowError(const std::string& message, uint32_t code) : Exception(message), Code(code) {}
    uint32_t Code;
};

// The name after "VFW_E_" of a media-graph result ("UNSUPPORTED_STREAM"), or nullptr.
const char* DirectShowErrorName(uint32_t code);

// Results below 0x80000000 pass; out of memory raises std::bad_alloc; other
// failures raise EDirectShowError "DirectShow 错误(VFW_E_<name>)", or with the
// system's unspecified-error text for a result without a name.
void CheckDirectShow(uint32_t code);

} // namespace zev
