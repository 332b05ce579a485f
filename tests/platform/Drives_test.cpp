/*
 * Checks how a mount table becomes drives. Mountinfo text is parsed into entries, an entry gets
 * its kind from its device, its file system type and two device probes, and a drive table merges
 * such entries with roots listed by the caller, then answers for a path through the root it lies
 * under. Mounts and probe answers are made up here; only the readiness test uses real folders.
 */
#include "platform/Drives.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace zev;

namespace {

// Leaves the device name and the file system type as the only grounds for a mount's kind.
TDeviceProbe NoDevices() {
    return TDeviceProbe{[](unsigned, unsigned) { return false; }, [](unsigned, unsigned) { return false; }};
}

TMountEntry Mount(std::string root, std::string device, std::string fsType, unsigned major = 0, unsigned minor = 0) {
    return TMountEntry{std::move(root), std::move(device), std::move(fsType), major, minor};
}

} // namespace

TEST(Drives, ParseMountInfoReadsRootDeviceTypeAndNumbers) {
    // The number of optional fields before the lone dash differs (one, two, none), so type and
    // device have to be found from the dash, not at a fixed position. The escape \040 is octal for
    // a blank. The garbage line is skipped without ending the parse, so the tmpfs line becomes
    // entry 2.
    const auto mounts =
        ParseMountInfo("22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                       "40 22 2:0 / /media/my\\040floppy rw,nosuid shared:7 master:2 - vfat /dev/fd0 rw\n"
                       "garbage line\n"
                       "41 22 0:45 / /run/user/1000 rw - tmpfs tmpfs rw,size=1k\n");
    ASSERT_EQ(mounts.size(), 3u);
    EXPECT_EQ(mounts[0].Root, "/");
    EXPECT_EQ(mounts[0].Device, "/dev/sda1");
    EXPECT_EQ(mounts[0].FsType, "ext4");
    EXPECT_EQ(mounts[0].Major, 8u);
    EXPECT_EQ(mounts[0].Minor, 1u);
    EXPECT_EQ(mounts[1].Root, "/media/my floppy");
    EXPECT_EQ(mounts[1].Device, "/dev/fd0");
    EXPECT_EQ(mounts[2].FsType, "tmpfs");
    EXPECT_EQ(mounts[2].Minor, 45u);
}

// The vfat mount of /dev/sdb1 appears twice: the udev answer alone makes it a floppy, the
// removable answer alone a removable drive. The udf file system makes even /dev/loop3 a CD-ROM.
TEST(Drives, MountKindComesFromDeviceAndFileSystem) {
    struct Case {
        TMountEntry mount;
        bool removable, udevFloppy;
        TDriveKind kind;
    } cases[] = {
        {Mount("/m", "/dev/fd0", "vfat"), false, false, TDriveKind::Floppy},
        {Mount("/m", "/dev/sdb1", "vfat", 8, 17), false, true, TDriveKind::Floppy},
        // A removable stick is not a floppy, whatever its label says.
        {Mount("/media/USBFD", "/dev/sdb1", "vfat", 8, 17), true, false, TDriveKind::Removable},
        {Mount("/m", "/dev/sr0", "iso9660"), false, false, TDriveKind::CdRom},
        {Mount("/m", "/dev/loop3", "udf"), false, false, TDriveKind::CdRom},
        {Mount("/m", "server:/x", "nfs4"), false, false, TDriveKind::Remote},
        {Mount("/m", "//server/x", "cifs"), false, false, TDriveKind::Remote},
        {Mount("/m", "tmpfs", "tmpfs"), false, false, TDriveKind::RamDisk},
        {Mount("/m", "/dev/sda1", "ext4", 8, 1), false, false, TDriveKind::Fixed},
    };
    for (const auto& c : cases) {
        TDeviceProbe probe{[&](unsigned, unsigned) { return c.removable; },
                           [&](unsigned, unsigned) { return c.udevFloppy; }};
        EXPECT_EQ(ClassifyMount(c.mount, probe), c.kind) << c.mount.Device << " " << c.mount.FsType;
    }
}

// Roots match by whole path components: /media/fdx/a shares the letters of /media/fd but belongs
// to /media. For /media/fd/deeper/stick/x five roots match, from / down to the stick's mount, and
// the longest decides.
TEST(Drives, LongestRootWinsAndListedRootsKeepTheirKind) {
    const TDriveTable table(
        {TDrive{"/media/fd", TDriveKind::Floppy, true}, TDrive{"/media/fd/deeper", TDriveKind::CdRom, true}},
        {Mount("/", "/dev/sda1", "ext4"), Mount("/media", "/dev/sdb1", "ext4"),
         Mount("/media/fd/deeper/stick", "/dev/fd1", "vfat")},
        NoDevices());
    struct Case {
        const char* path;
        const char* root;
        TDriveKind kind;
    } cases[] = {
        {"/media/fd", "/media/fd", TDriveKind::Floppy},
        {"/media/fd/", "/media/fd", TDriveKind::Floppy},
        {"/media/fd/a/b.txt", "/media/fd", TDriveKind::Floppy},
        {"/media/fdx/a", "/media", TDriveKind::Fixed},
        {"/media/fd/deeper/x", "/media/fd/deeper", TDriveKind::CdRom},
        {"/media/fd/deeper/stick/x", "/media/fd/deeper/stick", TDriveKind::Floppy},
        {"/etc", "/", TDriveKind::Fixed},
    };
    for (const auto& c : cases) {
        const auto drive = table.DriveOf(c.path);
        ASSERT_TRUE(drive) << c.path;
        EXPECT_EQ(drive->Root, c.root) << c.path;
        EXPECT_EQ(drive->Kind, c.kind) << c.path;
    }
    EXPECT_FALSE(TDriveTable({}, {}, NoDevices()).DriveOf("/x"));
}

TEST(Drives, ReadyAndEmptyFollowTheRootFolder) {
    zevtest::TTempFolder tmp;
    fs::create_directory(tmp / "listed");
    fs::create_directory(tmp / "mounted");
    const std::string listed = (tmp / "listed").string();
    const std::string mounted = (tmp / "mounted").string();
    const std::string gone = (tmp / "gone").string();
    // One existing root is only listed and the other only mounted, so both sources are tried. The
    // file sub/file is never created: readiness depends on the root, not on the path asked about.
    const TDriveTable table({TDrive{listed, TDriveKind::Removable, true}, TDrive{gone, TDriveKind::Floppy, true}},
                            {Mount(mounted, "/dev/sdc1", "vfat"), Mount(gone + "/m", "/dev/sdd1", "vfat")},
                            NoDevices());
    EXPECT_TRUE(table.IsReady(listed + "/sub/file"));
    EXPECT_TRUE(table.IsEmpty(listed + "/sub/file"));
    EXPECT_TRUE(table.IsReady(mounted));
    EXPECT_FALSE(table.IsReady(gone + "/x"));
    EXPECT_TRUE(table.IsFloppy(gone + "/x"));
    EXPECT_FALSE(table.IsReady(gone + "/m/x")); // a mount whose root cannot be opened
    // A root that cannot be opened is reported as not empty, so false does not prove that the
    // drive has contents.
    EXPECT_FALSE(table.IsEmpty(gone + "/x"));

    zevtest::WriteText(tmp / "mounted" / ".hidden", "");
    EXPECT_FALSE(table.IsEmpty(mounted));
    fs::create_directory(tmp / "listed" / "d");
    EXPECT_FALSE(table.IsEmpty(listed));
}

TEST(Drives, FindFloppyPrefersListedRootsThenSortedFloppyMounts) {
    const std::vector<TMountEntry> mounts{Mount("/mnt/z", "/dev/fd1", "vfat"), Mount("/mnt/a", "/dev/fd0", "vfat"),
                                          Mount("/", "/dev/sda1", "ext4")};
    EXPECT_EQ(TDriveTable({TDrive{"/cd", TDriveKind::CdRom, true}, TDrive{"/fd", TDriveKind::Floppy, true}}, mounts,
                          NoDevices())
                  .FindFloppy(),
              "/fd");
    // /mnt/z comes first in the input, but the answer follows the sorted order.
    EXPECT_EQ(TDriveTable({}, mounts, NoDevices()).FindFloppy(), "/mnt/a");
    EXPECT_EQ(TDriveTable({}, {Mount("/", "/dev/sda1", "ext4")}, NoDevices()).FindFloppy(), "");
}
