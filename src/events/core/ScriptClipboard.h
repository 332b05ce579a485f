#pragma once
// Script lines on the clipboard (format 566), as the event editor, the common events
// page and the troop battle events page exchange them: a 32-bit byte count n, then n
// bytes of script lines in their byte form. Another program can put anything under
// the format, so a block is read into a list of its own and taken only whole.
#include "ZEV_RT/ND_Event.h"

#include "platform/Stream.h"

#include <cstdint>
#include <span>

namespace zev {

inline constexpr int kScriptClipboardFormat = 566;

// The block of the lines first..last of a script.
TBytes MakeScriptBlock(const TNoxEventScriptList& script, int first, int last);
// Reads a block into lines. False, with lines empty, when the stated count is negative
// or larger than the block, a line ends inside the bytes, or an indent is negative.
bool ParseScriptBlock(const TBytes& block, TNoxEventScriptList& lines);
// Whether lines whose first line is placed at indent base keep every indent within
// 0..INT32_MAX (InsertLines adds the lines' relative depths to it).
bool IndentsFitAt(const TNoxEventScriptList& lines, int32_t base);

// Puts the lines first..last on the clipboard (emptying it first).
void CopyScriptLines(const TNoxEventScriptList& script, int first, int last);
bool ClipboardHasScript();
// The clipboard's lines; false, with lines empty, without a block or for a damaged one.
bool ReadClipboardScript(TNoxEventScriptList& lines);

// Which pasted lines a script takes: a list of codes it drops, or of the only codes it
// keeps.
struct TPasteFilter {
    std::span<const int32_t> Codes;
    bool Keep = false;
    bool Refuses(int32_t code) const;
};

// The paste filter: every refused line is dropped together with the lines that follow
// it up to (not including) the next line at its indent with a code below 20000, so
// that its bodies and companions go with it.
void FilterPastedLines(TNoxEventScriptList& lines, const TPasteFilter& filter);
// A map event (and a common event) drops the end line and what exists only in battles.
TPasteFilter MapEventPasteFilter();
// A troop's battle event keeps only the commands of the battle palette it can run
// (and their companion lines); the end line goes.
TPasteFilter BattleEventPasteFilter();

} // namespace zev
