// The single-instance lock: two holders exclude each other inside one process as
// between processes, a probe keeps nothing, the kernel frees the lock of a holder
// that dies, and the runtime folder is the user's own.
#include "platform/InstanceLock.h"

#include "platform/Exceptions.h"
#include "platform/TempDir.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

using namespace zev;
using namespace zevtest;
namespace fs = std::filesystem;

// The lock must belong to the object, not to the process: with a lock owned by the whole process,
// b would succeed while a holds it. The third object shows that a release frees the lock for a
// newcomer, after which a is the one shut out.
TEST(InstanceLock, TwoHoldersInOneProcessExcludeEachOther) {
    TTempFolder folder;
    TInstanceLock a(folder.Dir()), b(folder.Dir()), c(folder.Dir());
    EXPECT_FALSE(b.HeldElsewhere());
    ASSERT_TRUE(a.TryAcquire());
    EXPECT_TRUE(a.Held());
    EXPECT_TRUE(fs::exists(folder / "NoxMutex"));
    EXPECT_FALSE(a.HeldElsewhere()); // its own lock is not another's
    EXPECT_TRUE(b.HeldElsewhere());
    EXPECT_FALSE(b.TryAcquire());
    EXPECT_FALSE(b.Held());
    a.Release();
    EXPECT_FALSE(c.HeldElsewhere());
    EXPECT_TRUE(c.TryAcquire());
    EXPECT_TRUE(a.HeldElsewhere());
}

TEST(InstanceLock, AProbeKeepsNothingAndTheEndOfAHolderFreesIt) {
    TTempFolder folder;
    TInstanceLock probe(folder.Dir());
    EXPECT_FALSE(probe.HeldElsewhere());
    {
        TInstanceLock holder(folder.Dir());
        ASSERT_TRUE(holder.TryAcquire()); // the probe gave the lock back
        EXPECT_TRUE(probe.HeldElsewhere());
    }
    EXPECT_FALSE(probe.HeldElsewhere());
}

// The pipes fix the order: the parent probes only after the child has reported its attempt, and
// the child stays alive until the parent writes to it. The lock object is created after the fork,
// so it belongs to the child alone.
TEST(InstanceLock, TheKernelFreesTheLockOfAProcessThatDies) {
    TTempFolder folder;
    int toParent[2], toChild[2];
    ASSERT_EQ(::pipe(toParent), 0);
    ASSERT_EQ(::pipe(toChild), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TInstanceLock lock(folder.Dir());
        const char taken = lock.TryAcquire() ? 'y' : 'n';
        (void)!::write(toParent[1], &taken, 1);
        char go;
        (void)!::read(toChild[0], &go, 1);
        ::_exit(0); // no destructor runs: the lock is never released by the program
    }
    char taken = 0;
    ASSERT_EQ(::read(toParent[0], &taken, 1), 1);
    EXPECT_EQ(taken, 'y');
    TInstanceLock probe(folder.Dir());
    EXPECT_TRUE(probe.HeldElsewhere());
    (void)!::write(toChild[1], "x", 1);
    int status = 0;
    // Waiting for the child's end comes first, since the kernel closes its descriptors on exit; a
    // probe before that could still find the lock held.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_FALSE(probe.HeldElsewhere());
    EXPECT_TRUE(probe.TryAcquire());
    for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]}) ::close(fd);
}

// The link points to a name that does not exist. Following it would create that file, and
// answering "held" would look like a second running instance, so both calls throw instead.
TEST(InstanceLock, ALockFileThatIsALinkIsAnErrorNotAHeldLock) {
    TTempFolder folder;
    fs::create_symlink(folder / "elsewhere", folder / "NoxMutex");
    TInstanceLock lock(folder.Dir());
    EXPECT_THROW(lock.HeldElsewhere(), Exception);
    EXPECT_THROW(lock.TryAcquire(), Exception);
    EXPECT_FALSE(fs::exists(folder / "elsewhere"));
}

TEST(InstanceLock, RuntimeFolderIsTheUsersOwnFolderBelowXdgRuntimeDir) {
    TTempFolder folder;
    {
        TScopedEnv runtime("XDG_RUNTIME_DIR", folder.Path().string());
        EXPECT_EQ(InstanceRuntimeFolder(), folder.Dir() + "zevlumo/");
        EXPECT_EQ(ModeOf(folder / "zevlumo"), 0700u);
    }
    // An unset variable and a relative path both lead to the user's temporary folder instead of an
    // error.
    for (const std::optional<std::string>& unusable :
         {std::optional<std::string>(), std::optional<std::string>("rel")}) {
        TScopedEnv runtime("XDG_RUNTIME_DIR", unusable);
        EXPECT_EQ(InstanceRuntimeFolder(), UserTempDir());
    }
    // The real folder has to go before a link can take its name. The link leads to an existing
    // folder, yet it is refused rather than replaced by the fallback.
    fs::remove(folder / "zevlumo");
    fs::create_directory(folder / "target");
    fs::create_directory_symlink(folder / "target", folder / "zevlumo");
    TScopedEnv runtime("XDG_RUNTIME_DIR", folder.Path().string());
    EXPECT_THROW(InstanceRuntimeFolder(), Exception);
}
