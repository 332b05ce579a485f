#pragma once
// Decoder of the -lh5-/-lh6-/-lh7- bitstream. The output is produced in chunks and
// handed to a sink, so memory stays bounded whatever size a header claims.
#include "unlha32/LhFormat.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace zev::unlha {

using TByteSink = std::function<void(const uint8_t* data, size_t size)>;

// Decodes exactly originalSize bytes from the compressed range. Raises EUnlhaError
// (UNLHA_DAMAGED) for a malformed stream, a reference before the start of the
// output, or data that ends before originalSize bytes were produced.
void DecodeLh(const TLhMethod& method, const uint8_t* data, size_t size, uint64_t originalSize, const TByteSink& sink);

} // namespace zev::unlha
