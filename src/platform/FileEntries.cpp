/*
 * Examines, lists and removes single directory entries, changes a mode and joins files. Queries
 * and removals report failure in their answer, while the mode change and the join throw with the
 * system's error text. The join streams its inputs through one fixed buffer, so its memory use
 * does not grow with the files.
 */
#include "platform/FileEntries.h"

#include "base/FileDescriptor.h"
#include "base/FileIo.h"
#include "platform/Exceptions.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zev {

TEntryType EntryTypeOf(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return TEntryType::None;
    if (S_ISLNK(st.st_mode)) return TEntryType::Link;
    if (S_ISDIR(st.st_mode)) return TEntryType::Folder;
    if (S_ISREG(st.st_mode)) return TEntryType::File;
    return TEntryType::Other;
}

bool IsOwnerWritable(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) != 0;
}

std::vector<std::string> FolderEntryNames(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir)) {
        // Copied because the next readdir may overwrite the entry.
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

bool RemoveFileEntry(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool RemoveEmptyFolder(const std::string& path) { return ::rmdir(path.c_str()) == 0; }

void SetFileMode(const std::string& path, unsigned mode) {
    if (::chmod(path.c_str(), mode) != 0)
        throw EWriteError("Cannot write file \"" + path + "\". " + base::ErrorText(errno));
}

void JoinFiles(const std::string& output, const std::vector<std::string>& inputs) {
    // The name is unlinked first so that a link planted there is replaced, not followed.
    ::unlink(output.c_str());
    // O_EXCL makes the open fail if something has taken the name since the unlink, so the bytes go
    // into a file created here. The output must not be among the inputs, as its old content is
    // already gone.
    base::TFileDescriptor out(::open(output.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!out.Valid()) throw EFOpenError("Cannot create file \"" + output + "\". " + base::ErrorText(errno));
    char buffer[8192];
    for (const std::string& input : inputs) {
        uint64_t size = 0;
        int error = 0;
        base::TFileDescriptor in = base::OpenRegularFile(input, size, error);
        if (!in.Valid()) throw EFOpenError("Cannot open file \"" + input + "\". " + base::ErrorText(error));
        for (;;) {
            size_t got = 0;
            if (const int e = base::ReadUpTo(in.Get(), buffer, sizeof buffer, got))
                throw EReadError("Cannot read file \"" + input + "\". " + base::ErrorText(e));
            if (got == 0) break;
            if (const int e = base::WriteAll(out.Get(), buffer, got))
                throw EWriteError("Cannot write file \"" + output + "\". " + base::ErrorText(e));
            // A short block means the input has ended: 10000 bytes come as 8192 and 1808. An input
            // of exactly 8192 bytes takes a second read, which gets 0.
            if (got < sizeof buffer) break;
        }
    }
    // Closing can report a write error that no write reported, so its result is checked too.
    if (const int e = out.Close()) throw EWriteError("Cannot write file \"" + output + "\". " + base::ErrorText(e));
}

} // namespace zev
