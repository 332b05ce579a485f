#pragma once
// The map event command palette's 92 commands in palette order: tabs 1 to 3 hold 30
// buttons each, tab 4 holds 2. A button's index is tab x 30 + button, both from 0.
#include <cstdint>
#include <span>
#include <string>

namespace zev {

struct TEvCmdPaletteEntry {
    int Tab;           // 1..4
    int Button;        // 1..30
    const char* Label; // UTF-8, as drawn but for the leading blank of tabs 1 to 3
    int32_t Code;
};

inline constexpr int kPaletteButtonsPerTab = 30;

std::span<const TEvCmdPaletteEntry> EvCmdPaletteTable();
// The position of a code in the table, -1 for a code the palette does not hold.
int EvCmdPaletteIndex(int32_t code);
// The caption a button shows: tabs 1 to 3 draw one leading blank.
std::string EvCmdPaletteCaption(const TEvCmdPaletteEntry& entry);

} // namespace zev
