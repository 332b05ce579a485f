#pragma once
// The game disk: the open project (and, as chosen, the shared resource package)
// packed into one LZH archive through the archiver library's entry, cut into
// floppy volumes when the destination is a floppy drive, and copied there with
// the installer, the archiver library, its text file and "Setup.ini". The copies
// go through an injected copier (the dialog's file operation, with its progress
// window), so the packing itself needs no window.
#include "ZEV_RT/HelperUtils.h"
#include "editor/core/Materials.h"
#include "platform/CopyFiles.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace zev {

inline constexpr const char* kPackDone = "游戏生成文件已经制作完成。";
inline constexpr const char* kPackInterrupted = "游戏生成文件已经中断制作。";
inline constexpr const char* kFloppyCount = "约需要 %d 片 1.44MB 软盘。";
inline constexpr const char* kInsertFloppy = "请放入第 %d 片已格式化的软盘。";

// Volume sizes: the first leaves room for the installer files on the first floppy.
inline constexpr int kFirstVolumeSize = 480000;
inline constexpr int kNextVolumeSize = 1440000;

// The material folders a game disk takes, in the order of the list file.
inline constexpr std::array<const char*, kMaterialFolderCount> kGameDiskFolders = MaterialFoldersInCreationOrder();

// The packer's work folder: GetTempDir() + "ZEV_TEMP/GameDisk".
std::string GameDiskWorkFolder();

// The list file's bytes (code page 936, every line ended by CR LF): the package
// folder's block when PackageFolder is not empty, the project folder's block, and
// the package folder once more at the end. Both folders get a trailing '/'. Raises
// Exception naming a folder that code page 936 cannot hold exactly or that holds a
// double quote: the archiver would not find it, and the disk would lack its files.
std::string PackListText(const std::string& projectFolder, const std::string& packageFolder);

class TGameDiskPacker {
public:
    // Copies source i to destination i (full paths, replacing what is there) and
    // tells how it ended; a failure has been reported to the user by the copier.
    using TCopier = std::function<TCopyOutcome(const std::vector<std::string>& sources,
                                               const std::vector<std::string>& destinations)>;

    // Window: the owner of the archiver's call and of the boxes (may be null).
    TGameDiskPacker(TUnlhaEntry entry, void* window, TCopier copier);

    // Packs ProjectFolder() to Destination (a folder, a trailing '/' is added) with
    // or without the package; remembers the option first. Shows the boxes of the
    // run and ends with kPackDone or kPackInterrupted; the work
    // folder and the project's FullPackageFlag are gone again in every case.
    // Answers whether the disk was made. An unexpected error raises after the
    // clean-up and the interruption box.
    bool Run(const std::string& destination, bool includeQrb);

private:
    // The steps after the work folder exists; false when the packing was interrupted.
    bool Pack(const std::string& destination, bool includeQrb, const std::string& work);
    bool RunArchiver(const std::string& archive, const std::string& list, bool includeQrb);
    bool CopyToFloppies(const std::string& destination, const std::string& work, const std::string& archiveName,
                        int volumes, std::vector<std::string> sources, std::vector<std::string> targets);

    TUnlhaEntry FEntry;
    void* FWindow;
    TCopier FCopier;
};

} // namespace zev
