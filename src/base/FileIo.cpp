/*
 * Opens, reads and writes files through descriptors, reporting failures as return values or
 * through an error parameter. ReadRegularFile chains OpenRegularFile, which checks the entry, and
 * ReadToEnd, which collects the bytes. The loops carry on after short transfers and interrupted
 * calls.
 */
#include "base/FileIo.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zev::base {

std::string ErrorText(int error) {
    if (error == kNotRegularFile) return "It is not a regular file";
    return std::strerror(error);
}

TFileDescriptor OpenRegularFile(const std::string& path, uint64_t& size, int& error) {
    size = 0;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    // It changes nothing for the regular files that pass the check below.
    TFileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.Valid()) {
        error = errno;
        return fd;
    }
    // The check looks at the open descriptor, not the path, so it holds for the very file that is
    // read later even if the name is replaced meanwhile.
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) {
        error = errno;
        return TFileDescriptor();
    }
    if (!S_ISREG(st.st_mode)) {
        error = kNotRegularFile;
        return TFileDescriptor();
    }
    error = 0;
    size = static_cast<uint64_t>(st.st_size);
    return fd;
}

int ReadRegularFile(const std::string& path, std::vector<uint8_t>& out) {
    out.clear();
    uint64_t size = 0;
    int error = 0;
    const TFileDescriptor fd = OpenRegularFile(path, size, error);
    if (error) return error;
    // The size is only a hint for the allocation: ReadToEnd stops at the real end, so a file that
    // grew or shrank is still read as it is.
    out.reserve(static_cast<size_t>(size));
    return ReadToEnd(fd.Get(), out);
}

int ReadToEnd(int fd, std::vector<uint8_t>& out) {
    uint8_t buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Bytes read before the error stay in Out.
            return errno;
        }
        if (n == 0) return 0;
        out.insert(out.end(), buffer, buffer + n);
    }
}

int ReadUpTo(int fd, void* buffer, size_t size, size_t& done) {
    auto* p = static_cast<uint8_t*>(buffer);
    done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, p + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // An early end is no error: the caller must compare Done with Size.
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    return 0;
}

int WriteAll(int fd, const void* data, size_t size) {
    auto* p = static_cast<const uint8_t*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // Without this, a write that takes nothing would repeat forever.
        if (n == 0) return EIO;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return 0;
}

} // namespace zev::base
