#pragma once
// The cache of character-set pictures (288 x 256, "CharSet" materials) by file
// name, so that drawing the events of a map loads each picture once. Names
// compare without regard to ASCII letter case. The owner marks every entry as
// out of use, acquires the pictures it draws, then purges what stayed unused.
#include "ZEV_RT/CindralSheet.h"

#include <memory>
#include <string>
#include <vector>

namespace zev {

class TNoxCharSetGraphic {
public:
    static constexpr int SheetWidth = 288, SheetHeight = 256;
    // Unused pictures are dropped only while at least this many are cached.
    static constexpr int KeepCount = 20;

    void Clear();
    void ResetUsage();
    // The entry of FileName, loaded and appended when it is not cached; marks it in
    // use. Load errors are raised only outside editor mode; the entry stays cached
    // with a blank sheet either way.
    int Acquire(const std::string& fileName);
    // The entry's index, or -1; loads and marks nothing.
    int IndexOf(const std::string& fileName) const;
    TCindralSheet& GetSheet(int index) { return *Sheets.at(size_t(index)); }
    // Drops unused entries, oldest first, while 20 or more are cached; the walk
    // stops at the first unused entry once fewer remain and never looks at the last.
    void PurgeUnused();
    int Count() const { return int(Names.size()); }

    std::vector<std::string> Names;
    std::vector<std::unique_ptr<TCindralSheet>> Sheets;
    std::vector<bool> InUse;
};

} // namespace zev
