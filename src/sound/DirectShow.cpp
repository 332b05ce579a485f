/*
 * Turns a failing media-graph result into an exception, with its name found in a table that leaves
 * out the "VFW_E_" prefix.
 */
#include "sound/DirectShow.h"

#include "sound/DirectSound.h"
#include "sound/ErrorNames.h"

#include <new>

namespace zev {

namespace {

// clang-format off
const TErrorName kDirectShowNames[] = {
    {0x80040200, "INVALIDMEDIATYPE"},      {0x80040201, "INVALIDSUBTYPE"},
    {0x80040202, "NEED_OWNER"},            {0x80040203, "ENUM_OUT_OF_SYNC"},
    {0x80040204, "ALREADY_CONNECTED"},     {0x80040205, "FILTER_ACTIVE"},
    {0x80040206, "NO_TYPES"},              {0x80040207, "NO_ACCEPTABLE_TYPES"},
    {0x80040208, "INVALID_DIRECTION"},     {0x80040209, "NOT_CONNECTED"},
    {0x8004020A, "NO_ALLOCATOR"},          {0x8004020B, "RUNTIME_ERROR"},
    {0x8004020C, "BUFFER_NOTSET"},         {0x8004020D, "BUFFER_OVERFLOW"},
    {0x8004020E, "BADALIGN"},              {0x8004020F, "ALREADY_COMMITTED"},
    {0x80040210, "BUFFERS_OUTSTANDING"},   {0x80040211, "NOT_COMMITTED"},
    {0x80040212, "SIZENOTSET"},            {0x80040213, "NO_CLOCK"},
    {0x80040214, "NO_SINK"},               {0x80040215, "NO_INTERFACE"},
    {0x80040216, "NOT_FOUND"},             {0x80040217, "CANNOT_CONNECT"},
    {0x80040218, "CANNOT_RENDER"},         {0x80040219, "CHANGING_FORMAT"},
    {0x8004022E, "TIMEOUT"},               {0x8004022F, "INVALID_FILE_FORMAT"},
    {0x80040240, "UNKNOWN_FILE_TYPE"},     {0x80040241, "CANNOT_LOAD_SOURCE_FILTER"},
    {0x80040243, "FILE_TOO_SHORT"},        {0x80040244, "INVALID_FILE_VERSION"},
    {0x80040255, "NO_DECOMPRESSOR"},       {0x80040256, "NO_AUDIO_HARDWARE"},
    {0x8004025C, "UNSUPPORTED_AUDIO"},     {0x80040265, "UNSUPPORTED_STREAM"},
    {0x800403F2, "BAD_KEY"},
};
// clang-format on

} // namespace

const char* DirectShowErrorName(uint32_t code) { return FindErrorName(kDirectShowNames, code); }

void CheckDirectShow(uint32_t code) {
    // Failure is the top bit, so nonzero results such as 1 pass too, unlike in CheckDirectSound
    // and CheckAcm.
    if (code < 0x80000000u) return;
    // Tested before the lookup, because the table has no entry for this code and it would end up
    // as an unspecified error.
    if (code == E_OUTOFMEMORY_CODE) throw std::bad_alloc();
    const char* name = DirectShowErrorName(code);
    // The prefix is put back here: 0x80040265 gives "DirectShow 错误(VFW_E_UNSUPPORTED_STREAM)". A
    // code not in the table, such as 0x80004005, must reach ErrorText as nullptr, since an empty
    // string would print empty brackets.
    const std::string full = name ? std::string("VFW_E_") + name : std::string();
    throw EDirectShowError(ErrorText("DirectShow 错误", name ? full.c_str() : nullptr), code);
}

} // namespace zev
