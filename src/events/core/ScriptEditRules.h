#pragma once
// Which commands of a script list's menu are enabled for a selection, shared by the
// event editor, the common events page and the troop battle events page.
#include "ZEV_RT/ND_Event.h"

namespace zev {

struct TScriptMenuState {
    bool Insert = false;
    bool Edit = false;
    bool Cut = false;
    bool Copy = false;
    bool Paste = false;
    bool Delete = false;
    bool SelectAll = false;

    bool operator==(const TScriptMenuState&) const = default;
};

// The state for the selected lines selStart..selEnd (selStart < 0: nothing selected)
// of a script. The end line and empty lines at the selection's indent can be neither
// edited nor removed; a selection of more than one command can be neither inserted
// before nor edited.
TScriptMenuState ScriptMenuState(const TNoxEventScriptList& script, int selStart, int selEnd, bool clipboardHasScript);

// The lines Select All selects: all but the end line.
inline int SelectAllEnd(const TNoxEventScriptList& script) { return script.Count() - 2; }

} // namespace zev
