#pragma once
// Turns the entries of the pack command into the ordered list of archive members.
// Names are found as Windows finds them (letters in any case, wildcards in the
// last part); folders are walked with entries sorted by name, a folder's own entry
// before its contents; a later member with the same path (ignoring case) replaces
// the earlier one in its place.
//
// Each entry stays inside the folder it is named from (its list file's folder, or
// the current folder): a symbolic link whose target lies outside it is left out and
// its member path recorded in LeftOut(), so that a folder handed to others cannot
// pull in files from elsewhere on the machine. A link inside it is taken as what it
// points at, under the link's own name; a link to a folder that holds the link
// itself (a loop) is not walked.
#include "unlha32/ListFile.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace zev::unlha {

struct TPackItem {
    std::string MemberPath; // UTF-8, components separated by '/'
    std::string SourcePath; // where the file or folder is read from
    bool IsFolder = false;
};

class TPackCollector {
public:
    // recursive: folders named are taken with their contents (-r2);
    // storeFolders: folders get entries of their own (-d).
    TPackCollector(bool recursive, bool storeFolders) : FRecursive(recursive), FStoreFolders(storeFolders) {}

    // Adds what the entry names; a name that matches nothing adds nothing. Raises
    // EUnlhaError: UNLHA_UNSAFE_PATH for a name with a ".." part,
    // UNLHA_SOURCE_UNREADABLE for a folder that cannot be listed.
    void Add(const TListEntry& entry);
    const std::vector<TPackItem>& Items() const { return FItems; }
    // Member paths of the links left out because they lead outside their folder, in
    // the order they were met.
    const std::vector<std::string>& LeftOut() const { return FLeftOut; }

private:
    struct TAncestor {
        unsigned long Dev, Ino;
    };
    void AddFound(const std::string& member, const std::string& source, std::vector<TAncestor>& ancestors);
    void Walk(const std::string& member, const std::string& source, std::vector<TAncestor>& ancestors);
    void Put(TPackItem item);
    // True when the real path lies inside the folder of the entry being added.
    bool InsideRoot(const std::string& real) const;

    bool FRecursive, FStoreFolders;
    std::string FRoot; // the real path of the folder of the entry being added
    std::vector<TPackItem> FItems;
    std::vector<std::string> FLeftOut;
    std::unordered_map<std::string, size_t> FIndex; // lower-case member path -> index
};

} // namespace zev::unlha
