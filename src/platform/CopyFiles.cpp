/*
 * Copies a list of sources in one run: CopyFiles first walks the sources to sum their bytes, then
 * takes them in order through EnsureFolder and TCopier::CopyEntry. CopyEntry settles a collision
 * and hands over by type to CopyFolder, CopyLink or CopyFile, and CopyFolder calls it again for
 * its entries. Files and links are built under a temporary name and renamed into place. A failure
 * or a refusal is thrown as TStop and becomes the result in CopyFiles; what was copied before it
 * stays.
 */
#include "platform/CopyFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zev {

namespace {

// The exception that ends a run; CopyFiles turns it into the result, so the code below it needs no
// error returns.
struct TStop {
    TCopyOutcome Outcome;
    std::string File;
    std::string Reason;
};

std::string ErrorText(int error) { return std::strerror(error); }

[[noreturn]] void Fail(const std::string& file, int error) {
    throw TStop{TCopyOutcome::Failed, file, ErrorText(error)};
}
[[noreturn]] void Fail(const std::string& file, const std::string& reason) {
    throw TStop{TCopyOutcome::Failed, file, reason};
}

// Uses lstat, so a link whose target is gone still counts as existing and its name is not taken
// for free.
bool Exists(const std::string& path, struct stat* st = nullptr) {
    struct stat s;
    const bool ok = ::lstat(path.c_str(), &s) == 0;
    if (ok && st) *st = s;
    return ok;
}

std::string Parent(const std::string& path) {
    const fs::path p = fs::path(path).parent_path();
    return p.empty() ? std::string(".") : p.string();
}

std::string BaseName(const std::string& path) {
    // Trailing slashes go first, because the file name of "a/b/" would be empty; this way it is
    // "b".
    std::string p = path;
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return fs::path(p).filename().string();
}

// Makes a unique name beside the target; Create makes the entry (answers -1 with
// errno when it failed, -2 when the name was taken).
template <class TCreate>
std::string UniqueBeside(const std::string& target, TCreate create, int& fd) {
    static std::mt19937_64 random{std::random_device{}()};
    // The temporary entry lies in the target's own folder because rename cannot cross file
    // systems.
    const std::string folder = Parent(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[17];
        std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(random()));
        const std::string name = folder + "/." + BaseName(target) + ".copy-" + suffix;
        fd = create(name);
        // The callback answers a descriptor, or -3 for an entry made without one, such as a link;
        // a taken name leads to another attempt.
        if (fd >= 0 || fd == -3) return name;
        if (errno != EEXIST) Fail(target, errno);
    }
    Fail(target, EEXIST);
}

class TCopier {
public:
    TCopier(const TCopyOptions& options, const TCopyCallbacks& callbacks) : FOptions(options), FCallbacks(callbacks) {}

    uint64_t Total = 0;

    void Count(const std::string& source, bool follow) {
        struct stat st;
        if ((follow ? ::stat(source.c_str(), &st) : ::lstat(source.c_str(), &st)) != 0) return;
        if (S_ISREG(st.st_mode)) Total += uint64_t(st.st_size);
        if (!S_ISDIR(st.st_mode)) return;
        for (const auto& name : Entries(source)) Count(source + "/" + name, false);
    }

    // Copies one source (a file or folder, the top-level source followed through
    // a link) to the target path.
    void CopyEntry(const std::string& source, const std::string& target, bool top) {
        struct stat st;
        if ((top ? ::stat(source.c_str(), &st) : ::lstat(source.c_str(), &st)) != 0) Fail(source, errno);
        std::string to = target;
        struct stat existing;
        if (Exists(to, &existing)) {
            // Only a top-level source is renamed: a folder that got a fresh name, such as "pics
            // (2)", has nothing inside to collide with.
            if (top && FOptions.RenameOnCollision) {
                to = FreeCollisionName(to);
            } else if (S_ISDIR(st.st_mode) && S_ISDIR(existing.st_mode)) {
                // Folders merge; their files ask one by one.
            } else if (S_ISDIR(existing.st_mode)) {
                Fail(to, EISDIR);
            } else if (FCallbacks.AskReplace) {
                switch (FCallbacks.AskReplace(to)) {
                case TReplaceAnswer::Replace: break;
                case TReplaceAnswer::Skip: SkipBytes(source, top); return;
                case TReplaceAnswer::Abort: throw TStop{TCopyOutcome::Aborted, to, {}};
                }
            }
        }
        if (S_ISDIR(st.st_mode)) CopyFolder(source, to, st);
        else if (S_ISLNK(st.st_mode)) CopyLink(source, to);
        else if (S_ISREG(st.st_mode)) CopyFile(source, to, st);
        else Fail(source, "not a regular file");
    }

    void Report(const std::string& file) {
        if (FCallbacks.Progress && !FCallbacks.Progress(FDone, Total, file))
            throw TStop{TCopyOutcome::Aborted, file, {}};
    }

private:
    static std::vector<std::string> Entries(const std::string& folder) {
        std::vector<std::string> names;
        DIR* dir = ::opendir(folder.c_str());
        if (!dir) return names;
        while (const dirent* e = ::readdir(dir)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        ::closedir(dir);
        std::sort(names.begin(), names.end());
        return names;
    }

    void SkipBytes(const std::string& source, bool top) {
        // A separate counter leaves this Total alone. Skipped bytes count as done: with three
        // one-chunk files of 10 bytes and the second skipped, the reports read 0, 10 and 30 of 30.
        TCopier counter(FOptions, FCallbacks);
        counter.Count(source, top);
        FDone += counter.Total;
    }

    void CopyFolder(const std::string& source, const std::string& target, const struct stat& st) {
        struct stat existing;
        if (!Exists(target, &existing)) {
            // Owner-only rights let the content be written even when the source folder is
            // read-only; its real mode follows below.
            if (::mkdir(target.c_str(), 0700) != 0) Fail(target, errno);
        } else if (!S_ISDIR(existing.st_mode)) {
            Fail(target, ENOTDIR);
        }
        for (const auto& name : Entries(source)) CopyEntry(source + "/" + name, target + "/" + name, false);
        ::chmod(target.c_str(), st.st_mode & 07777);
        // The times come last, since making entries in the folder changes its modification time.
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::utimensat(AT_FDCWD, target.c_str(), times, 0);
    }

    void CopyLink(const std::string& source, const std::string& target) {
        std::vector<char> buffer(4096);
        const ssize_t n = ::readlink(source.c_str(), buffer.data(), buffer.size() - 1);
        if (n < 0) Fail(source, errno);
        const std::string link(buffer.data(), size_t(n));
        int fd = 0;
        const std::string temp = UniqueBeside(
            target, [&link](const std::string& name) { return ::symlink(link.c_str(), name.c_str()) == 0 ? -3 : -1; },
            fd);
        if (::rename(temp.c_str(), target.c_str()) != 0) {
            // unlink may overwrite errno, so the reason of the failed rename is kept first.
            const int error = errno;
            ::unlink(temp.c_str());
            Fail(target, error);
        }
    }

    void CopyFile(const std::string& source, const std::string& target, const struct stat& st) {
        const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
        if (in < 0) Fail(source, errno);
        int out = -1;
        std::string temp;
        // From here an exception, including an abort from Report, closes the open descriptors and
        // removes the temporary file.
        try {
            temp = UniqueBeside(
                target,
                [](const std::string& name) {
                    // O_EXCL refuses an existing name, and mode 0600 keeps the half-written file
                    // private until the final mode is set.
                    return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
                },
                out);
            // With a chunk size of 0, read would return 0 at once and look like the end of the
            // file, so at least one byte is used.
            std::vector<char> buffer(std::max<size_t>(FOptions.ChunkSize, 1));
            for (;;) {
                const ssize_t got = ::read(in, buffer.data(), buffer.size());
                if (got < 0) {
                    if (errno == EINTR) continue;
                    Fail(source, errno);
                }
                if (got == 0) break;
                // write may take fewer bytes than asked: with 100 read and 60 written, the next
                // round writes 40 from offset 60.
                for (ssize_t put = 0; put < got;) {
                    const ssize_t n = ::write(out, buffer.data() + put, size_t(got - put));
                    if (n < 0) {
                        if (errno == EINTR) continue;
                        Fail(target, errno);
                    }
                    put += n;
                }
                FDone += uint64_t(got);
                Report(source);
            }
            if (::fchmod(out, st.st_mode & 07777) != 0) Fail(target, errno);
            // Set after the last write, which would itself change the modification time.
            const struct timespec times[2] = {st.st_atim, st.st_mtim};
            if (::futimens(out, times) != 0) Fail(target, errno);
            // The data must reach the disk before the rename, or a crash could leave an incomplete
            // file under the target's name.
            if (::fsync(out) != 0) Fail(target, errno);
            const int closed = ::close(out);
            // Cleared before the check so that the handler does not close the descriptor a second
            // time.
            out = -1;
            if (closed != 0) Fail(target, errno);
            if (::rename(temp.c_str(), target.c_str()) != 0) Fail(target, errno);
            ::close(in);
        } catch (...) {
            if (out >= 0) ::close(out);
            if (!temp.empty()) ::unlink(temp.c_str());
            ::close(in);
            throw;
        }
    }

    const TCopyOptions& FOptions;
    const TCopyCallbacks& FCallbacks;
    uint64_t FDone = 0;
};

// A folder copied into itself would never end.
bool Inside(const std::string& folder, const std::string& path) {
    std::error_code ec;
    const std::string a = fs::weakly_canonical(folder, ec).string();
    const std::string b = fs::weakly_canonical(path, ec).string();
    // The test for '/' separates names with a shared start: "/d/ab" holds "/d/ab/c" but not
    // "/d/abc". Equal paths give false.
    return b.size() > a.size() && b.compare(0, a.size(), a) == 0 && b[a.size()] == '/';
}

void EnsureFolder(const std::string& folder, const TCopyCallbacks& callbacks) {
    struct stat st;
    if (::stat(folder.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode)) Fail(folder, ENOTDIR);
        return;
    }
    // Only a missing folder may be created; another error, such as denied access, ends the run.
    if (errno != ENOENT) Fail(folder, errno);
    if (callbacks.AskCreateFolder && !callbacks.AskCreateFolder(folder)) throw TStop{TCopyOutcome::Aborted, folder, {}};
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Fail(folder, ec.value());
}

} // namespace

std::string FreeCollisionName(const std::string& target) {
    const fs::path p(target);
    const std::string stem = p.stem().string(), ext = p.extension().string();
    const std::string folder = p.has_parent_path() ? p.parent_path().string() + "/" : std::string();
    // The extension starts at the last dot, so "/d/a.tar.gz" gives "/d/a.tar (2).gz", then
    // "/d/a.tar (3).gz".
    for (int n = 2;; ++n) {
        std::string name = folder + stem + " (" + std::to_string(n) + ")" + ext;
        if (!Exists(name)) return name;
    }
}

TCopyResult CopyFiles(const std::vector<std::string>& sources, const std::vector<std::string>& destinations,
                      const TCopyOptions& options, const TCopyCallbacks& callbacks) {
    TCopier copier(options, callbacks);
    try {
        if (options.MultiDest ? destinations.size() != sources.size() : destinations.size() != 1)
            Fail(destinations.empty() ? std::string() : destinations.front(),
                 "the destination list does not match the source list");
        // Counting comes before any copying so that Progress gets the full total from its first
        // call.
        for (const auto& s : sources) copier.Count(s, true);
        copier.Report(sources.empty() ? std::string() : sources.front());
        for (size_t i = 0; i < sources.size(); ++i) {
            const std::string target =
                options.MultiDest ? destinations[i] : destinations.front() + "/" + BaseName(sources[i]);
            if (Inside(sources[i], target)) Fail(sources[i], "a folder cannot be copied into itself");
            EnsureFolder(Parent(target), callbacks);
            copier.CopyEntry(sources[i], target, true);
        }
    } catch (const TStop& stop) {
        return TCopyResult{stop.Outcome, stop.File, stop.Reason};
    }
    return TCopyResult{};
}

} // namespace zev
