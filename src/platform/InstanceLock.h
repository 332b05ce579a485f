#pragma once
// The lock that lets one editor run per user: the file "NoxMutex" in the per-user
// runtime folder, locked with flock on a descriptor kept open while the lock is
// held. The kernel drops the lock when the holder ends, also when it dies. flock
// locks belong to the open file, not to the process, so two lock objects of one
// process exclude each other like two processes do.
#include "base/FileDescriptor.h"

#include <string>

namespace zev {

inline constexpr const char* kInstanceLockName = "NoxMutex";

// The folder of the lock and of the running editor's activation channel, with a
// trailing '/': "$XDG_RUNTIME_DIR/zevlumo/" when the variable names an absolute
// folder, else the per-user temporary folder (UserTempDir). Created with mode 0700
// when missing; raises Exception when it is not this user's own real folder.
std::string InstanceRuntimeFolder();

class TInstanceLock {
public:
    // The lock file is Folder + "NoxMutex".
    explicit TInstanceLock(const std::string& folder);
    ~TInstanceLock() { Release(); }
    TInstanceLock(const TInstanceLock&) = delete;
    TInstanceLock& operator=(const TInstanceLock&) = delete;

    // Whether another holder has the lock at this moment. Takes the lock for an
    // instant when it is free and gives it back; keeps nothing.
    bool HeldElsewhere();
    // Takes the lock and keeps it until Release or the object's end; false when
    // another holder has it. True at once when this object holds it already.
    bool TryAcquire();
    void Release();
    bool Held() const { return FFile.Valid(); }

    const std::string& Path() const { return FPath; }

private:
    std::string FPath;
    base::TFileDescriptor FFile;
};

} // namespace zev
