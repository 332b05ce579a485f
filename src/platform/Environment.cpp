/*
 * Reads environment variables with a fallback, and finds the home folder from HOME, then the
 * password database, then as the root folder.
 */
#include "platform/Environment.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace zev {

std::string EnvOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : fallback;
}

namespace {

std::string PasswordHome() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf answers -1 when it knows no limit, hence the fixed size. The strings of the found
    // entry lie in this buffer, so it must outlive them.
    std::vector<char> buffer(static_cast<size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir ||
        !*found->pw_dir)
        return std::string();
    return found->pw_dir;
}

} // namespace

std::string HomeFolder() {
    std::string home = EnvOr("HOME");
    if (home.empty()) home = PasswordHome();
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    return home.empty() ? std::string("/") : home;
}

} // namespace zev
