// Feeds arbitrary bytes to the archive reader. With the low bit of the first byte
// set the rest is an archive: every header is parsed, every member path checked
// and every member decoded. Otherwise the rest is a raw compressed stream for the
// method the second byte picks. Only the archiver's own damage errors may come
// out; member paths must never leave the target.
#include "FuzzSeeds.h"
#include "unlha32/ArchiveReader.h"
#include "unlha32/LhDecoder.h"
#include "unlha32/LhEncoder.h"
#include "unlha32/Packer.h"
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
    for (const std::string& part : m.Components) {
        if (part.empty() || part == "." || part == ".." ||
            part.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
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

// An archive of a folder, a compressed and a stored file (first byte odd), and a raw
// -lh5- stream of 111 bytes (first bytes 0 and 3: 3 picks -lh5-, (0 << 8 | 3) * 37 = 111).
TFuzzSeeds ZevFuzzSeeds() {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "line " + std::to_string(i % 7) + " of a map file\n";
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());

    std::vector<uint8_t> archive{1};
    const TPackedMember members[] = {
        PackMember("", "Map", nullptr, 0, 040755, 1000000, true),
        PackMember("Map", "Map0001.nmu", bytes, text.size(), 0100644, 1000000, false),
        PackMember("Map", "ab", bytes, 2, 0100644, 1000000, false),
    };
    for (const TPackedMember& m : members) {
        archive.insert(archive.end(), m.Header.begin(), m.Header.end());
        archive.insert(archive.end(), m.Data.begin(), m.Data.end());
    }
    archive.push_back(0);

    std::vector<uint8_t> raw{0, 3};
    std::vector<uint8_t> encoded;
    EncodeLh5(bytes, 111, encoded, SIZE_MAX);
    raw.insert(raw.end(), encoded.begin(), encoded.end());
    return {archive, raw};
}
