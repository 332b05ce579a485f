/*
 * Finds files and folders whose names may differ in case from the spelling asked for, and deletes
 * folder trees under a guard. A lookup tries the exact spelling first and lists the folder only
 * when that fails; a path of several parts repeats this for each part, feeding the spelling found
 * into the next step. Deletion judges the normalized path before it touches the disk content. The
 * std::filesystem calls that read or change the disk take an error code instead of throwing. The
 * only state kept is the program folder, guarded by a mutex.
 */
#include "platform/Paths.h"

#include "platform/Cp936.h"
#include "platform/Environment.h"

#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace zev {

namespace {

// fs::status follows links, so a link counts as what it points to; a dangling link or a path that
// cannot be examined gives false for every kind, Any included.
bool IsKind(const fs::path& p, TEntryKind kind) {
    std::error_code ec;
    fs::file_status st = fs::status(p, ec);
    if (ec) return false;
    switch (kind) {
    case TEntryKind::File: return fs::is_regular_file(st);
    case TEntryKind::Folder: return fs::is_directory(st);
    case TEntryKind::Any: return fs::exists(st);
    }
    return false;
}

fs::path ScanPath(const std::string& folder) { return folder.empty() ? fs::path(".") : fs::path(folder); }

} // namespace

std::string WithTrailingSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

namespace {
std::mutex gProgramFolderLock;
std::string gProgramFolder;
} // namespace

std::string ProgramFolder() {
    {
        // The block ends the lock before the executable's link is read; only the stored folder
        // needs it.
        std::lock_guard<std::mutex> lock(gProgramFolderLock);
        if (!gProgramFolder.empty()) return gProgramFolder;
    }
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return WithTrailingSlash(fs::current_path(ec).string());
    return WithTrailingSlash(exe.parent_path().string());
}

std::string SetProgramFolder(const std::string& folder) {
    std::lock_guard<std::mutex> lock(gProgramFolderLock);
    // An empty folder must stay empty here: WithTrailingSlash would make it "/", which
    // ProgramFolder would take for a folder that was set.
    return std::exchange(gProgramFolder, folder.empty() ? std::string() : WithTrailingSlash(folder));
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string out(folder);
    if (!out.empty() && out.back() != '/') out += '/';
    out += name;
    return out;
}

bool FileExists(const std::string& path) { return !path.empty() && IsKind(path, TEntryKind::File); }

bool DirectoryExists(const std::string& path) { return !path.empty() && IsKind(path, TEntryKind::Folder); }

std::string FindExistingCaseInsensitive(const std::string& folder, const std::string& name, TEntryKind kind) {
    if (name.empty() || name.find('/') != std::string::npos) return {};
    std::string exact = JoinPath(folder, name);
    if (IsKind(exact, kind)) return exact;

    std::string best;
    std::error_code ec;
    for (fs::directory_iterator it(ScanPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (!SameFileNameUtf8(entry, name)) continue;
        if (!IsKind(it->path(), kind)) continue;
        // The comparison is by bytes, so with "Map.dat" and "map.dat" on disk a search for
        // "MAP.DAT" gives "Map.dat", because 'M' sorts before 'm'.
        if (best.empty() || entry < best) best = entry;
    }
    return best.empty() ? std::string() : JoinPath(folder, best);
}

std::string FindExistingPathCaseInsensitive(const std::string& folder, const std::string& relative, TEntryKind kind) {
    std::string current = folder;
    size_t pos = 0;
    while (pos <= relative.size()) {
        size_t slash = relative.find('/', pos);
        bool last = slash == std::string::npos;
        std::string part = relative.substr(pos, last ? std::string::npos : slash - pos);
        pos = last ? relative.size() + 1 : slash + 1;
        // "Maps//a.map" splits into "Maps", "" and "a.map", and the middle part is skipped. An
        // empty last part is not skipped: "Maps/" or an empty relative path reaches the lookup
        // with an empty name and so gives "".
        if (part.empty() && !last) continue; // doubled separator
        current = FindExistingCaseInsensitive(current, part, last ? kind : TEntryKind::Folder);
        if (current.empty()) return {};
    }
    return current;
}

std::vector<std::string> ListRegularFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(ScanPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (entry.empty() || entry[0] == '.') continue;
        // A separate error code keeps one entry whose type cannot be read from ending the loop,
        // which stops when ec is set.
        std::error_code sec;
        if (it->is_regular_file(sec)) names.push_back(std::move(entry));
    }
    return names;
}

bool IsSafeMaterialName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 3 takes in the NUL; without it the view would end before that byte and
    // NUL would not be searched for.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

namespace {

// Gives the owner the permissions it needs on a folder to list and empty it.
void MakeFolderUsable(const fs::path& folder) {
    struct stat st {};
    // A folder with mode 0555 becomes 0755: the owner's bits are added and the others stay as they
    // were.
    if (::lstat(folder.c_str(), &st) == 0 && (st.st_mode & S_IRWXU) != S_IRWXU)
        ::chmod(folder.c_str(), (st.st_mode & 07777) | S_IRWXU);
}

// Deletes the content of a real folder (not a link), then the folder itself.
void DeleteTree(const fs::path& folder) {
    MakeFolderUsable(folder);
    std::error_code ec;
    // The listing is finished before anything is deleted, because removing entries during a
    // directory iteration leaves it unspecified whether the iterator still sees them.
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) entries.push_back(it->path());

    for (const fs::path& entry : entries) {
        const fs::file_status status = fs::symlink_status(entry, ec);
        if (ec) continue;
        if (fs::is_directory(status)) {
            // A folder left standing here makes the final fs::remove of its parent fail, as that
            // is not empty; the error is dropped, and the same happens at each level above.
            if (entry.filename().string().front() != '.') DeleteTree(entry);
            continue;
        }
        if (!fs::is_symlink(status))
            fs::permissions(entry, fs::perms::owner_write, fs::perm_options::add | fs::perm_options::nofollow, ec);
        fs::remove(entry, ec);
    }
    fs::remove(folder, ec);
}

// Lexically normal, without trailing '/' (except for "/").
fs::path NormalFolder(const std::string& path) {
    // "/data/x/../y/" becomes "/data/y". The trailing '/' has to go because with it a link to a
    // folder would be examined as the folder behind it, and parent_path would only strip the
    // slash.
    std::string s = fs::path(path).lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return fs::path(s);
}

// Whether Folder is Home or one of the folders that hold it.
bool HoldsHome(const fs::path& folder, const fs::path& home) {
    std::error_code ec;
    for (fs::path p = home; !p.empty(); p = p.parent_path()) {
        // The text comparison also works for a folder that does not exist; fs::equivalent compares
        // the entries on disk and so catches another spelling or a link to the same folder.
        if (folder == p || fs::equivalent(folder, p, ec)) return true;
        if (p == p.root_path()) break;
    }
    return false;
}

} // namespace

bool IsDeletableFolder(const std::string& path) {
    if (path.empty() || path.front() != '/') return false;
    const fs::path folder = NormalFolder(path);
    std::error_code ec;
    if (folder == "/" || fs::equivalent(folder, "/", ec)) return false;
    const fs::path home = NormalFolder(HomeFolder());
    if (HoldsHome(folder, home)) return false;
    // The home folder may itself be reached through a link: its real place and
    // the folders holding that count as well.
    const fs::path real = fs::weakly_canonical(home, ec);
    return ec || !HoldsHome(folder, real);
}

void DeleteFolderTree(const std::string& path) {
    if (!IsDeletableFolder(path)) return;
    const fs::path folder = NormalFolder(path);
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(folder, ec);
    if (ec) return;
    if (fs::is_symlink(status)) {
        fs::remove(folder, ec);
        return;
    }
    if (fs::is_directory(status)) DeleteTree(folder);
}

} // namespace zev
