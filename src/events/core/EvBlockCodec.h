#pragma once
// The bodies of a block command (branches, loops, choices, battle, shop and inn
// results) as a command dialog keeps them across a re-edit. Reading walks the lines
// the dialog was given: the command line first, then at its indent the companions,
// each of which picks the branch that the deeper lines after it belong to. Writing
// appends, after the new command line at indent 0, the companions the line calls for
// (in the catalogue's order) with each branch's kept body one level deeper, or one
// empty line (code 10) at indent 1 for a branch without one. A branch the new line no
// longer has loses its body.
#include "ZEV_RT/ND_Event.h"

#include <cstdint>
#include <vector>

namespace zev {

class TEvBlockBodies {
public:
    // Keeps the bodies of the command whose lines Script holds (absolute indents).
    // Lines that belong to no branch are dropped: deeper lines before the first
    // branch head of a command without a body of its own, lines after a head that
    // names no branch of the command (a choice head whose p0 is outside 0..4) or
    // after the closing line, and lines shallower than the command.
    void Read(const TNoxEventScriptList& script);
    // Appends the companions of Command with the kept bodies; Script ends with the
    // command line at indent 0.
    void Write(TNoxEventScriptList& script, const TNoxEventScriptLine& command) const;
    // The body kept for a branch (its lines' indents counted from the head: 1 is one
    // level deeper); null when none was kept. Code is the head line's code (the
    // command's own code for the body that follows the command line) and HeadParam
    // the head's p0 where heads carry one (choices), else -1.
    const std::vector<TNoxEventScriptLine>* Body(int32_t code, int32_t headParam) const;
    void Clear() { FBodies.clear(); }

private:
    struct TBody {
        int32_t Code;
        int32_t HeadParam;
        std::vector<TNoxEventScriptLine> Lines;
    };
    std::vector<TBody> FBodies;
};

} // namespace zev
