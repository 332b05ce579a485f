#pragma once
// The lines of the message commands as their dialogs edit them: the message
// (10110 with one 20110 per further line) and the choices (10140 with its
// heads 20140, their bodies and the closing 20141). Texts are code page 936.
#include "ZEV_RT/ND_Event.h"

#include <array>
#include <string>
#include <vector>

namespace zev {

// The message box shows four lines.
inline constexpr int kMessageLines = 4;

// The memo lines of a message: none for a single line with an empty text, else the
// texts of the first four lines.
std::vector<std::string> MessageMemoLines(const TNoxEventScriptList& script);
// Replaces Script with a 10110 line holding the first memo line ("" for none) and
// one 20110 line per further memo line, all without parameters, at indent 0.
void WriteMessage(TNoxEventScriptList& script, const std::vector<std::string>& memoLines);

// The four choices and the cancel value: 0 cancel is not possible, 1..4 cancel
// acts as that choice, 5 cancel has its own branch.
struct TChoiceSet {
    std::array<std::string, 4> Texts;
    int32_t Cancel = 2;
    bool operator==(const TChoiceSet&) const = default;
};

// A new command: "确定", "取消", "", "", cancel 2.
TChoiceSet NewChoiceSet();
// The cancel value from p0 of the first line, and the choice texts from the heads
// (20140 at the first line's indent with p0 0..3); heads of any other number are
// passed over.
TChoiceSet ReadChoiceSet(const TNoxEventScriptList& script);
// The number of choices written: 4 less the empty choices at the end among 4, 3
// and 2; choice 1 always counts.
int ChoiceCount(const TChoiceSet& choices);
// The command line: 10140 at indent 0 with p0 = the cancel value (written
// unchanged, also when it points beyond the choices) and the counted choices
// joined by "/". The heads and bodies follow it through TEvBlockBodies::Write.
TNoxEventScriptLine ChoiceCommandLine(const TChoiceSet& choices);

} // namespace zev
