/*
 * Unpacks an archive held whole in memory, in passes whose order matters. All headers are read and
 * all member paths checked before the first member is written; then folders and files are created
 * in archive order, and folder modes and times are applied at the end. Every path is walked part
 * by part from one open descriptor of the target folder. Failures travel as EUnlhaError and end
 * the extraction, leaving the members already finished in place.
 */
#include "unlha32/Extractor.h"

#include "base/FileDescriptor.h"
#include "base/FileIo.h"
#include "base/FileReplacement.h"
#include "unlha32/ArchiveReader.h"
#include "unlha32/FileIo.h"
#include "unlha32/UnlhaResult.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zev::unlha {

namespace {

// Takes the reason from errno, so a caller that holds an error code as a value must store it in
// errno first.
[[noreturn]] void WriteFailed(const std::string& what) {
    throw EUnlhaError(UNLHA_WRITE_FAILED, what + ": " + std::strerror(errno));
}

using TFd = base::TFileDescriptor;

std::string JoinParts(const std::vector<std::string>& parts, size_t count) {
    std::string s;
    for (size_t i = 0; i < count; ++i) s += (i ? "/" : "") + parts[i];
    return s;
}

// Creates the folder and its missing parents.
void MakeFolders(const std::string& path) {
    // Each prefix that ends before a slash is created in turn: "a/b" makes "a", then "a/b".
    // Starting at 1 keeps a leading slash from giving an empty prefix.
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '/') continue;
        const std::string prefix = path.substr(0, i);
        if (::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) WriteFailed("cannot create folder " + prefix);
    }
    // EEXIST is also what mkdir reports for a plain file of that name, so the result is checked
    // once more. stat follows links, which lets the target itself be a link to a folder.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        WriteFailed("cannot create folder " + path);
    }
}

// Refuses a member whose path goes through an existing symbolic link below the target.
void CheckNoLinks(int targetFd, const TArchiveMember& m) {
    // A file's last part is left out: the final rename replaces a link of that name instead of
    // writing through it.
    const size_t folders = m.Header.IsFolder() ? m.Components.size() : m.Components.size() - 1;
    for (size_t i = 1; i <= folders; ++i) {
        // Prefixes grow from the shortest, because AT_SYMLINK_NOFOLLOW covers just the last part
        // of a path; the parts before it were tested in earlier rounds.
        const std::string prefix = JoinParts(m.Components, i);
        struct stat st {};
        if (::fstatat(targetFd, prefix.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return; // not there yet
        if (S_ISLNK(st.st_mode))
            throw EUnlhaError(UNLHA_UNSAFE_PATH, "member path \"" + JoinParts(m.Components, m.Components.size()) +
                                                     "\" goes through the symbolic link " + prefix);
    }
}

// Opens (creating where missing) the folder made of the first `count` parts,
// never following a link.
TFd OpenFolder(int targetFd, const std::vector<std::string>& parts, size_t count, bool create) {
    // Works on a duplicate, so the result can be closed on its own while targetFd stays open. With
    // count 0 the result is the target folder itself.
    TFd fd(::dup(targetFd));
    if (fd.Get() < 0) WriteFailed("cannot open the target folder");
    for (size_t i = 0; i < count; ++i) {
        if (create && ::mkdirat(fd.Get(), parts[i].c_str(), 0777) != 0 && errno != EEXIST)
            WriteFailed("cannot create folder " + JoinParts(parts, i + 1));
        // Opening relative to the folder just opened, with O_NOFOLLOW, makes a part that became a
        // link after CheckNoLinks fail here.
        TFd next(::openat(fd.Get(), parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (next.Get() < 0) {
            if (errno == ELOOP)
                throw EUnlhaError(UNLHA_UNSAFE_PATH, "folder " + JoinParts(parts, i + 1) + " is a symbolic link");
            WriteFailed("cannot open folder " + JoinParts(parts, i + 1));
        }
        fd = std::move(next);
    }
    return fd;
}

void SetTimes(int fd, int64_t mtime) {
    // The first entry is the access time, which UTIME_OMIT leaves as it is.
    timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(mtime), 0}};
    ::futimens(fd, times); // a file system without times keeps the extraction time
}

void ExtractFile(int targetFd, const uint8_t* archive, const TArchiveMember& m) {
    const TFd folder = OpenFolder(targetFd, m.Components, m.Components.size() - 1, true);
    const std::string& name = m.Components.back();
    const std::string shown = JoinParts(m.Components, m.Components.size());
    std::string temp;
    int error = 0;
    // The temporary file lies in the destination folder, so the later rename stays within one file
    // system and replaces an old file in one step.
    TFd file = base::CreateTemporaryFile(folder.Get(), name, 0666, temp, error);
    if (!file.Valid()) {
        errno = error;
        WriteFailed("cannot create " + shown);
    }
    try {
        DecodeMember(archive, m, [&](const uint8_t* p, size_t n) {
            if ((errno = base::WriteAll(file.Get(), p, n)) != 0) WriteFailed("cannot write " + shown);
        });
        if (m.Header.HasMode) ::fchmod(file.Get(), m.Header.Mode & 0777);
        SetTimes(file.Get(), m.Header.MTime);
        // Closed before the rename, so that an error reported only at close still leaves the old
        // file under the final name.
        if ((errno = file.Close()) != 0) WriteFailed("cannot write " + shown);
        if (::renameat(folder.Get(), temp.c_str(), folder.Get(), name.c_str()) != 0)
            WriteFailed("cannot write " + shown);
    } catch (...) {
        ::unlinkat(folder.Get(), temp.c_str(), 0);
        // By now the temporary name is removed, and the caller gets the original error.
        throw;
    }
}

} // namespace

TExtractStats ExtractArchive(const std::string& archivePath, const std::string& target) {
    std::vector<uint8_t> archive;
    std::string error;
    if (!ReadWholeFile(archivePath, archive, error))
        throw EUnlhaError(UNLHA_SOURCE_UNREADABLE, "cannot read archive " + archivePath + ": " + error);
    // Runs before MakeFolders, so an archive rejected here leaves no new target folder behind.
    const std::vector<TArchiveMember> members = ReadMembers(archive.data(), archive.size());

    MakeFolders(target);
    const TFd targetFd(::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (targetFd.Get() < 0) WriteFailed("cannot open folder " + target);
    for (const TArchiveMember& m : members) CheckNoLinks(targetFd.Get(), m);

    TExtractStats stats;
    std::vector<const TArchiveMember*> folders;
    for (const TArchiveMember& m : members) {
        if (m.Header.IsFolder()) {
            OpenFolder(targetFd.Get(), m.Components, m.Components.size(), true);
            folders.push_back(&m);
            ++stats.Folders;
        } else {
            ExtractFile(targetFd.Get(), archive.data(), m);
            ++stats.Files;
            stats.Bytes += m.Header.OriginalSize;
        }
    }
    // Folder permissions and times last (deepest first), so that writing into a
    // folder neither fails on its final mode nor changes its final time.
    for (auto it = folders.rbegin(); it != folders.rend(); ++it) {
        // Walking backwards reopens a subfolder listed after its parent while the parent still has
        // its creation mode; a parent already set to mode 0 could block that open.
        const TArchiveMember& m = **it;
        // No parts means the target folder itself, whose mode and time are left alone.
        if (m.Components.empty()) continue;
        const TFd fd = OpenFolder(targetFd.Get(), m.Components, m.Components.size(), false);
        if (m.Header.HasMode) ::fchmod(fd.Get(), m.Header.Mode & 0777);
        SetTimes(fd.Get(), m.Header.MTime);
    }
    return stats;
}

} // namespace zev::unlha
