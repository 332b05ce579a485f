#include "sound/DirectSound.h"

#include <iterator>
#include <new>

namespace zev {

const char* const UnspecifiedErrorText = "未指定的错误";

namespace {

struct TErrorName {
    uint32_t Code;
    const char* Name;
};

const TErrorName DirectSoundNames[] = {
    {0x8878000A, "DSERR_ALLOCATED"},        {0x8878001E, "DSERR_CONTROLUNAVAIL"},
    {0x80070057, "DSERR_INVALIDPARAM"},     {0x88780032, "DSERR_INVALIDCALL"},
    {0x80004005, "DSERR_GENERIC"},          {0x88780046, "DSERR_PRIOLEVELNEEDED"},
    {0x8007000E, "DSERR_OUTOFMEMORY"},      {0x88780064, "DSERR_BADFORMAT"},
    {0x80004001, "DSERR_UNSUPPORTED"},      {0x88780078, "DSERR_NODRIVER"},
    {0x88780082, "DSERR_ALREADYINITIALIZED"}, {0x80040110, "DSERR_NOAGGREGATION"},
    {0x88780096, "DSERR_BUFFERLOST"},       {0x887800A0, "DSERR_OTHERAPPHASPRIO"},
    {0x887800AA, "DSERR_UNINITIALIZED"},
};

const char* const MmSysErrNames[] = {
    "MMSYSERR_ERROR",      "MMSYSERR_BADDEVICEID", "MMSYSERR_NOTENABLED",  "MMSYSERR_ALLOCATED",
    "MMSYSERR_INVALHANDLE", "MMSYSERR_NODRIVER",   "MMSYSERR_NOMEM",       "MMSYSERR_NOTSUPPORTED",
    "MMSYSERR_BADERRNUM",  "MMSYSERR_INVALFLAG",   "MMSYSERR_INVALPARAM",  "MMSYSERR_HANDLEBUSY",
    "MMSYSERR_INVALIDALIAS", "MMSYSERR_BADDB",     "MMSYSERR_KEYNOTFOUND", "MMSYSERR_READERROR",
    "MMSYSERR_WRITEERROR", "MMSYSERR_DELETEERROR", "MMSYSERR_VALNOTFOUND", "MMSYSERR_NODRIVERCB",
};

const char* const AcmErrNames[] = {"ACMERR_NOTPOSSIBLE", "ACMERR_BUSY", "ACMERR_UNPREPARED", "ACMERR_CANCELED"};

std::string Described(const char* prefix, const char* name) {
    return std::string(prefix) + "(" + (name ? name : UnspecifiedErrorText) + ")";
}

} // namespace

const char* DirectSoundErrorName(uint32_t code) {
    for (const TErrorName& e : DirectSoundNames)
        if (e.Code == code) return e.Name;
    return nullptr;
}

const char* AcmErrorName(uint32_t code) {
    if (code >= 1 && code <= std::size(MmSysErrNames)) return MmSysErrNames[code - 1];
    if (code >= ACMERR_NOTPOSSIBLE && code < ACMERR_NOTPOSSIBLE + std::size(AcmErrNames))
        return AcmErrNames[code - ACMERR_NOTPOSSIBLE];
    return nullptr;
}

void CheckDirectSound(uint32_t code) {
    if (code == 0) return;
    if (code == E_OUTOFMEMORY_CODE) throw std::bad_alloc();
    throw EDirectSoundError(Described("DirectSound 错误", DirectSoundErrorName(code)), code);
}

void CheckAcm(uint32_t code) {
    if (code == 0) return;
    if (code == E_OUTOFMEMORY_CODE) throw std::bad_alloc();
    throw EAcmError(Described("ACM 错误", AcmErrorName(code)), code);
}

} // namespace zev
