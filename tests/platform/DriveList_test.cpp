// The listing of every drive that the folder view shows.
#include "platform/Drives.h"

#include <gtest/gtest.h>

using namespace zev;

// Two roots come from the caller's list and six from the mount table, with /mnt/cd in both. The
// result holds five: /proc and /sys are dropped, the shared root appears once, and /media/floppy
// stays although nothing is mounted there.
TEST(DriveList, ListsListedRootsAndRealMountsSortedWithTheirKinds) {
    // With both probes answering no, each kind follows from the list or from the mount's device
    // name and file system type alone.
    const TDeviceProbe none{[](unsigned, unsigned) { return false; }, [](unsigned, unsigned) { return false; }};
    TDriveTable table({{"/media/floppy", TDriveKind::Floppy, true}, {"/mnt/cd", TDriveKind::CdRom, true}},
                      {{"/", "/dev/sda1", "ext4"},
                       {"/proc", "proc", "proc"},
                       {"/sys", "sysfs", "sysfs"},
                       {"/mnt/cd", "/dev/sda2", "ext4"}, // listed: keeps its listed kind
                       {"/net/share", "srv:/x", "nfs4"},
                       {"/run", "tmpfs", "tmpfs"}},
                      none);
    const auto drives = table.AllDrives();
    std::vector<std::pair<std::string, TDriveKind>> got;
    for (const auto& d : drives) got.emplace_back(d.Root, d.Kind);
    // Ordered by root, not by kind or by where the root came from.
    const std::vector<std::pair<std::string, TDriveKind>> want = {{"/", TDriveKind::Fixed},
                                                                  {"/media/floppy", TDriveKind::Floppy},
                                                                  {"/mnt/cd", TDriveKind::CdRom},
                                                                  {"/net/share", TDriveKind::Remote},
                                                                  {"/run", TDriveKind::RamDisk}};
    EXPECT_EQ(got, want);
}
