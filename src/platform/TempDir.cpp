/*
 * Works out per-user folder paths and creates the ones that must be private. UserTempDir picks the
 * base, PrivateTempDir puts the effective user id in the name, and PrivateFolder makes and checks
 * the folder, in which MakeUniqueTempFolder then draws a fresh one. XdgDataHome and WindowsDir
 * only compute a path.
 */
#include "platform/TempDir.h"

#include "platform/Environment.h"
#include "platform/Exceptions.h"
#include "platform/Paths.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace zev {

namespace {

[[noreturn]] void Refuse(const std::string& folder, const std::string& why) {
    throw Exception("Cannot use the folder \"" + folder + "\": " + why);
}

} // namespace

std::string PrivateTempDir(const std::string& base) {
    return PrivateFolder(WithTrailingSlash(base) + "zevlumo-" + std::to_string(::geteuid()));
}

// Trailing slashes go first because lstat on "dir/" follows a link, which would hide it from the
// S_ISLNK test.
std::string PrivateFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) Refuse(folder, std::strerror(errno));
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0) Refuse(folder, std::strerror(errno));
    if (S_ISLNK(st.st_mode)) Refuse(folder, "it is a symbolic link");
    if (!S_ISDIR(st.st_mode)) Refuse(folder, "it is not a folder");
    if (st.st_uid != ::geteuid()) Refuse(folder, "it belongs to another user");
    // The mask 07777 takes in the setuid, setgid and sticky bits, so 02700 is reset to 0700 as
    // well.
    if ((st.st_mode & 07777) != 0700 && ::chmod(folder.c_str(), 0700) != 0) Refuse(folder, std::strerror(errno));
    return folder + '/';
}

std::string UserTempDir() {
    // A $TMPDIR may be shared with other users just like /tmp, so the program
    // keeps its files in its own checked folder there too.
    return PrivateTempDir(EnvOr("TMPDIR", "/tmp"));
}

std::string XdgDataHome() {
    const std::string xdg = EnvOr("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') return WithTrailingSlash(xdg);
    return WithTrailingSlash(HomeFolder()) + ".local/share/";
}

std::string WindowsDir() {
    const std::string dir = EnvOr("ZEV_WINDOWS_DIR");
    if (!dir.empty()) return WithTrailingSlash(dir);
    return XdgDataHome() + "zevlumo/windows/";
}

std::string MakeUniqueTempFolder(const std::string& prefix) {
    // mkdtemp replaces the six X in place, so pattern then holds the real path.
    std::string pattern = UserTempDir() + prefix + "XXXXXX";
    if (!mkdtemp(pattern.data())) throw Exception("Cannot create a temporary folder under " + UserTempDir());
    return pattern + "/";
}

} // namespace zev
