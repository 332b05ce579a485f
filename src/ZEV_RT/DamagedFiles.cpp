#include "ZEV_RT/DamagedFiles.h"

#include "platform/Exceptions.h"
#include "platform/Paths.h"

#include <filesystem>
#include <mutex>
#include <set>

namespace fs = std::filesystem;

namespace zev {

namespace {
std::mutex gDamagedFilesLock;
std::set<std::string> gDamagedFiles;
} // namespace

void NoteDamagedFile(const std::string& fileName) {
    if (!FileExists(fileName)) return;
    std::lock_guard<std::mutex> lock(gDamagedFilesLock);
    gDamagedFiles.insert(fileName);
}

void ForgetDamagedFile(const std::string& fileName) {
    std::lock_guard<std::mutex> lock(gDamagedFilesLock);
    gDamagedFiles.erase(fileName);
}

void KeepDamagedFileAside(const std::string& fileName) {
    std::lock_guard<std::mutex> lock(gDamagedFilesLock);
    auto it = gDamagedFiles.find(fileName);
    if (it == gDamagedFiles.end()) return;
    if (FileExists(fileName)) {
        std::error_code ec;
        fs::copy_file(fileName, fileName + ".damaged", fs::copy_options::overwrite_existing, ec);
        if (ec) throw EWriteError("Cannot keep \"" + fileName + "\" aside: " + ec.message());
    }
    gDamagedFiles.erase(it);
}

} // namespace zev
