// Fuzzes the installer's reading of "Setup.ini": any bytes in the file either give a
// project name that is one plain folder name and a game title, or are refused.
#include "FuzzSeeds.h"
#include "setup/SetupIni.h"

#include "platform/Cp936.h"
#include "platform/IniFile.h"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

// A private folder of this process for the file the installer reads.
const std::string& Folder() {
    static const std::string folder = [] {
        std::string pattern = "/tmp/zev_fuzz_setup_XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    return folder;
}

std::string WriteIni(const uint8_t* data, size_t size) {
    const std::string path = Folder() + "/Setup.ini";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) std::abort();
    for (size_t done = 0; done < size;) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n <= 0) std::abort();
        done += size_t(n);
    }
    ::close(fd);
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zev::setup::TSetupIni ini;
    if (zev::setup::ReadSetupIni(WriteIni(data, size), ini)) {
        if (!zev::setup::IsPlainFolderName(ini.ProjectName) || ini.GameTitle.empty()) std::abort();
        if (ini.ProjectName.find('/') != std::string::npos) std::abort();
    }
    return 0;
}

// Files as the game-disk packer writes them: a single archive and floppies, Chinese
// names.
TFuzzSeeds ZevFuzzSeeds() {
    TFuzzSeeds seeds;
    const struct {
        const char* Project;
        const char* Title;
        int Disks;
    } rows[] = {{"Quest", "The Quest", 0}, {"勇者之旅", "勇者之旅 第一章", 3}};
    for (const auto& row : rows) {
        const std::string path = Folder() + "/Seed.ini";
        ::unlink(path.c_str());
        zev::TIniFile ini(path);
        ini.WriteString("Setup", "ProjectName", zev::Utf8ToCp936(row.Project));
        ini.WriteString("Setup", "GameTitle", zev::Utf8ToCp936(row.Title));
        ini.WriteInteger("Setup", "DiskNumber", row.Disks);
        std::ifstream in(path, std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return seeds;
}
