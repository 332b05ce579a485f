/*
 * Moves, gives up and closes an owned descriptor; -1 marks an empty object.
 */
#include "base/FileDescriptor.h"

#include <cerrno>
#include <unistd.h>

namespace zev::base {

TFileDescriptor& TFileDescriptor::operator=(TFileDescriptor&& other) noexcept {
    if (this != &other) {
        Reset();
        FFd = other.Release();
    }
    return *this;
}

int TFileDescriptor::Release() {
    const int fd = FFd;
    FFd = -1;
    return fd;
}

void TFileDescriptor::Reset() {
    if (FFd >= 0) ::close(FFd);
    FFd = -1;
}

int TFileDescriptor::Close() {
    if (FFd < 0) return 0;
    // Release empties the object first, so the destructor cannot close the number again if close
    // fails.
    const int rc = ::close(Release());
    return rc == 0 ? 0 : errno;
}

} // namespace zev::base
