#pragma once
// A game disk made by the test: a folder with the real archiver library, an
// archive of a small game (single or cut into volumes) and "Setup.ini"; the
// installer's program path and GetExeDir point at it.
#include "ZEV_RT/HelperUtils.h"
#include "platform/DynLibrary.h"
#include "setup/SetupIni.h"
#include "support/PlatformDoubles.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <string>
#include <vector>

namespace setuptest {

// The real archiver's entry (loaded once).
zev::TUnlhaEntry RealUnlha();

// The command lines the spy entry was called with; it forwards to the real entry.
extern std::vector<std::string> gCommands;
// The bytes of the work archive at the time of the last call.
extern zevtest::Bytes gArchiveAtCall;
int SpyUnlha(void* wnd, const char* cmd, char* out, unsigned long size);

class TDisk {
public:
    // Makes Folder/<project>.lzh from a small game; Volumes > 0 cuts it (and the
    // single archive is removed).
    TDisk(const std::string& project, const std::string& title, int volumes);
    ~TDisk();
    TDisk(const TDisk&) = delete;
    TDisk& operator=(const TDisk&) = delete;

    std::string Dir() const { return FFolder.Dir(); }
    std::filesystem::path operator/(const std::string& name) const { return FFolder / name; }
    zevtest::Bytes Archive() const { return FArchive; }
    int VolumeCount() const { return FVolumes; }
    void WriteIni(const std::string& project, const std::string& title, const char* disks);

private:
    zevtest::TTempFolder FFolder;
    zevtest::TTempFolder FSource;
    zevtest::Bytes FArchive;
    int FVolumes;
    zev::TScopedProgramFolder FProgramFolder;
};

// The files the small game holds (relative names), and their content.
extern const std::vector<std::pair<std::string, std::string>> kGameFiles;

} // namespace setuptest
