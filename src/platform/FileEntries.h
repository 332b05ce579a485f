#pragma once
// Entries of the file system as they are, links never followed: what an entry
// is, its owner-write bit, the names in a folder, removing one entry, setting a
// file's mode, and joining files one after another. The installer and the
// uninstaller build their own rules (volumes, the deletion that keeps read-only
// files and never enters a link) on these.
#include <string>
#include <vector>

namespace zev {

enum class TEntryType { None, File, Folder, Link, Other };

// The entry itself (lstat): None when there is none or it cannot be examined.
TEntryType EntryTypeOf(const std::string& path);
// Whether the entry itself carries its owner's write bit.
bool IsOwnerWritable(const std::string& path);
// The names in a folder ("." and ".." left out) in no particular order; empty when
// the folder cannot be read.
std::vector<std::string> FolderEntryNames(const std::string& folder);
// Removes a file or a link itself; answers whether it is gone.
bool RemoveFileEntry(const std::string& path);
// Removes an empty folder; answers whether it is gone.
bool RemoveEmptyFolder(const std::string& path);
// Sets the permission bits; raises EWriteError naming the file when it cannot.
void SetFileMode(const std::string& path, unsigned mode);

// Creates Output (replacing a file there, never writing through a link at its
// name) and appends the inputs in order, in blocks of at most 8192 bytes through
// one buffer; no inputs give an empty file. Raises EFOpenError naming a file that
// cannot be opened or created, EReadError or EWriteError naming the file that
// failed.
void JoinFiles(const std::string& output, const std::vector<std::string>& inputs);

} // namespace zev
