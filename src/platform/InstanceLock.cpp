#include "platform/InstanceLock.h"

#include "platform/Environment.h"
#include "platform/Exceptions.h"
#include "platform/TempDir.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zev {

namespace {

// The lock file opened (created when missing) without following a link. A file
// that cannot be opened is an error, not a held lock: the editor must not end
// silently because of it.
base::TFileDescriptor OpenLockFile(const std::string& path) {
    base::TFileDescriptor file(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!file.Valid()) throw Exception("Cannot open the lock file \"" + path + "\": " + std::strerror(errno));
    return file;
}

// Locks the file without waiting: true when locked, false when another holder has it.
bool TryLock(const base::TFileDescriptor& file, const std::string& path) {
    int rc;
    do rc = ::flock(file.Get(), LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc == 0) return true;
    if (errno == EWOULDBLOCK) return false;
    throw Exception("Cannot lock \"" + path + "\": " + std::strerror(errno));
}

} // namespace

std::string InstanceRuntimeFolder() {
    const std::string runtime = EnvOr("XDG_RUNTIME_DIR");
    if (!runtime.empty() && runtime.front() == '/') return PrivateFolder(runtime + "/zevlumo");
    return UserTempDir();
}

TInstanceLock::TInstanceLock(const std::string& folder) : FPath(folder + kInstanceLockName) {}

bool TInstanceLock::HeldElsewhere() {
    if (Held()) return false;
    base::TFileDescriptor probe = OpenLockFile(FPath);
    return !TryLock(probe, FPath); // closing the probe gives the lock back
}

bool TInstanceLock::TryAcquire() {
    if (Held()) return true;
    base::TFileDescriptor file = OpenLockFile(FPath);
    if (!TryLock(file, FPath)) return false;
    FFile = std::move(file);
    return true;
}

void TInstanceLock::Release() { FFile.Reset(); }

} // namespace zev
