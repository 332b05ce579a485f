/*
 * Gives tests temporary folders, whole-file reading and writing, hex conversion, and guards that
 * change process state and restore it when they go out of scope. Temporary folders are made under
 * RunFolder(), which must be set before the first one is created. The text functions go through
 * the byte functions, which throw when a file cannot be opened. The environment and file-size
 * guards affect the whole process, so they should be nested and not overlap between threads.
 */
#include "support/TestSupport.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace zevtest {

namespace {
std::atomic<int> gCounter{0};
}

TTempFolder::TTempFolder() {
    // The atomic increment gives each folder its own name (t1, t2 and so on), even when several
    // threads create them.
    FPath = RunFolder() / ("t" + std::to_string(++gCounter));
    fs::remove_all(FPath);
    fs::create_directories(FPath);
}

TTempFolder::~TTempFolder() {
    std::error_code ec;
    // Make read-only folders writable again so that remove_all can empty them.
    for (auto it = fs::recursive_directory_iterator(FPath, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Symbolic links are skipped because changing permissions follows them and could alter a
        // folder outside this one.
        if (it->is_directory(ec) && !it->is_symlink(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(FPath, ec);
}

void WriteFile(const fs::path& path, const Bytes& data) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) throw std::runtime_error("cannot write " + path.string());
    f.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

void WriteText(const fs::path& path, std::string_view text) { WriteFile(path, ToBytes(text)); }

Bytes ReadFile(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) throw std::runtime_error("cannot read " + path.string());
    return Bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

std::string ReadText(const fs::path& path) {
    Bytes b = ReadFile(path);
    return std::string(b.begin(), b.end());
}

std::vector<std::string> EntryNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order; sorting lets tests compare the list directly.
    std::sort(names.begin(), names.end());
    return names;
}

unsigned ModeOf(const fs::path& path) {
    struct stat st {};
    // lstat examines a symbolic link itself, not its target.
    if (::lstat(path.c_str(), &st) != 0) throw std::runtime_error("cannot examine " + path.string());
    // Keeps the permission, set-id and sticky bits and drops the file type.
    return st.st_mode & 07777;
}

Bytes FromHex(std::string_view hex) {
    Bytes out;
    // Holds the first digit of a pair, or -1 when none is waiting. Other characters are skipped
    // even inside a pair, so "4 1" gives 0x41.
    int nibble = -1;
    for (char c : hex) {
        int v;
        if (c >= '0' && c <= '9') v = c - '0';
        else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
        else continue;
        if (nibble < 0) nibble = v;
        else {
            out.push_back(static_cast<uint8_t>(nibble * 16 + v));
            nibble = -1;
        }
    }
    if (nibble >= 0) throw std::invalid_argument("odd number of hex digits");
    return out;
}

std::string ToHex(const Bytes& data) {
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (size_t i = 0; i < data.size(); ++i) {
        if (i) s += ' ';
        s += digits[data[i] >> 4];
        s += digits[data[i] & 15];
    }
    return s;
}

Bytes ToBytes(std::string_view s) { return Bytes(s.begin(), s.end()); }

std::string RepeatHex(const std::string& hex, int n) {
    std::string s;
    // The trailing space does no harm, since FromHex ignores it.
    for (int i = 0; i < n; ++i) s += hex + " ";
    return s;
}

TScopedEnv::TScopedEnv(const char* name, std::optional<std::string> value) : FName(name) {
    // FOld stays empty when the variable was unset, which differs from holding an empty string;
    // the destructor then unsets it again.
    if (const char* old = std::getenv(name)) FOld = old;
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
}

TScopedEnv::~TScopedEnv() {
    if (FOld) setenv(FName.c_str(), FOld->c_str(), 1);
    else unsetenv(FName.c_str());
}

TScopedFileSizeLimit::TScopedFileSizeLimit(uint64_t bytes) {
    // The signal a write beyond the limit raises would end the process.
    FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    FOldLimit = limit.rlim_cur;
    // Only the soft limit is lowered; the untouched hard limit lets the destructor raise it again
    // without privileges.
    limit.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("cannot limit the file size");
}

TScopedFileSizeLimit::~TScopedFileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = FOldLimit;
    setrlimit(RLIMIT_FSIZE, &limit);
    // The handler comes back only after the limit, so the signal stays ignored while the lower
    // limit applies.
    std::signal(SIGXFSZ, FOldHandler);
}

} // namespace zevtest
