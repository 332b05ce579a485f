#include "platform/Files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zev {

bool TryReadWholeFile(const std::string& path, TBytes& out) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    TBytes data;
    data.reserve(static_cast<size_t>(st.st_size));
    uint8_t buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        data.insert(data.end(), buf, buf + n);
    }
    ::close(fd);
    out = std::move(data);
    return true;
}

TBytes ReadWholeFile(const std::string& path) {
    TBytes data;
    if (!TryReadWholeFile(path, data)) throw EFOpenError("Cannot open file \"" + path + "\". " + std::strerror(errno));
    return data;
}

void WriteFileAtomic(const std::string& path, const void* data, size_t size, TWriteMode mode) {
    std::string tmp = path + ".tmp~";
    auto fail = [&](const char* what) {
        int err = errno;
        ::unlink(tmp.c_str());
        throw EWriteError("Cannot " + std::string(what) + " file \"" + path + "\". " + std::strerror(err));
    };
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) fail("create");
    const uint8_t* p = static_cast<const uint8_t*>(data);
    size_t left = size;
    while (left) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            fail("write");
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (mode == TWriteMode::Durable && ::fsync(fd) != 0 && errno != EINVAL) {
        ::close(fd);
        fail("write");
    }
    if (::close(fd) != 0) fail("write");
    // Keep the permissions of the file being replaced.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) ::chmod(tmp.c_str(), st.st_mode & 07777);
    if (::rename(tmp.c_str(), path.c_str()) != 0) fail("replace");
}

} // namespace zev
