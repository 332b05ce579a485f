/*
 * Works out which line a material list opens on, and converts between pixels and cells of the chip
 * picker's board. The obstacle test decides the palette, the usable columns and the frame size, so
 * the chip functions all go through IsObstacleSlot.
 */
#include "editor/PickerRules.h"

#include "ZEV_RT/RuntimeData.h"
#include "editor/core/ChipSelector.h"
#include "platform/Cp936.h"

namespace zev {

namespace {

constexpr int kCell = 32;
constexpr int kColumns = 6;
constexpr int kLastLowerSlot = 5;

} // namespace

TListPick PickListEntry(const std::vector<std::string>& entries, const std::string& name, int visibleRow) {
    if (entries.empty()) return {};
    auto find = [&entries](const std::string& wanted) -> int {
        for (size_t i = 0; i < entries.size(); ++i)
            if (SameTextAsciiCp936(entries[i], wanted)) return int(i);
        return -1;
    };
    int index = find(name);
    // An exact match wins over the entry with the package mark, wherever the two stand in the
    // list.
    if (index < 0) index = find(name + kQrbSuffix);
    if (index < 0) index = 0;
    return {index, index - (visibleRow - 1)};
}

bool IsObstacleSlot(int slot) { return slot > kLastLowerSlot; }

int ChipPickerRows(int slot) { return PaletteRows(IsObstacleSlot(slot) ? 1 : 0); }

int ChipPickerHeight(int slot) { return ChipPickerRows(slot) * kCell; }

int ChipPickerTile(int slot, int column, int row) { return ChipIdAt(IsObstacleSlot(slot) ? 1 : 0, column, row); }

std::optional<TPoint> ChipPickerHit(int slot, int x, int y) {
    if (x < 0 || y < 0 || x >= kColumns * kCell || y >= ChipPickerHeight(slot)) return std::nullopt;
    // Refuses x from 160 on, the sixth column.
    if (IsObstacleSlot(slot) && x >= (kColumns - 1) * kCell) return std::nullopt;
    return TPoint{x / kCell, y / kCell};
}

TRect ChipPickerFrame(int slot, int column, int row) {
    const int size = IsObstacleSlot(slot) ? 2 * kCell : kCell;
    return {column * kCell, row * kCell, column * kCell + size, row * kCell + size};
}

} // namespace zev
