#include "unlha32/PackList.h"

#include "unlha32/UnlhaResult.h"
#include "unlha32/Wildcard.h"

#include <algorithm>
#include <cerrno>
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
    std::vector<TAncestor> ancestors;
    for (const std::string& n : FindNames(folder, parts.back()))
        AddFound(Join(member, n), Join(folder.empty() ? "." : folder, n), ancestors);
}

void TPackCollector::AddFound(const std::string& member, const std::string& source, std::vector<TAncestor>& ancestors) {
    struct stat st {};
    if (::stat(source.c_str(), &st) != 0) return; // vanished or a dangling link: nothing to take
    if (S_ISREG(st.st_mode)) {
        Put({member, source, false});
        return;
    }
    if (!S_ISDIR(st.st_mode)) return;
    for (const TAncestor& a : ancestors)
        if (a.Dev == st.st_dev && a.Ino == st.st_ino) return; // a link back up the tree
    if (FStoreFolders) Put({member, source, true});
    if (!FRecursive) return;
    ancestors.push_back({static_cast<unsigned long>(st.st_dev), static_cast<unsigned long>(st.st_ino)});
    Walk(member, source, ancestors);
    ancestors.pop_back();
}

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
