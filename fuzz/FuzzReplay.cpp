// The main of a fuzz target without libFuzzer.
//   <program> --write-seeds <folder>     writes ZevFuzzSeeds() as seed-NNN files
//   <program> [--variants] <path>...     runs every file named or held by a folder
//                                        through LLVMFuzzerTestOneInput
// With --variants each file is also run cut short at eight points and with sixteen
// bytes damaged at places a fixed generator picks, so the replay reaches the readers'
// error paths without a fuzzer. A failed check of the target aborts the program; no
// input at all is a failure too, so an empty seed folder cannot pass.
#include "FuzzSeeds.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Run(const std::vector<uint8_t>& input) {
    // A copy of exactly the input's size, so a read past its end is seen by the sanitizer.
    std::vector<uint8_t> copy(input);
    LLVMFuzzerTestOneInput(copy.empty() ? nullptr : copy.data(), copy.size());
}

void RunVariants(const std::vector<uint8_t>& input) {
    for (int i = 1; i < 8; ++i) Run(std::vector<uint8_t>(input.begin(), input.begin() + input.size() * i / 8));
    if (input.empty()) return;
    uint32_t state = 0x9E3779B9u ^ static_cast<uint32_t>(input.size());
    for (int i = 0; i < 16; ++i) {
        state = state * 1664525u + 1013904223u;
        std::vector<uint8_t> damaged(input);
        damaged[(state >> 8) % damaged.size()] ^= static_cast<uint8_t>(1u + (state >> 24) % 255u);
        Run(damaged);
    }
}

int WriteSeeds(const fs::path& folder) {
    const TFuzzSeeds seeds = ZevFuzzSeeds();
    if (seeds.empty()) {
        std::fprintf(stderr, "the target names no seeds\n");
        return 1;
    }
    fs::create_directories(folder);
    for (size_t i = 0; i < seeds.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "seed-%03zu", i);
        std::ofstream out(folder / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(seeds[i].data()), static_cast<std::streamsize>(seeds[i].size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", (folder / name).c_str());
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--write-seeds") return WriteSeeds(args[1]);
    bool variants = false;
    std::vector<fs::path> files;
    for (const std::string& arg : args) {
        if (arg == "--variants") {
            variants = true;
        } else if (fs::is_directory(arg)) {
            for (const auto& entry : fs::directory_iterator(arg))
                if (entry.is_regular_file()) files.push_back(entry.path());
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "usage: %s --write-seeds <folder> | [--variants] <file or folder>...: no input\n",
                     argv[0]);
        return 1;
    }
    for (const fs::path& file : files) {
        const std::vector<uint8_t> input = ReadFile(file);
        Run(input);
        if (variants) RunVariants(input);
    }
    std::printf("replayed %zu input(s)%s\n", files.size(), variants ? " with their variants" : "");
    return 0;
}
