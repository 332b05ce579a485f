// Feeds arbitrary bytes to the PNG reader: every input must end in a picture or
// in one of the reader's own exceptions, never in a crash or a runaway allocation.
#include "PictureSeeds.h"
#include "ZEV_RT/CindralPng.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zev::TMemoryStream stream(data, size);
    zev::TBitmap bitmap;
    try {
        zev::ReadPng(bitmap, stream);
    } catch (const zev::Exception&) {
    }
    return 0;
}

TFuzzSeeds ZevFuzzSeeds() { return PictureSeeds(zev::WritePng); }
