#include "platform/Paths.h"

#include "platform/Cp936.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace zev {

namespace {

bool IsKind(const fs::path& p, TEntryKind kind) {
    std::error_code ec;
    fs::file_status st = fs::status(p, ec);
    if (ec) return false;
    switch (kind) {
    case TEntryKind::File:
        return fs::is_regular_file(st);
    case TEntryKind::Folder:
        return fs::is_directory(st);
    case TEntryKind::Any:
        return fs::exists(st);
    }
    return false;
}

fs::path ScanPath(const std::string& folder) {
    return folder.empty() ? fs::path(".") : fs::path(folder);
}

} // namespace

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string out(folder);
    if (!out.empty() && out.back() != '/') out += '/';
    out += name;
    return out;
}

bool FileExists(const std::string& path) {
    return !path.empty() && IsKind(path, TEntryKind::File);
}

bool DirectoryExists(const std::string& path) {
    return !path.empty() && IsKind(path, TEntryKind::Folder);
}

std::string FindExistingCaseInsensitive(const std::string& folder, const std::string& name, TEntryKind kind) {
    if (name.empty() || name.find('/') != std::string::npos) return {};
    std::string exact = JoinPath(folder, name);
    if (IsKind(exact, kind)) return exact;

    std::string best;
    std::error_code ec;
    for (fs::directory_iterator it(ScanPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (!SameFileNameUtf8(entry, name)) continue;
        if (!IsKind(it->path(), kind)) continue;
        if (best.empty() || entry < best) best = entry;
    }
    return best.empty() ? std::string() : JoinPath(folder, best);
}

std::string FindExistingPathCaseInsensitive(const std::string& folder, const std::string& relative,
                                            TEntryKind kind) {
    std::string current = folder;
    size_t pos = 0;
    while (pos <= relative.size()) {
        size_t slash = relative.find('/', pos);
        bool last = slash == std::string::npos;
        std::string part = relative.substr(pos, last ? std::string::npos : slash - pos);
        pos = last ? relative.size() + 1 : slash + 1;
        if (part.empty() && !last) continue; // doubled separator
        current = FindExistingCaseInsensitive(current, part, last ? kind : TEntryKind::Folder);
        if (current.empty()) return {};
    }
    return current;
}

std::vector<std::string> ListRegularFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(ScanPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (entry.empty() || entry[0] == '.') continue;
        std::error_code sec;
        if (it->is_regular_file(sec)) names.push_back(std::move(entry));
    }
    return names;
}

bool IsSafeMaterialName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

} // namespace zev
