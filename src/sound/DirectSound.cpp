/*
 * Names the results of sound buffers and ADPCM decoding and raises the failing ones as exceptions.
 * Each of the two has its own table and exception type, so a code must go to the check that
 * matches its source: 11 has a name for CheckAcm but none for CheckDirectSound.
 */
#include "sound/DirectSound.h"

#include "sound/ErrorNames.h"

#include <new>

namespace zev {

namespace {

// clang-format off
const TErrorName kDirectSoundNames[] = {
    {0x8878000A, "DSERR_ALLOCATED"},        {0x8878001E, "DSERR_CONTROLUNAVAIL"},
    {0x80070057, "DSERR_INVALIDPARAM"},     {0x88780032, "DSERR_INVALIDCALL"},
    {0x80004005, "DSERR_GENERIC"},          {0x88780046, "DSERR_PRIOLEVELNEEDED"},
    {0x8007000E, "DSERR_OUTOFMEMORY"},      {0x88780064, "DSERR_BADFORMAT"},
    {0x80004001, "DSERR_UNSUPPORTED"},      {0x88780078, "DSERR_NODRIVER"},
    {0x88780082, "DSERR_ALREADYINITIALIZED"}, {0x80040110, "DSERR_NOAGGREGATION"},
    {0x88780096, "DSERR_BUFFERLOST"},       {0x887800A0, "DSERR_OTHERAPPHASPRIO"},
    {0x887800AA, "DSERR_UNINITIALIZED"},
};
// clang-format on

// The multimedia system's results (1 to 20) and the audio compression manager's own (512 on).
// clang-format off
const TErrorName kAcmNames[] = {
    {1, "MMSYSERR_ERROR"},          {2, "MMSYSERR_BADDEVICEID"},  {3, "MMSYSERR_NOTENABLED"},
    {4, "MMSYSERR_ALLOCATED"},      {5, "MMSYSERR_INVALHANDLE"},  {6, "MMSYSERR_NODRIVER"},
    {7, "MMSYSERR_NOMEM"},          {8, "MMSYSERR_NOTSUPPORTED"}, {9, "MMSYSERR_BADERRNUM"},
    {10, "MMSYSERR_INVALFLAG"},     {11, "MMSYSERR_INVALPARAM"},  {12, "MMSYSERR_HANDLEBUSY"},
    {13, "MMSYSERR_INVALIDALIAS"},  {14, "MMSYSERR_BADDB"},       {15, "MMSYSERR_KEYNOTFOUND"},
    {16, "MMSYSERR_READERROR"},     {17, "MMSYSERR_WRITEERROR"},  {18, "MMSYSERR_DELETEERROR"},
    {19, "MMSYSERR_VALNOTFOUND"},   {20, "MMSYSERR_NODRIVERCB"},
    {512, "ACMERR_NOTPOSSIBLE"},    {513, "ACMERR_BUSY"},         {514, "ACMERR_UNPREPARED"},
    {515, "ACMERR_CANCELED"},
};
// clang-format on

} // namespace

// The lookup also names 0x8007000E, although CheckDirectSound raises std::bad_alloc for that code
// before it asks for a name.
const char* DirectSoundErrorName(uint32_t code) { return FindErrorName(kDirectSoundNames, code); }

const char* AcmErrorName(uint32_t code) { return FindErrorName(kAcmNames, code); }

void CheckDirectSound(uint32_t code) {
    // Only 0 passes: 1 would raise an error with the unspecified text, as the table has no such
    // code.
    if (code == 0) return;
    if (code == E_OUTOFMEMORY_CODE) throw std::bad_alloc();
    throw EDirectSoundError(ErrorText("DirectSound 错误", DirectSoundErrorName(code)), code);
}

void CheckAcm(uint32_t code) {
    if (code == 0) return;
    // This is the 32-bit system code, not the 7 of kAcmNames: 7 goes on to the throw below as "ACM
    // 错误(MMSYSERR_NOMEM)".
    if (code == E_OUTOFMEMORY_CODE) throw std::bad_alloc();
    throw EAcmError(ErrorText("ACM 错误", AcmErrorName(code)), code);
}

} // namespace zev
