#pragma once
// The zlib states of the picture readers and writers: each ends (inflateEnd/deflateEnd)
// however the read or write ends, an exception included.
#include "ZEV_RT/CindralPng.h"
#include "platform/Exceptions.h"

// The input of a zlib stream is read only.
#ifndef ZLIB_CONST
#define ZLIB_CONST
#endif
#include <zlib.h>

namespace zev {

class TInflater {
public:
    TInflater() {
        if (inflateInit(&Z) != Z_OK) throw Exception(kZlibError);
    }
    ~TInflater() { inflateEnd(&Z); }
    TInflater(const TInflater&) = delete;
    TInflater& operator=(const TInflater&) = delete;
    z_stream Z{};
};

class TDeflater {
public:
    TDeflater() {
        if (deflateInit(&Z, Z_DEFAULT_COMPRESSION) != Z_OK) throw Exception(kZlibError);
    }
    ~TDeflater() { deflateEnd(&Z); }
    TDeflater(const TDeflater&) = delete;
    TDeflater& operator=(const TDeflater&) = delete;
    z_stream Z{};
};

} // namespace zev
