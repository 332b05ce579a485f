#include "unlha32/PackList.h"

#include "unlha32/UnlhaResult.h"
#include "unlha32/Wildcard.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace zev::unlha {

namespace {

std::string Join(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Entry names of a folder sorted ignoring case (then by bytes); false when it cannot be listed.
bool ListFolder(const std::string& path, std::vector<std::string>& names) {
    names.clear();
    DIR* d = ::opendir(path.empty() ? "." : path.c_str());
    if (!d) return false;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(d);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = Lower(a), lb = Lower(b);
        return la != lb ? la < lb : a < b;
    });
    return true;
}

// Names in the folder that `name` stands for: the exact name when it exists,
// else every name equal to it ignoring case, or every match of a wildcard pattern.
std::vector<std::string> FindNames(const std::string& folder, const std::string& name) {
    std::vector<std::string> found;
    struct stat st {};
    if (!HasWildcards(name) && ::stat(Join(folder.empty() ? "." : folder, name).c_str(), &st) == 0) {
        found.push_back(name);
        return found;
    }
    std::vector<std::string> names;
    if (!ListFolder(folder, names)) return found;
    for (const std::string& n : names)
        if (HasWildcards(name) ? WildcardMatch(name, n) : SameNameIgnoringCase(name, n)) found.push_back(n);
    return found;
}

// The path with every link and "." or ".." resolved; empty when it does not exist.
std::string RealPath(const std::string& path) {
    char* real = ::realpath(path.empty() ? "." : path.c_str(), nullptr);
    if (!real) return {};
    std::string out = real;
    std::free(real);
    return out;
}

// True when Path is Folder or lies below it (both real paths).
bool PathWithin(const std::string& path, const std::string& folder) {
    if (folder.empty() || path.compare(0, folder.size(), folder) != 0) return false;
    return path.size() == folder.size() || folder.back() == '/' || path[folder.size()] == '/';
}

std::vector<std::string> SplitName(const std::string& name) {
    std::vector<std::string> parts;
    std::string part;
    for (size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name[i] == '/' || name[i] == '\\') {
            if (part == "..") throw EUnlhaError(UNLHA_UNSAFE_PATH, "list entry \"" + name + "\" leaves its folder");
            if (!part.empty() && part != ".") parts.push_back(part);
            part.clear();
        } else {
            part += name[i];
        }
    }
    return parts;
}

} // namespace

void TPackCollector::Add(const TListEntry& entry) {
    const std::vector<std::string> parts = SplitName(entry.Name);
    if (parts.empty()) return;
    FRoot = RealPath(entry.Base);
    if (FRoot.empty()) return; // the folder is not there: nothing to find in it
    std::string folder = entry.Base, member;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        std::string sub;
        for (const std::string& n : FindNames(folder, parts[i])) {
            struct stat st {};
            if (::stat(Join(folder.empty() ? "." : folder, n).c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
                sub = n;
                break;
            }
        }
        if (sub.empty()) return;
        folder = Join(folder.empty() ? "." : folder, sub);
        member = Join(member, sub);
    }
    // A folder on the way that is a link out of the entry's folder: what it holds
    // is left out under the name the entry gave.
    if (parts.size() > 1 && !InsideRoot(RealPath(folder))) {
        FLeftOut.push_back(member + "/" + parts.back());
        return;
    }
    std::vector<TAncestor> ancestors;
    for (const std::string& n : FindNames(folder, parts.back()))
        AddFound(Join(member, n), Join(folder.empty() ? "." : folder, n), ancestors);
}

void TPackCollector::AddFound(const std::string& member, const std::string& source, std::vector<TAncestor>& ancestors) {
    struct stat st {};
    if (::lstat(source.c_str(), &st) != 0) return; // vanished: nothing to take
    std::string from = source;
    const bool link = S_ISLNK(st.st_mode);
    if (link) {
        from = RealPath(source);
        if (from.empty() || ::stat(from.c_str(), &st) != 0) return; // a dangling link
        if (!InsideRoot(from)) {
            FLeftOut.push_back(member);
            return;
        }
    }
    if (S_ISREG(st.st_mode)) {
        Put({member, from, false});
        return;
    }
    if (!S_ISDIR(st.st_mode)) return;
    for (const TAncestor& a : ancestors)
        if (a.Dev == st.st_dev && a.Ino == st.st_ino) return; // a link back up the tree
    // A link to a folder that holds the link (the entry's folder, say) is a loop
    // even when that folder is not one of the walked ones.
    if (link && PathWithin(RealPath(source.substr(0, source.rfind('/') + 1)), from)) return;
    if (FStoreFolders) Put({member, from, true});
    if (!FRecursive) return;
    ancestors.push_back({static_cast<unsigned long>(st.st_dev), static_cast<unsigned long>(st.st_ino)});
    Walk(member, from, ancestors);
    ancestors.pop_back();
}

bool TPackCollector::InsideRoot(const std::string& real) const { return PathWithin(real, FRoot); }

void TPackCollector::Walk(const std::string& member, const std::string& source, std::vector<TAncestor>& ancestors) {
    std::vector<std::string> names;
    if (!ListFolder(source, names))
        throw EUnlhaError(UNLHA_SOURCE_UNREADABLE, "cannot read folder " + source + ": " + std::strerror(errno));
    for (const std::string& n : names) AddFound(member + "/" + n, source + "/" + n, ancestors);
}

void TPackCollector::Put(TPackItem item) {
    const std::string key = Lower(item.MemberPath);
    const auto it = FIndex.find(key);
    if (it != FIndex.end()) {
        FItems[it->second] = std::move(item);
        return;
    }
    FIndex.emplace(key, FItems.size());
    FItems.push_back(std::move(item));
}

} // namespace zev::unlha
