#pragma once
// Drives in the Windows sense, mapped onto Linux folders. The "drive" of a path is
// the longest root that contains it among
//  - the folders listed in $ZEV_FLOPPY_DRIVES, $ZEV_CDROM_DRIVES and
//    $ZEV_REMOVABLE_DRIVES (colon-separated): a listed root keeps its kind even
//    while its folder is missing, which counts as "not ready";
//  - the mount points of /proc/self/mountinfo, whose kind comes from the device
//    and the file system type.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zev {

enum class TDriveKind { Floppy, CdRom, Removable, Remote, RamDisk, Fixed };

// One mount of the mount table.
struct TMountEntry {
    std::string Root;   // mount point
    std::string Device; // mount source, e.g. "/dev/fd0"
    std::string FsType;
    unsigned Major = 0;
    unsigned Minor = 0;
};

struct TDrive {
    std::string Root; // absolute, without a trailing '/' (except "/" itself)
    TDriveKind Kind = TDriveKind::Fixed;
    bool Listed = false; // from one of the environment lists
};

// What the kernel and udev say about a block device (by major and minor number).
struct TDeviceProbe {
    std::function<bool(unsigned, unsigned)> IsRemovable;
    std::function<bool(unsigned, unsigned)> IsFloppy;
    // The probe that reads /sys/dev/block and /run/udev/data.
    static TDeviceProbe System();
};

// Parses the text of /proc/self/mountinfo (octal escapes such as "\040" decoded).
std::vector<TMountEntry> ParseMountInfo(std::string_view text);

// The kind of a mount: floppy (/dev/fd* or a floppy device), CD-ROM (/dev/sr*,
// iso9660, udf), removable (the device or its disk is removable), remote (network
// file systems), RAM disk (tmpfs, ramfs), else fixed.
TDriveKind ClassifyMount(const TMountEntry& mount, const TDeviceProbe& probe);

// The roots listed in the environment lists, floppies first, then CD-ROMs, then
// removable drives, each in the order of its list.
std::vector<TDrive> ListedDrivesFromEnvironment();

class TDriveTable {
public:
    TDriveTable(std::vector<TDrive> listed, std::vector<TMountEntry> mounts,
                TDeviceProbe probe = TDeviceProbe::System());
    // The environment lists and the mount table of this process.
    static TDriveTable FromSystem();

    // The drive that holds the path (relative paths count from the current folder).
    std::optional<TDrive> DriveOf(const std::string& path) const;
    // A listed root that exists as a folder, or a mount whose root can be opened.
    bool IsReady(const std::string& path) const;
    // Ready, and the root holds no entry at all (hidden ones count).
    bool IsEmpty(const std::string& path) const;
    bool IsFloppy(const std::string& path) const;
    // The first listed floppy root, else the first floppy mount by path; without a
    // trailing '/'; empty when there is none.
    std::string FindFloppy() const;
    // Every drive: the listed roots, then the mounts of real file systems (not the
    // kernel's own such as proc or sysfs) whose root is not listed; sorted by root.
    std::vector<TDrive> AllDrives() const;

private:
    std::vector<TDrive> FListed;
    std::vector<TMountEntry> FMounts;
    TDeviceProbe FProbe;
};

} // namespace zev
