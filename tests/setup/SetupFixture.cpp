#include "setup/SetupFixture.h"

#include "platform/Cp936.h"
#include "platform/IniFile.h"
#include "setup/InstallRun.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace zevtest;

namespace setuptest {

std::vector<std::string> gCommands;
Bytes gArchiveAtCall;

namespace {

// Text that does not compress, so a large part of the archive is this file's data.
std::string Noise(size_t size) {
    std::string text(size, ' ');
    // The fixed seed gives the same bytes on each run.
    uint32_t x = 12345;
    for (char& c : text) {
        x = x * 1103515245 + 12345;
        // Takes the top byte, since the low bits of such a generator repeat after short periods.
        c = char(x >> 24);
    }
    return text;
}

} // namespace

const std::vector<std::pair<std::string, std::string>> kGameFiles = {
    {"ZEV_RT.exe", "game program"},
    {"Data/Map0001.lmu", Noise(6000)},
    {"Music/旋律.mid", "melody"},
};

zev::TUnlhaEntry RealUnlha() {
    // Static, so the library stays loaded and the returned pointer remains valid after the call.
    static zev::TDynLibrary library;
    if (!library.IsLoaded()) library.Open(ZEV_UNLHA32_DLL);
    return reinterpret_cast<zev::TUnlhaEntry>(library.Symbol("Unlha"));
}

int SpyUnlha(void* wnd, const char* cmd, char* out, unsigned long size) {
    gCommands.push_back(cmd);
    std::error_code ec;
    // Copied before forwarding, so the bytes are those the command starts from. With the
    // error_code, a missing work folder gives an empty loop and leaves the former copy in place.
    for (const auto& entry : fs::directory_iterator(zev::setup::WorkFolder(), ec))
        if (entry.path().extension() == ".lzh") gArchiveAtCall = ReadFile(entry.path());
    return RealUnlha()(wnd, cmd, out, size);
}

TDisk::TDisk(const std::string& project, const std::string& title, int volumes)
    : FVolumes(volumes), FProgramFolder(FFolder.Dir()) {
    for (const auto& [name, text] : kGameFiles) {
        fs::create_directories((FSource / name).parent_path());
        WriteText(FSource / name, text);
    }
    const fs::path list = FSource / "Response.lst";
    WriteText(list, zev::Utf8ToCp936("\"" + FSource.Dir() + "\"\r\nZEV_RT.exe\r\nData\r\nMusic\r\n"));
    const std::string archive = FFolder.Dir() + project + ".lzh";
    const std::string command = "a -+ -r2 -d \"" + archive + "\" @" + list.string();
    EXPECT_EQ(RealUnlha()(nullptr, command.c_str(), nullptr, 0), 0);
    FArchive = ReadFile(archive);
    if (volumes > 0) {
        // Rounds up so that no remainder spills into an extra volume: 100 bytes in 3 volumes give
        // size 34, cut as 34, 34 and 32.
        const int size = int(FArchive.size() / volumes) + 1;
        EXPECT_EQ(zev::SplitFile(archive, FFolder.Dir(), size, size), volumes);
        fs::remove(archive);
    }
    fs::copy_file(ZEV_UNLHA32_DLL, FFolder / "UNLHA32.DLL");
    WriteText(FFolder / "Setup.exe", "installer");
    zev::setup::SetInstallerProgram((FFolder / "Setup.exe").string());
    WriteIni(project, title, volumes > 0 ? std::to_string(volumes).c_str() : nullptr);
    // Drops records of earlier tests.
    gCommands.clear();
    gArchiveAtCall.clear();
}

TDisk::~TDisk() { zev::setup::SetInstallerProgram(""); }

void TDisk::WriteIni(const std::string& project, const std::string& title, const char* disks) {
    std::string text = "[Setup]\r\nProjectName=" + project + "\r\nGameTitle=" + title + "\r\n";
    // A null disks leaves the DiskNumber line out altogether, as for a single archive.
    if (disks) text += "DiskNumber=" + std::string(disks) + "\r\n";
    WriteText(FFolder / "Setup.ini", zev::Utf8ToCp936(text));
}

} // namespace setuptest
