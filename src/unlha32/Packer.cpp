/*
 * Builds a new archive from a list of items and puts it in place only when it is complete.
 * PackArchive refuses an existing path, opens a TTempArchive and starts worker threads. On a
 * worker, PrepareItem splits the member path, reads the source and has PackMember produce the
 * header and data. A second callback appends the finished members in list order and counts them.
 * The end byte follows the last member, and Commit comes last, so an exception anywhere before it
 * leaves no archive under the requested name.
 */
#include "unlha32/Packer.h"

#include "base/FileIo.h"
#include "base/FileReplacement.h"
#include "unlha32/CodePage.h"
#include "unlha32/Crc16.h"
#include "unlha32/FileIo.h"
#include "unlha32/LzhHeader.h"
#include "unlha32/OrderedWorkers.h"
#include "unlha32/UnlhaResult.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <thread>

namespace zev::unlha {

namespace {

// The member path as code page 936 folder part (each component ended by 0xFF)
// and name part; a folder member keeps its whole path in the folder part.
void SplitMemberPath(const std::string& member, bool folder, std::string& dir, std::string& name) {
    // For the file "a/b.txt" this gives dir "a\xFF" and name "b.txt"; the same path as a folder
    // gives dir "a\xFFb.txt\xFF" and an empty name.
    dir.clear();
    name.clear();
    size_t start = 0;
    while (start <= member.size()) {
        size_t end = member.find('/', start);
        if (end == std::string::npos) end = member.size();
        const std::string part = member.substr(start, end - start);
        start = end + 1;
        std::string cp;
        // The backslash is looked for in the UTF-8 text, before conversion, because the second
        // byte of a code page 936 character may itself be 0x5C.
        if (part.find('\\') != std::string::npos || !Utf8ToCp936(part, cp))
            throw EUnlhaError(UNLHA_NAME_NOT_CP936, "name cannot be stored in code page 936: " + member);
        if (end == member.size() && !folder) {
            name = cp;
        } else {
            dir += cp;
            dir += '\xFF';
        }
    }
}

// The archive being written: a temporary file with a unique name beside the
// archive (created exclusively, never through a link), renamed into place at the
// end and removed when the pack fails.
class TTempArchive {
public:
    explicit TTempArchive(const std::string& archive) : FArchive(archive) {
        if (const int error = FFile.Create(archive, 0666)) Fail("cannot create", error);
    }
    void Write(const std::vector<uint8_t>& bytes) {
        if (const int error = FFile.Write(bytes.data(), bytes.size())) Fail("cannot write", error);
        // Reached only after a successful write, since Fail throws.
        FSize += bytes.size();
    }
    void Commit() {
        if (const int error = FFile.Commit(false)) Fail("cannot write", error);
    }
    uint64_t Size() const { return FSize; }

private:
    // The message names the requested archive, not the temporary file, because that is the path
    // the caller knows.
    [[noreturn]] void Fail(const std::string& what, int error) {
        throw EUnlhaError(UNLHA_WRITE_FAILED, what + " " + FArchive + ": " + base::ErrorText(error));
    }
    std::string FArchive;
    base::TFileReplacement FFile;
    uint64_t FSize = 0;
};

} // namespace

TPackedMember PackMember(const std::string& dir, const std::string& name, const uint8_t* data, size_t size,
                         uint16_t mode, int64_t mtime, bool folder, const TLh5Options& options) {
    TLzhHeader h;
    h.Dir = dir;
    h.Name = name;
    h.Mode = mode;
    h.HasMode = true;
    // The time is clamped to an unsigned 32-bit value: -5 becomes 0, and anything above 0xFFFFFFFF
    // stays at that maximum instead of wrapping to an early date.
    h.MTime = mtime < 0 ? 0 : mtime > 0xFFFFFFFFll ? 0xFFFFFFFFll : mtime;
    TPackedMember m;
    if (folder) {
        h.Method = "-lhd-";
    } else {
        h.OriginalSize = size;
        h.Crc = Crc16(data, size);
        h.Method = "-lh5-";
        // The limit of size - 1 makes compression count only when it saves at least one byte: 100
        // bytes must fit in 99. Empty content is tested first because size - 1 would wrap around.
        if (size == 0 || !EncodeLh5(data, size, m.Data, size - 1, options)) {
            h.Method = "-lh0-";
            m.Data.assign(data, data + size);
        }
        // Set after the choice of method, as it has to describe the bytes that are really stored,
        // and before the header is built from h.
        h.PackedSize = m.Data.size();
    }
    m.Header = MakeLevel2Header(h);
    return m;
}

namespace {

// Reads and compresses one item; runs on a worker thread.
struct TPrepared {
    TPackedMember Member;
    uint64_t OriginalBytes = 0;
};

TPrepared PrepareItem(const TPackItem& item, const TLh5Options& options) {
    std::string dir, name, error;
    SplitMemberPath(item.MemberPath, item.IsFolder, dir, name);
    struct stat st {};
    if (::stat(item.SourcePath.c_str(), &st) != 0)
        throw EUnlhaError(UNLHA_SOURCE_UNREADABLE, "cannot read " + item.SourcePath + ": " + std::strerror(errno));
    std::vector<uint8_t> content;
    if (!item.IsFolder) {
        if (!ReadWholeFile(item.SourcePath, content, error))
            throw EUnlhaError(UNLHA_SOURCE_UNREADABLE, "cannot read " + item.SourcePath + ": " + error);
        if (content.size() > 0xFFFFFFFFull)
            throw EUnlhaError(UNLHA_WRITE_FAILED, item.SourcePath + " is larger than an archive member can be");
    }
    // The type comes from the item and only the permission bits from the source: a file with mode
    // 0104755 is stored as 0100755.
    const uint16_t mode = static_cast<uint16_t>((item.IsFolder ? S_IFDIR : S_IFREG) | (st.st_mode & 0777));
    TPrepared p;
    p.Member = PackMember(dir, name, content.data(), content.size(), mode, static_cast<int64_t>(st.st_mtime),
                          item.IsFolder, options);
    p.OriginalBytes = content.size();
    return p;
}

} // namespace

TPackStats PackArchive(const std::string& archive, const std::vector<TPackItem>& items, const TLh5Options& options) {
    struct stat st {};
    // lstat does not follow links, so a link whose target is missing also counts as an existing
    // archive.
    if (::lstat(archive.c_str(), &st) == 0)
        throw EUnlhaError(UNLHA_BAD_COMMAND, "archive " + archive + " exists already; only new archives are made");
    TPackStats stats;
    // Created before the workers start, so a destination that cannot be written fails before any
    // source is read.
    TTempArchive out(archive);
    // Members are compressed on several threads and written in list order.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    RunInOrder<TPrepared>(
        items.size(), threads, size_t{4} * threads, [&](size_t i) { return PrepareItem(items[i], options); },
        [&](size_t i, TPrepared&& p) {
            out.Write(p.Member.Header);
            out.Write(p.Member.Data);
            if (items[i].IsFolder) {
                ++stats.Folders;
            } else {
                ++stats.Files;
                stats.OriginalBytes += p.OriginalBytes;
            }
        });
    out.Write({0}); // end of the archive
    // Taken after the end byte, so the reported size includes it.
    stats.ArchiveBytes = out.Size();
    out.Commit();
    return stats;
}

} // namespace zev::unlha
