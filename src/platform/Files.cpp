/*
 * Turns the error codes of the base file functions into exceptions, or into a false answer in
 * TryReadWholeFile. Atomic writes and copies share ReplaceFile, which creates a temporary file,
 * settles its permissions, writes it and commits it, and throws at the first step that fails.
 * WriteWholeFile stands apart and truncates the target itself.
 */
#include "platform/Files.h"

#include "base/FileIo.h"
#include "base/FileReplacement.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zev {

namespace {

std::string CannotOpen(const std::string& path, int error) {
    return "Cannot open file \"" + path + "\". " + base::ErrorText(error);
}

[[noreturn]] void WriteFailed(const char* what, const std::string& path, int error) {
    throw EWriteError("Cannot " + std::string(what) + " file \"" + path + "\". " + base::ErrorText(error));
}

// Writes Data as the new content of Path through a temporary file; Mode gives the
// permissions of a new file (a replaced file's permissions win when KeepOld).
void ReplaceFile(const std::string& path, const void* data, size_t size, TWriteMode mode, unsigned newMode,
                 bool keepOld) {
    base::TFileReplacement file;
    if (const int error = file.Create(path, newMode)) WriteFailed("create", path, error);
    struct stat st {};
    // This comes before the commit, so the new content never appears under the name with other
    // permissions. The mask drops the file type bits and keeps the permission, set-id and sticky
    // bits.
    if (keepOld && ::stat(path.c_str(), &st) == 0) file.SetMode(st.st_mode & 07777);
    if (const int error = file.Write(data, size)) WriteFailed("write", path, error);
    if (const int error = file.Commit(mode == TWriteMode::Durable)) WriteFailed("replace", path, error);
}

} // namespace

bool TryReadWholeFile(const std::string& path, TBytes& out) {
    TBytes data;
    if (base::ReadRegularFile(path, data) != 0) return false;
    // Assigned only after a successful read, so the caller's bytes stay as they were on failure.
    out = std::move(data);
    return true;
}

TBytes ReadWholeFile(const std::string& path) {
    TBytes data;
    if (const int error = base::ReadRegularFile(path, data)) throw EFOpenError(CannotOpen(path, error));
    return data;
}

void WriteFileAtomic(const std::string& path, const void* data, size_t size, TWriteMode mode) {
    ReplaceFile(path, data, size, mode, 0644, true);
}

void CopyFileAtomic(const std::string& source, const std::string& target, TWriteMode mode) {
    uint64_t size = 0;
    int error = 0;
    base::TFileDescriptor fd = base::OpenRegularFile(source, size, error);
    if (error) throw EFOpenError(CannotOpen(source, error));
    struct stat st {};
    // Asking the open descriptor rather than the path keeps permissions and bytes from the same
    // file, even if the name is given to another one meanwhile.
    if (::fstat(fd.Get(), &st) != 0) throw EFOpenError(CannotOpen(source, errno));
    TBytes data;
    // The size only reserves room; the copy holds what ReadToEnd delivers.
    data.reserve(static_cast<size_t>(size));
    if ((error = base::ReadToEnd(fd.Get(), data)) != 0) throw EFOpenError(CannotOpen(source, error));
    // With keepOld false the source's mode stands, and the permissions of a file already at the
    // target are not looked at.
    ReplaceFile(target, data.data(), data.size(), mode, st.st_mode & 07777, false);
}

void WriteWholeFile(const std::string& path, const void* data, size_t size) {
    base::TFileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd.Valid()) throw EFOpenError("Cannot create file \"" + path + "\". " + base::ErrorText(errno));
    int error = base::WriteAll(fd.Get(), data, size);
    // A late write error can surface at the close, so it counts as well; after a failed write the
    // first error is the one reported.
    if (!error) error = fd.Close();
    if (error) WriteFailed("write", path, error);
}

std::optional<TFileStamp> FileStamp(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    TFileStamp stamp;
    stamp.Size = static_cast<int64_t>(st.st_size);
    // Widened to 64 bits before the multiplication: 2 s and 5 ns give 2000000005.
    stamp.ModifiedNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return stamp;
}

TFileReader::TFileReader(const std::string& path) : FPath(path) {
    int error = 0;
    base::TFileDescriptor fd = base::OpenRegularFile(path, FSize, error);
    if (error) throw EFOpenError(CannotOpen(path, error));
    // Ownership passes from the local descriptor to this object, whose destructor closes it.
    FFd = fd.Release();
}

TFileReader::~TFileReader() {
    if (FFd >= 0) ::close(FFd);
}

void TFileReader::ReadExactly(void* buffer, size_t size) {
    size_t done = 0;
    if (const int error = base::ReadUpTo(FFd, buffer, size, done))
        throw EReadError("Cannot read file \"" + FPath + "\". " + base::ErrorText(error));
    // Fewer bytes without an error code mean the file ended. The buffer's first bytes have been
    // overwritten by then.
    if (done < size) throw EReadError();
}

} // namespace zev
