#include "ZEV_RT/DamagedFiles.h"

#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <mutex>
#include <set>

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
        // The copy replaces the target by rename, so a link planted at the
        // ".damaged" name is replaced, never written through.
        try {
            CopyFileAtomic(fileName, fileName + ".damaged");
        } catch (const Exception& e) {
            throw EWriteError("Cannot keep \"" + fileName + "\" aside: " + e.what());
        }
    }
    gDamagedFiles.erase(it);
}

} // namespace zev
