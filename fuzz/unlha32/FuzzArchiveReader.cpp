// Feeds arbitrary bytes to the archive reader. With the low bit of the first byte
// set the rest is an archive: every header is parsed, every member path checked
// and every member decoded. Otherwise the rest is a raw compressed stream for the
// method the second byte picks. Only the archiver's own damage errors may come
// out; member paths must never leave the target.
#include "unlha32/ArchiveReader.h"
#include "unlha32/LhDecoder.h"
#include "unlha32/UnlhaResult.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace zev::unlha;

namespace {

// Output beyond this is cut off: a tiny stream may legitimately expand enormously.
constexpr uint64_t kOutputCap = uint64_t{1} << 18;

struct TCapReached {};

void CheckParts(const TArchiveMember& m) {
    for (const std::string& part : m.Parts) {
        if (part.empty() || part == "." || part == ".." || part.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    uint64_t produced = 0;
    auto sink = [&](const uint8_t*, size_t n) {
        produced += n;
        if (produced > kOutputCap) throw TCapReached{};
    };
    try {
        if (data[0] & 1) {
            for (const TArchiveMember& m : ReadMembers(data + 1, size - 1)) {
                CheckParts(m);
                try {
                    DecodeMember(data + 1, m, sink);
                } catch (const EUnlhaError&) {
                }
                produced = 0;
            }
        } else {
            static const TLhMethod methods[] = {kLh5, kLh6, kLh7};
            const uint64_t original = (uint64_t{data[0]} << 8 | data[1]) * 37;
            DecodeLh(methods[data[1] % 3], data + 2, size - 2, original, sink);
            if (produced != original) std::abort();
        }
    } catch (const EUnlhaError&) {
    } catch (const TCapReached&) {
    }
    return 0;
}
