/*
 * Answers which drive a path belongs to and what kind it is. The table joins two sources: folders
 * listed in environment variables, whose kind is given, and mounts parsed from the kernel's mount
 * list, whose kind ClassifyMount works out from device, file system and probes. DriveOf picks the
 * drive with the deepest root holding the path, and IsReady, IsEmpty and IsFloppy build on it.
 * FromSystem reads the mount list once, so a later mount needs a new table.
 */
#include "platform/Drives.h"

#include "platform/Environment.h"
#include "platform/Files.h"

#include <algorithm>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace zev {

namespace {

// Absolute, lexically normal, without a trailing '/' (except for "/").
std::string NormalRoot(const std::string& path) {
    // "/mnt/a/../b/" becomes "/mnt/b". Links are not resolved here, and a path that cannot be made
    // absolute is normalised as it stands.
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(path), ec);
    if (ec) p = fs::path(path);
    std::string s = p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

// Whether root contains path (both in NormalRoot form).
bool Contains(const std::string& root, const std::string& path) {
    // The root "/" needs its own case, since the general test expects a '/' right after the root.
    // That test lets "/mnt/a" hold "/mnt/a/x" and itself but not "/mnt/ab".
    if (root == "/") return !path.empty() && path.front() == '/';
    return path.size() >= root.size() && path.compare(0, root.size(), root) == 0 &&
           (path.size() == root.size() || path[root.size()] == '/');
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

std::string Unescape(std::string_view field) {
    auto octal = [](char c) { return c >= '0' && c <= '7'; };
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        // Three octal digits after a backslash make one byte: "\040" gives 0*64 + 4*8 + 0 = 32, a
        // space. An incomplete escape is copied unchanged.
        if (field[i] == '\\' && i + 3 < field.size() && octal(field[i + 1]) && octal(field[i + 2]) &&
            octal(field[i + 3])) {
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
            continue;
        }
        out += field[i];
    }
    return out;
}

bool ReadFlagFile(const std::string& path) {
    std::ifstream in(path);
    int value = 0;
    return in && (in >> value) && value == 1;
}

bool SysfsRemovable(unsigned major, unsigned minor) {
    // Major number 0 marks file systems without a block device, which have no entry to look up.
    if (major == 0) return false;
    std::error_code ec;
    const fs::path dev = fs::canonical("/sys/dev/block/" + std::to_string(major) + ":" + std::to_string(minor), ec);
    if (ec) return false;
    // A partition has no flag of its own; its disk is the parent folder.
    return ReadFlagFile((dev / "removable").string()) || ReadFlagFile((dev.parent_path() / "removable").string());
}

bool UdevFloppy(unsigned major, unsigned minor) {
    if (major == 0) return false;
    std::ifstream in("/run/udev/data/b" + std::to_string(major) + ":" + std::to_string(minor));
    std::string line;
    while (std::getline(in, line))
        if (line == "E:ID_DRIVE_FLOPPY=1") return true;
    return false;
}

bool IsOpenableFolder(const std::string& root) {
    DIR* dir = ::opendir(root.c_str());
    if (!dir) return false;
    ::closedir(dir);
    return true;
}

void AppendList(std::vector<TDrive>& out, const char* variable, TDriveKind kind) {
    const std::string value = EnvOr(variable);
    std::string_view rest(value);
    // Items are separated by colons and empty ones dropped, so "/a::/b" gives two drives in that
    // order.
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        const std::string item(rest.substr(0, colon));
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        if (!item.empty()) out.push_back(TDrive{NormalRoot(item), kind, true});
    }
}

} // namespace

TDeviceProbe TDeviceProbe::System() { return TDeviceProbe{SysfsRemovable, UdevFloppy}; }

std::vector<TMountEntry> ParseMountInfo(std::string_view text) {
    std::vector<TMountEntry> mounts;
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line)) {
        // id parent major:minor root mount-point options [optional...] - fstype source super-options
        std::istringstream fields(line);
        std::vector<std::string> f;
        for (std::string w; fields >> w;) f.push_back(w);
        // The number of optional fields varies, so file system and device are found from the lone
        // "-". The line "40 28 8:17 / /media/my\040disk rw shared:5 - vfat /dev/sdb1 rw" gives
        // major 8, minor 17, root "/media/my disk", type vfat and device /dev/sdb1.
        const auto dash = std::find(f.begin(), f.end(), "-");
        if (f.size() < 5 || dash == f.end() || f.end() - dash < 3) continue;
        TMountEntry m;
        const std::string& devno = f[2];
        const size_t colon = devno.find(':');
        if (colon != std::string::npos) {
            m.Major = static_cast<unsigned>(std::strtoul(devno.c_str(), nullptr, 10));
            m.Minor = static_cast<unsigned>(std::strtoul(devno.c_str() + colon + 1, nullptr, 10));
        }
        // Unescaped only after the split, or a space in a folder name would cut the field in two.
        m.Root = Unescape(f[4]);
        m.FsType = Unescape(dash[1]);
        m.Device = Unescape(dash[2]);
        mounts.push_back(std::move(m));
    }
    return mounts;
}

// The first match decides, so the order matters: an optical drive may also carry the removable
// flag and has to be caught before that test. A probe that is not set is skipped, and a mount that
// matches nothing counts as fixed.
TDriveKind ClassifyMount(const TMountEntry& mount, const TDeviceProbe& probe) {
    const std::string& dev = mount.Device;
    const std::string& fs = mount.FsType;
    if (StartsWith(dev, "/dev/fd") || (probe.IsFloppy && probe.IsFloppy(mount.Major, mount.Minor)))
        return TDriveKind::Floppy;
    if (StartsWith(dev, "/dev/sr") || fs == "iso9660" || fs == "udf") return TDriveKind::CdRom;
    if (probe.IsRemovable && probe.IsRemovable(mount.Major, mount.Minor)) return TDriveKind::Removable;
    if (StartsWith(fs, "nfs") || fs == "cifs" || fs == "smb3" || fs == "fuse.sshfs" || fs == "9p" || fs == "davfs")
        return TDriveKind::Remote;
    if (fs == "tmpfs" || fs == "ramfs") return TDriveKind::RamDisk;
    return TDriveKind::Fixed;
}

std::vector<TDrive> ListedDrivesFromEnvironment() {
    std::vector<TDrive> out;
    AppendList(out, "ZEV_FLOPPY_DRIVES", TDriveKind::Floppy);
    AppendList(out, "ZEV_CDROM_DRIVES", TDriveKind::CdRom);
    AppendList(out, "ZEV_REMOVABLE_DRIVES", TDriveKind::Removable);
    return out;
}

TDriveTable::TDriveTable(std::vector<TDrive> listed, std::vector<TMountEntry> mounts, TDeviceProbe probe)
    : FListed(std::move(listed)), FMounts(std::move(mounts)), FProbe(std::move(probe)) {
    for (auto& m : FMounts) m.Root = NormalRoot(m.Root);
}

TDriveTable TDriveTable::FromSystem() {
    TBytes text;
    std::vector<TMountEntry> mounts;
    if (TryReadWholeFile("/proc/self/mountinfo", text))
        mounts = ParseMountInfo(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
    return TDriveTable(ListedDrivesFromEnvironment(), std::move(mounts));
}

std::optional<TDrive> TDriveTable::DriveOf(const std::string& path) const {
    const std::string lexical = NormalRoot(path);
    std::optional<TDrive> best;
    // The deepest root wins; of two equal ones the first listed stays.
    for (const auto& d : FListed)
        if (Contains(d.Root, lexical) && (!best || d.Root.size() > best->Root.size())) best = d;

    // Mounts are matched against the path with its links resolved, as the kernel sees it.
    std::error_code ec;
    std::string real = fs::weakly_canonical(fs::path(lexical), ec).string();
    if (ec) real = lexical;
    while (real.size() > 1 && real.back() == '/') real.pop_back();
    const TMountEntry* mount = nullptr;
    // Here an equal root replaces the earlier one, because a later mount on the same folder covers
    // it.
    for (const auto& m : FMounts)
        if (Contains(m.Root, real) && (!mount || m.Root.size() >= mount->Root.size())) mount = &m;
    // A mount must be strictly deeper to win, so a listed "/media/fd" that is also a mount point
    // keeps its listed kind.
    if (mount && (!best || mount->Root.size() > best->Root.size()))
        best = TDrive{mount->Root, ClassifyMount(*mount, FProbe), false};
    return best;
}

bool TDriveTable::IsReady(const std::string& path) const {
    const auto drive = DriveOf(path);
    if (!drive) return false;
    // A listed drive is ready when its folder exists; a mounted one must also let itself be
    // opened.
    if (drive->Listed) {
        std::error_code ec;
        return fs::is_directory(drive->Root, ec);
    }
    return IsOpenableFolder(drive->Root);
}

bool TDriveTable::IsEmpty(const std::string& path) const {
    // A missing drive or one that is not ready answers false, so false does not prove that there
    // are files. The check also ensures that DriveOf has found a drive before its answer is used
    // below.
    if (!IsReady(path)) return false;
    const std::string root = DriveOf(path)->Root;
    DIR* dir = ::opendir(root.c_str());
    if (!dir) return false;
    bool empty = true;
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view name(e->d_name);
        if (name != "." && name != "..") {
            empty = false;
            break;
        }
    }
    ::closedir(dir);
    return empty;
}

bool TDriveTable::IsFloppy(const std::string& path) const {
    const auto drive = DriveOf(path);
    return drive && drive->Kind == TDriveKind::Floppy;
}

std::string TDriveTable::FindFloppy() const {
    for (const auto& d : FListed)
        if (d.Kind == TDriveKind::Floppy) return d.Root;
    // Without a listed floppy the mounted one with the smallest root is taken, so the choice does
    // not depend on mount order.
    std::vector<std::string> roots;
    for (const auto& m : FMounts)
        if (ClassifyMount(m, FProbe) == TDriveKind::Floppy) roots.push_back(m.Root);
    if (roots.empty()) return std::string();
    return *std::min_element(roots.begin(), roots.end());
}

std::vector<TDrive> TDriveTable::AllDrives() const {
    // File systems of the kernel's own that are no drive of anybody's.
    static const std::string_view kPseudo[] = {
        "proc",    "sysfs",       "cgroup", "cgroup2",    "devpts",   "mqueue",    "debugfs",
        "tracefs", "securityfs",  "pstore", "bpf",        "configfs", "fusectl",   "hugetlbfs",
        "autofs",  "binfmt_misc", "nsfs",   "rpc_pipefs", "efivarfs", "selinuxfs", "devtmpfs"};
    std::vector<TDrive> out = FListed;
    for (const auto& m : FMounts) {
        if (std::find(std::begin(kPseudo), std::end(kPseudo), m.FsType) != std::end(kPseudo)) continue;
        // A mount whose root is already present is left out, so a listed drive keeps its given
        // kind.
        const bool known = std::any_of(out.begin(), out.end(), [&m](const TDrive& d) { return d.Root == m.Root; });
        if (!known) out.push_back(TDrive{m.Root, ClassifyMount(m, FProbe), false});
    }
    std::stable_sort(out.begin(), out.end(), [](const TDrive& a, const TDrive& b) { return a.Root < b.Root; });
    return out;
}

} // namespace zev
