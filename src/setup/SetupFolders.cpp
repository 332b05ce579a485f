#include "setup/SetupFolders.h"

#include "ZEV_RT/HelperUtils.h"
#include "platform/Exceptions.h"
#include "platform/TempDir.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace zev::setup {

namespace {

// Closes a descriptor when it goes out of scope.
struct TFd {
    int Fd;
    ~TFd() {
        if (Fd >= 0) ::close(Fd);
    }
};

std::string Reason(int error) { return std::strerror(error); }

} // namespace

std::string GetWindowsDir() { return AddBackslash(WindowsDir()); }

std::string GetProgramFilesDir() { return AddBackslash(XdgDataHome()); }

std::string GetProgramsDir() { return AddBackslash(XdgDataHome() + "applications"); }

std::string VolumeName(const std::string& archive, int i) {
    char ext[16];
    std::snprintf(ext, sizeof ext, ".%.3d", i);
    return fs::path(archive).replace_extension(ext).string();
}

void JoinVolumes(const std::string& archive, const std::string& folder, int count) {
    const std::string output = AddBackslash(folder) + fs::path(archive).filename().string();
    TFd out{::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644)};
    if (out.Fd < 0) throw EFOpenError("Cannot create file \"" + output + "\". " + Reason(errno));
    char buffer[8192];
    for (int i = 1; i <= count; ++i) {
        const std::string volume = VolumeName(archive, i);
        TFd in{::open(volume.c_str(), O_RDONLY | O_CLOEXEC)};
        if (in.Fd < 0) throw EFOpenError("Cannot open file \"" + volume + "\". " + Reason(errno));
        for (;;) {
            const ssize_t got = ::read(in.Fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) throw EReadError("Cannot read file \"" + volume + "\". " + Reason(errno));
            if (got == 0) break;
            for (ssize_t done = 0; done < got;) {
                const ssize_t put = ::write(out.Fd, buffer + done, size_t(got - done));
                if (put < 0 && errno == EINTR) continue;
                if (put < 0) throw EWriteError("Cannot write file \"" + output + "\". " + Reason(errno));
                done += put;
            }
        }
    }
    if (::close(out.Fd) != 0) {
        out.Fd = -1;
        throw EWriteError("Cannot write file \"" + output + "\". " + Reason(errno));
    }
    out.Fd = -1;
}

} // namespace zev::setup
