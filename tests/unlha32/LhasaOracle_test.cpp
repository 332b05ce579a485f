// Archives we write are checked by an independent LZH reader: Debian's lhasa
// (`lha`) must list, test and extract them to identical content. Skipped, with a
// message, when lha is not installed.
#include "UnlhaTestSupport.h"

#include "unlha32/Unlha.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;
using namespace zevtest;

namespace {

bool HaveLha() { return std::system("command -v lha >/dev/null 2>&1") == 0; }

int Shell(const std::string& cmd) { return std::system((cmd + " >/dev/null 2>&1").c_str()); }

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

} // namespace

TEST(LhasaOracle, AcceptsAndExtractsWhatWeWrite) {
    if (!HaveLha()) GTEST_SKIP() << "lha (Debian package lhasa) is not installed; oracle check skipped";
    TTempFolder t;
    const fs::path src = t / "src";
    const Bytes head = RandomBytes(300, 11);
    const std::vector<std::pair<std::string, Bytes>> files = {
        {"empty.bin", {}},
        {"one.bin", {0x7F}},
        {"zeros.bin", Bytes(100000, 0)},
        {"random.bin", RandomBytes(40000, 12)},
        {"Text/story.txt", TextBytes(150000)},
        {"Text/runs.txt", Concat({Bytes(1000, 'a'), Bytes(300, 'b'), Bytes(777, 'c')})},
        {"far.bin", Concat({head, RandomBytes(8191 - 300, 13), head})},
        {"window.bin", RandomBytes(8193, 14)},
        {"mixed/blocks.bin", Concat({TextBytes(70000), RandomBytes(9000, 15), TextBytes(120000)})},
        // 26 + 5 + 3 + 217 + 5 = 256: the header is padded to 257 bytes.
        {std::string(217, 'p'), TextBytes(500)},
    };
    for (const auto& [name, data] : files) WriteFile(src / name, data);
    fs::create_directories(src / "EmptyFolder");
    WriteText(t / "list.lst", "\"" + src.string() + "/\"\r\n*\r\n");

    const fs::path archive = t / "oracle.lzh";
    std::string message;
    ASSERT_EQ(zev::unlha::RunUnlha("a -+ -r2 -d \"" + archive.string() + "\" @" + (t / "list.lst").string(), message),
              0)
        << message;

    EXPECT_EQ(Shell("lha l '" + archive.string() + "'"), 0);
    EXPECT_EQ(Shell("lha t '" + archive.string() + "'"), 0);
    const fs::path out = t / "out";
    fs::create_directories(out);
    ASSERT_EQ(Shell("cd '" + out.string() + "' && lha xf '" + archive.string() + "'"), 0);
    for (const auto& [name, data] : files) EXPECT_EQ(ReadFile(out / name), data) << name;
    EXPECT_TRUE(fs::is_directory(out / "EmptyFolder"));

    // A damaged copy is reported by the oracle too (the CRC check is real).
    Bytes bytes = ReadFile(archive);
    bytes[bytes.size() - 200] ^= 0x10;
    WriteFile(t / "damaged.lzh", bytes);
    EXPECT_NE(Shell("lha t '" + (t / "damaged.lzh").string() + "'"), 0);
}
