#include "platform/TempDir.h"

#include "platform/Exceptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace zev {

namespace {

std::string WithSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

[[noreturn]] void Refuse(const std::string& folder, const std::string& why) {
    throw Exception("Cannot use the temporary folder \"" + folder + "\": " + why);
}

} // namespace

std::string PrivateTempDir(const std::string& base) {
    const std::string folder = WithSlash(base) + "zevlumo-" + std::to_string(::geteuid());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) Refuse(folder, std::strerror(errno));
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0) Refuse(folder, std::strerror(errno));
    if (S_ISLNK(st.st_mode)) Refuse(folder, "it is a symbolic link");
    if (!S_ISDIR(st.st_mode)) Refuse(folder, "it is not a folder");
    if (st.st_uid != ::geteuid()) Refuse(folder, "it belongs to another user");
    if ((st.st_mode & 07777) != 0700 && ::chmod(folder.c_str(), 0700) != 0)
        Refuse(folder, std::strerror(errno));
    return folder + '/';
}

std::string UserTempDir() {
    const std::string tmpdir = Env("TMPDIR");
    if (!tmpdir.empty()) return WithSlash(tmpdir);
    return PrivateTempDir("/tmp");
}

std::string XdgDataHome() {
    const std::string xdg = Env("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') return WithSlash(xdg);
    return WithSlash(Env("HOME")) + ".local/share/";
}

std::string WindowsDir() {
    const std::string dir = Env("ZEV_WINDOWS_DIR");
    if (!dir.empty()) return WithSlash(dir);
    return XdgDataHome() + "zevlumo/windows/";
}

} // namespace zev
