// Fuzzes the pack command's list file: any bytes either parse into entries or raise
// the archiver's list error. An entry always has a name of one line, and a line in
// quotes (a folder) never becomes a name.
#include "FuzzSeeds.h"
#include "unlha32/ListFile.h"
#include "unlha32/UnlhaResult.h"

#include "editor/core/GameDiskPacker.h"

#include <cstdlib>
#include <string>

using namespace zev::unlha;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        for (const TListEntry& e : ParseListFile(text)) {
            const bool quoted = e.Name.size() >= 2 && e.Name.front() == '"' && e.Name.back() == '"';
            if (e.Name.empty() || quoted || e.Name.find('\n') != std::string::npos) std::abort();
        }
    } catch (const EUnlhaError& e) {
        if (e.Code() != UNLHA_LIST_UNREADABLE) std::abort();
    }
    return 0;
}

// The lists the game-disk packer writes: without and with the shared package, with
// Chinese folder names and blanks.
TFuzzSeeds ZevFuzzSeeds() {
    TFuzzSeeds seeds;
    const std::pair<const char*, const char*> folders[] = {
        {"/home/user/Projects/Quest", ""},
        {"/home/user/游戏 项目/勇者之旅", "/usr/share/资源包"},
    };
    for (const auto& [project, package] : folders) {
        const std::string text = zev::PackListText(project, package);
        seeds.emplace_back(text.begin(), text.end());
    }
    return seeds;
}
