/*
 * Keeps character sheets loaded by file name, so a repeated request returns the existing index.
 * Names, Sheets and InUse run in parallel and must grow and shrink together. A cleanup round is
 * ResetUsage, then Acquire for each sheet still wanted, then PurgeUnused.
 */
#include "ZEV_RT/NoxCharSetGraphic.h"

#include "ZEV_RT/RuntimeData.h"
#include "platform/Application.h"

namespace zev {

namespace {

// Ignores case for A to Z only; other bytes must match exactly.
bool SameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

} // namespace

void TNoxCharSetGraphic::Clear() {
    Names.clear();
    Sheets.clear();
    InUse.clear();
}

void TNoxCharSetGraphic::ResetUsage() { std::fill(InUse.begin(), InUse.end(), false); }

int TNoxCharSetGraphic::IndexOf(const std::string& fileName) const {
    for (size_t i = 0; i < Names.size(); ++i)
        if (SameText(Names[i], fileName)) return int(i);
    return -1;
}

int TNoxCharSetGraphic::Acquire(const std::string& fileName) {
    int index = IndexOf(fileName);
    if (index >= 0) {
        InUse[size_t(index)] = true;
        return index;
    }
    Names.push_back(fileName);
    InUse.push_back(true);
    Sheets.push_back(std::make_unique<TCindralSheet>());
    TCindralSheet& sheet = *Sheets.back();
    sheet.SetSize(SheetWidth, SheetHeight);
    // In editor mode both the file lookup and the load are called with raise false.
    const bool raise = !IsEditorMode();
    sheet.LoadFromFile(MaterialFileToLoad(fileName, "CharSet", kPictureExtensions, raise), raise);
    return int(Names.size()) - 1;
}

void TNoxCharSetGraphic::PurgeUnused() {
    size_t i = 0;
    // The bound spares the last entry, even when unused.
    while (i + 1 < Names.size()) {
        if (InUse[i]) {
            ++i;
            continue;
        }
        if (Names.size() < size_t(KeepCount)) break;
        // Later entries move down one, so i stays put and indices handed out earlier may no longer
        // fit.
        Names.erase(Names.begin() + ptrdiff_t(i));
        Sheets.erase(Sheets.begin() + ptrdiff_t(i));
        InUse.erase(InUse.begin() + ptrdiff_t(i));
    }
}

} // namespace zev
