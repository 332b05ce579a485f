/*
 * Writes new content beside a target and swaps it in with one rename. Create draws a name and
 * opens the file, Write and SetMode work on its descriptor, and Commit closes and renames it. A
 * non-empty FTemp means a temporary file is still owned, and Discard relies on that to decide
 * whether to unlink.
 */
#include "base/FileReplacement.h"

#include "base/FileIo.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace zev::base {

namespace {

// The longest part of the target's name kept in the temporary name, so that the
// name stays within the file system's limit of 255 bytes.
constexpr size_t kKeptNameBytes = 200;

// Each thread seeds its own engine once, so later draws need no lock; the counter gives every
// thread's seed a different part.
uint64_t NextRandom() {
    static std::atomic<uint64_t> counter{0};
    thread_local std::mt19937_64 engine = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), static_cast<unsigned>(::getpid()),
                           static_cast<unsigned>(counter.fetch_add(1))};
        return std::mt19937_64(seed);
    }();
    return engine();
}

} // namespace

std::string TemporaryNameFor(const std::string& target) {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const size_t slash = target.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // "maps/a.txt" becomes "maps/.a.txt." plus eight characters and "~"; the longest name is 1 +
    // 200 + 1 + 8 + 1 = 211 bytes.
    std::string temp = target.substr(0, nameStart) + '.' + target.substr(nameStart, kKeptNameBytes) + '.';
    uint64_t r = NextRandom();
    for (int i = 0; i < 8; ++i, r /= 62) temp += kLetters[r % 62];
    return temp + '~';
}

TFileDescriptor CreateTemporaryFile(int dirFd, const std::string& target, unsigned mode, std::string& temp,
                                    int& error) {
    // A name that exists already (a leftover, a planted file or link, another
    // writer's file) is never opened: another name is drawn.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = TemporaryNameFor(target);
        TFileDescriptor fd(::openat(dirFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                    static_cast<mode_t>(mode)));
        if (fd.Valid()) {
            temp = std::move(name);
            error = 0;
            return fd;
        }
        // Only a name clash is worth another draw; other errors, such as a missing folder, end the
        // attempts at once.
        if (errno != EEXIST) {
            error = errno;
            return fd;
        }
    }
    error = EEXIST;
    return TFileDescriptor();
}

TFileReplacement::~TFileReplacement() { Discard(); }

int TFileReplacement::Create(const std::string& target, unsigned mode) {
    // Reusing the object first drops an uncommitted file, whose name would otherwise be
    // overwritten and the file left behind.
    Discard();
    FTarget = target;
    int error = 0;
    FFd = CreateTemporaryFile(AT_FDCWD, target, mode, FTemp, error);
    return error;
}

int TFileReplacement::Write(const void* data, size_t size) {
    if (!FFd.Valid()) return EBADF;
    return WriteAll(FFd.Get(), data, size);
}

int TFileReplacement::SetMode(unsigned mode) {
    if (!FFd.Valid()) return EBADF;
    return ::fchmod(FFd.Get(), static_cast<mode_t>(mode)) == 0 ? 0 : errno;
}

int TFileReplacement::Commit(bool durable) {
    if (!FFd.Valid()) return EBADF;
    if (durable && ::fsync(FFd.Get()) != 0 && errno != EINVAL) return errno;
    // Closing before the rename lets a late write error leave the target untouched. After a
    // failure here or in the rename, FTemp stays set for Discard, but a second Commit answers
    // EBADF.
    if (const int error = FFd.Close()) return error;
    if (::rename(FTemp.c_str(), FTarget.c_str()) != 0) return errno;
    // The temporary name no longer exists, so the destructor must not unlink it.
    FTemp.clear();
    return 0;
}

void TFileReplacement::Discard() {
    FFd.Reset();
    if (!FTemp.empty()) ::unlink(FTemp.c_str());
    FTemp.clear();
}

} // namespace zev::base
