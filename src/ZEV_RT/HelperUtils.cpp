#include "ZEV_RT/HelperUtils.h"

#include "platform/Application.h"
#include "platform/Drives.h"
#include "platform/DynLibrary.h"
#include "platform/Exceptions.h"
#include "platform/TempDir.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace zev {

// --- Paths -------------------------------------------------------------------------

namespace {

std::mutex GExeDirLock;
std::string GExeDirOverride;

} // namespace

std::string GetExeDir() {
    {
        std::lock_guard<std::mutex> lock(GExeDirLock);
        if (!GExeDirOverride.empty()) return GExeDirOverride;
    }
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return AddBackslash(fs::current_path(ec).string());
    return AddBackslash(exe.parent_path().string());
}

void SetExeDirForTests(const std::string& path) {
    std::lock_guard<std::mutex> lock(GExeDirLock);
    GExeDirOverride = path.empty() ? std::string() : AddBackslash(path);
}

std::string AddBackslash(const std::string& path) {
    if (!path.empty() && path.back() == '/') return path;
    return path + '/';
}

std::string GetTempDir() {
    return UserTempDir();
}

// --- Small helpers -------------------------------------------------------------------

namespace {
TRefreshMouseCursorHook GRefreshMouseCursor = nullptr;
}

void RefreshMouseCursor() {
    if (GRefreshMouseCursor) GRefreshMouseCursor();
}

TRefreshMouseCursorHook SetRefreshMouseCursorHook(TRefreshMouseCursorHook hook) {
    return std::exchange(GRefreshMouseCursor, hook);
}

int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

bool IsAlpha(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// --- Window placement ------------------------------------------------------------------

TWindowRect KeepOnScreen(TWindowRect window, const TScreenMetrics& screen) {
    window.Left = std::min(window.Left, screen.WorkWidth - window.Width);
    window.Top = std::min(window.Top, screen.WorkHeight - window.Height);
    window.Left = std::max(window.Left, 0);
    window.Top = std::max(window.Top, 0);
    return window;
}

TWindowRect PlaceNearOwner(TWindowRect window, const TWindowRect& owner, bool ownerSizeable, int dx, int dy,
                           const TScreenMetrics& screen) {
    const int fx = ownerSizeable ? screen.SizeFrameX : screen.FixedFrameX;
    const int fy = ownerSizeable ? screen.SizeFrameY : screen.FixedFrameY;
    window.Left = fx + owner.Left + dx;
    window.Top = fy + owner.Top + screen.CaptionHeight + dy;
    return KeepOnScreen(window, screen);
}

TWindowRect CenterOnOwner(TWindowRect window, const TWindowRect& owner, const TScreenMetrics& screen) {
    // Integer division truncates toward zero, as the placement rule wants.
    window.Left = owner.Left + owner.Width / 2 - window.Width / 2;
    window.Top = owner.Top + owner.Height / 2 - window.Height / 2;
    return KeepOnScreen(window, screen);
}

// --- Message boxes -----------------------------------------------------------------------

int ShowMessageBox(const std::string& text, unsigned flags, TOwnerWindow owner) {
    TMessageBoxRequest request;
    request.Caption = ApplicationTitle();
    request.Text = text;
    request.Flags = flags;
    request.Owner = owner;
    return ShowMessageBoxPort(request);
}

int ShowErrorBox(const std::string& text, TOwnerWindow owner) {
    return ShowMessageBox(text, MB_ICONERROR, owner);
}

int ShowInfoBox(const std::string& text, TOwnerWindow owner) {
    return ShowMessageBox(text, MB_ICONINFORMATION, owner);
}

int AskYesNo(const std::string& text, TOwnerWindow owner) {
    return ShowMessageBox(text, MB_YESNO | MB_ICONQUESTION, owner);
}

bool AskYesNoBool(const std::string& text, TOwnerWindow owner) {
    return AskYesNo(text, owner) == IDYES;
}

// --- Drives -------------------------------------------------------------------------------

bool IsDriveReady(const std::string& path) {
    return TDriveTable::FromSystem().IsReady(path);
}

bool IsDriveEmpty(const std::string& path) {
    return TDriveTable::FromSystem().IsEmpty(path);
}

bool IsFloppyDrive(const std::string& path) {
    return TDriveTable::FromSystem().IsFloppy(path);
}

std::string FindFloppyDrive() {
    return TDriveTable::FromSystem().FindFloppy();
}

// --- Files and folders ------------------------------------------------------------------

namespace {

// Closes a file descriptor when it goes out of scope.
class TFd {
  public:
    explicit TFd(int fd) : FFd(fd) {}
    ~TFd() {
        if (FFd >= 0) ::close(FFd);
    }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    int Get() const { return FFd; }
    // Closes now and answers whether the close succeeded (a late write error shows here).
    bool Close() { return ::close(std::exchange(FFd, -1)) == 0; }

  private:
    int FFd;
};

std::string ErrnoText() {
    return std::strerror(errno);
}

// The name part of a path with its extension (from the last '.') replaced.
std::string ChangeNameExt(const std::string& fileName, const std::string& ext) {
    const size_t slash = fileName.find_last_of('/');
    std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos) name.erase(dot);
    return name + ext;
}

void ReadFully(int fd, uint8_t* buf, size_t size, const std::string& fileName) {
    while (size) {
        const ssize_t n = ::read(fd, buf, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw EReadError("Cannot read file \"" + fileName + "\". " + ErrnoText());
        if (n == 0) throw EReadError();
        buf += n;
        size -= static_cast<size_t>(n);
    }
}

void WriteFully(int fd, const uint8_t* buf, size_t size, const std::string& fileName) {
    while (size) {
        const ssize_t n = ::write(fd, buf, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw EWriteError("Cannot write file \"" + fileName + "\". " + ErrnoText());
        buf += n;
        size -= static_cast<size_t>(n);
    }
}

} // namespace

int SplitFile(const std::string& fileName, const std::string& folder, int firstSize, int nextSize) {
    ZEV_ASSERT(firstSize > 0 && nextSize > 0);
    TFd source(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC));
    if (source.Get() < 0) throw EFOpenError("Cannot open file \"" + fileName + "\". " + ErrnoText());
    struct stat st {};
    if (::fstat(source.Get(), &st) != 0)
        throw EReadError("Cannot read file \"" + fileName + "\". " + ErrnoText());
    const uint64_t fileSize = static_cast<uint64_t>(st.st_size);

    std::vector<uint8_t> buffer(static_cast<size_t>(std::max(firstSize, nextSize)));
    const std::string dir = AddBackslash(folder);
    uint64_t position = 0;
    int volumes = 0;
    while (position < fileSize) {
        const uint64_t limit = static_cast<uint64_t>(volumes == 0 ? firstSize : nextSize);
        const size_t volumeSize = static_cast<size_t>(std::min(limit, fileSize - position));
        ++volumes;
        char ext[16];
        std::snprintf(ext, sizeof ext, ".%.3d", volumes);
        const std::string volumeName = dir + ChangeNameExt(fileName, ext);

        ReadFully(source.Get(), buffer.data(), volumeSize, fileName);
        TFd volume(::open(volumeName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (volume.Get() < 0) throw EFOpenError("Cannot create file \"" + volumeName + "\". " + ErrnoText());
        WriteFully(volume.Get(), buffer.data(), volumeSize, volumeName);
        if (!volume.Close()) throw EWriteError("Cannot write file \"" + volumeName + "\". " + ErrnoText());
        position += volumeSize;
    }
    return volumes;
}

namespace {

// Gives the owner the permissions it needs on a folder to list and empty it.
void MakeFolderUsable(const fs::path& folder) {
    struct stat st {};
    if (::lstat(folder.c_str(), &st) == 0 && (st.st_mode & S_IRWXU) != S_IRWXU)
        ::chmod(folder.c_str(), (st.st_mode & 07777) | S_IRWXU);
}

// Deletes the content of a real folder (not a link), then the folder itself.
void DeleteFolderTree(const fs::path& folder) {
    MakeFolderUsable(folder);
    std::error_code ec;
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(it->path());

    for (const fs::path& entry : entries) {
        const fs::file_status status = fs::symlink_status(entry, ec);
        if (ec) continue;
        if (fs::is_directory(status)) {
            if (entry.filename().string().front() != '.') DeleteFolderTree(entry);
            continue;
        }
        if (!fs::is_symlink(status))
            fs::permissions(entry, fs::perms::owner_write, fs::perm_options::add | fs::perm_options::nofollow,
                            ec);
        fs::remove(entry, ec);
    }
    fs::remove(folder, ec);
}

// Lexically normal, without trailing '/' (except for "/").
fs::path NormalFolder(const std::string& path) {
    std::string s = fs::path(path).lexically_normal().string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return fs::path(s);
}

} // namespace

bool IsDeletableFolder(const std::string& path) {
    if (path.empty() || path.front() != '/') return false;
    const fs::path folder = NormalFolder(path);
    std::error_code ec;
    if (folder == "/" || fs::equivalent(folder, "/", ec)) return false;
    const char* home = std::getenv("HOME");
    if (home && *home) {
        const fs::path homePath = NormalFolder(home);
        if (folder == homePath || fs::equivalent(folder, homePath, ec)) return false;
    }
    return true;
}

void DeleteFolder(const std::string& path) {
    if (!IsDeletableFolder(path)) return;
    const fs::path folder = NormalFolder(path);
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(folder, ec);
    if (ec) return;
    if (fs::is_symlink(status)) {
        fs::remove(folder, ec);
        return;
    }
    if (fs::is_directory(status)) DeleteFolderTree(folder);
}

// --- Archiver binding -----------------------------------------------------------------------

namespace {
TDynLibrary GUnlhaLibrary;
TUnlhaEntry GUnlhaEntry = nullptr;
} // namespace

void HelperUtilsStartup() {
    HelperUtilsShutdown();
    if (GUnlhaLibrary.Open(GetExeDir() + "UNLHA32.DLL"))
        GUnlhaEntry = reinterpret_cast<TUnlhaEntry>(GUnlhaLibrary.Symbol("Unlha"));
}

void HelperUtilsShutdown() {
    GUnlhaEntry = nullptr;
    GUnlhaLibrary.Close();
}

void* UnlhaLibrary() {
    return GUnlhaLibrary.Handle();
}

TUnlhaEntry UnlhaEntry() {
    return GUnlhaEntry;
}

} // namespace zev
