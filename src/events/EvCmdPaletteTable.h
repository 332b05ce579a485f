#pragma once
// The command palettes' tables in button order. The map event palette's 92 commands:
// tabs 1 to 3 hold 30 buttons each, tab 4 holds 2; a button's index is tab x 30 +
// button, both from 0. The battle event palette's 37 commands on one page.
#include <cstdint>
#include <span>
#include <string>

namespace zev {

struct TEvCmdPaletteEntry {
    int Tab;           // 1..4
    int Button;        // 1..30
    const char* Label; // UTF-8; the map palette draws one more leading blank on tabs 1 to 3
    int32_t Code;
};

inline constexpr int kPaletteButtonsPerTab = 30;

std::span<const TEvCmdPaletteEntry> EvCmdPaletteTable();
// The position of a code in the table, -1 for a code the palette does not hold.
int EvCmdPaletteIndex(int32_t code);
// The caption a map palette button shows: tabs 1 to 3 draw one leading blank.
std::string EvCmdPaletteCaption(const TEvCmdPaletteEntry& entry);

// The battle palette's commands, labels exactly as drawn (blanks included).
inline constexpr int kBattlePaletteButtons = 37;
std::span<const TEvCmdPaletteEntry> EvCmdBattlePaletteTable();

} // namespace zev
