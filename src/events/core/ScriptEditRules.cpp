/*
 * Decides which menu commands a selection allows: it grants them all for a valid start line, then
 * withdraws some as it walks the selected lines.
 */
#include "events/core/ScriptEditRules.h"

#include <algorithm>

namespace zev {

TScriptMenuState ScriptMenuState(const TNoxEventScriptList& script, int selStart, int selEnd, bool clipboardHasScript) {
    TScriptMenuState s;
    s.SelectAll = script.Count() > 1;
    if (selStart < 0 || selStart >= script.Count()) return s;
    s.Insert = s.Edit = s.Cut = s.Copy = s.Delete = true;
    s.Paste = clipboardHasScript;
    const int last = std::min(selEnd, script.Count() - 1);
    const int32_t depth = script.Lines(selStart).Indent;
    for (int i = selStart; i <= last; ++i) {
        const TNoxEventScriptLine& line = script.Lines(i);
        // Deeper lines belong to a command's body and do not affect the result.
        if (line.Indent != depth) continue;
        if (line.Code == 0 || line.Code == 10) s.Edit = s.Cut = s.Copy = s.Delete = false;
        // Codes from 20000 up do not count as a further command, so one command selected with its
        // companion lines can still be edited.
        if (i > selStart && line.Code < 20000) s.Insert = s.Edit = false;
    }
    return s;
}

} // namespace zev
