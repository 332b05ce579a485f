/*
 * Carries the bodies of a block command from its old lines to its edited ones. The reading side
 * takes the command line as the reference indent, opens a body at each branch head the catalogue
 * knows, and files deeper lines there with indents counted from the head. The writing side asks
 * the catalogue which companions the new command line calls for and fetches each body by head code
 * and head parameter. Read therefore has to run before Write for old bodies to survive. Both sides
 * must form that key alike, or a body is replaced by an empty line.
 */
#include "events/core/EvBlockCodec.h"

#include "events/core/EvCmdCatalog.h"

#include <limits>

namespace zev {

namespace {

// Choice heads are numbered 0..3; the cancel head has its own number (4).
constexpr int32_t kMaxChoices = 4;

// The branch a companion line at the command's indent opens; false for a line that
// opens none (a closing line, a line of another command, a head naming no branch).
bool BranchOf(const TEvCmdBlock& block, const TNoxEventScriptLine& line, int32_t& headParam) {
    // Two rows may share a code, so a failed test moves on to the next row: a 20140 head with p0 =
    // 4 fails the choice range, then matches the row whose HeadParam is 4. With p0 = 5 it matches
    // neither.
    for (const TEvCmdBranch& branch : block.Branches) {
        if (!branch.Body || branch.Code != line.Code) continue;
        const int32_t p0 = line.GetParam(0);
        if (branch.When == TEvCmdWhen::PerChoice) {
            if (p0 >= 0 && p0 < kMaxChoices) {
                headParam = p0;
                return true;
            }
        } else if (branch.HeadParam < 0 || branch.HeadParam == p0) {
            headParam = branch.HeadParam;
            return true;
        }
    }
    return false;
}

// Copies the lines, so the kept bodies stay intact and can be written again. Their indents already
// count from a head at indent 0 and need no shift.
void AppendBody(TNoxEventScriptList& script, const std::vector<TNoxEventScriptLine>* body) {
    if (!body || body->empty()) {
        auto empty = std::make_unique<TNoxEventScriptLine>();
        empty->Code = 10;
        empty->Indent = 1;
        script.Add(std::move(empty));
        return;
    }
    for (const TNoxEventScriptLine& line : *body) script.Add(std::make_unique<TNoxEventScriptLine>(line));
}

} // namespace

void TEvBlockBodies::Read(const TNoxEventScriptList& script) {
    FBodies.clear();
    if (script.Count() == 0) return;
    const TNoxEventScriptLine& command = script.Lines(0);
    const TEvCmdRow* row = FindEvCmd(command.Code);
    if (!row || !row->Block) return;
    const TEvCmdBlock& block = *row->Block;
    // Points into FBodies, which may move its elements when it grows; current is therefore set
    // anew at each emplace_back.
    TBody* current = nullptr;
    if (block.CommandBody) current = &FBodies.emplace_back(TBody{command.Code, -1, {}});
    for (int i = 1; i < script.Count(); ++i) {
        const TNoxEventScriptLine& line = script.Lines(i);
        if (line.Indent == command.Indent) {
            int32_t headParam = -1;
            current = nullptr;
            if (!BranchOf(block, line, headParam)) continue;
            // A repeated head with the same key continues the body it opened earlier instead of
            // adding a second one that Body would never find.
            for (TBody& body : FBodies)
                if (body.Code == line.Code && body.HeadParam == headParam) current = &body;
            if (!current) current = &FBodies.emplace_back(TBody{line.Code, headParam, {}});
            continue;
        }
        // Heads of nested blocks are deeper than the command, so they pass through here as plain
        // body lines: with the command at indent 2, lines at 3 and 4 are kept as 1 and 2.
        if (line.Indent < command.Indent || !current) continue;
        // The depth below the head, counted in 64 bits: indents come from files.
        const int64_t depth = int64_t(line.Indent) - command.Indent;
        if (depth > std::numeric_limits<int32_t>::max()) continue;
        TNoxEventScriptLine copy = line;
        copy.Indent = int32_t(depth);
        current->Lines.push_back(std::move(copy));
    }
}

// The pointer leads into FBodies and is good until the next Read or Clear.
const std::vector<TNoxEventScriptLine>* TEvBlockBodies::Body(int32_t code, int32_t headParam) const {
    for (const TBody& body : FBodies)
        if (body.Code == code && body.HeadParam == headParam) return &body.Lines;
    return nullptr;
}

void TEvBlockBodies::Write(TNoxEventScriptList& script, const TNoxEventScriptLine& command) const {
    const TEvCmdRow* row = FindEvCmd(command.Code);
    if (!row || !row->Block) return;
    if (row->Block->CommandBody) AppendBody(script, Body(command.Code, -1));
    for (const TEvCmdBlockLine& companion : EvCmdBlockLines(command)) {
        auto head = std::make_unique<TNoxEventScriptLine>();
        head->Code = companion.Code;
        head->Text = companion.Text;
        if (companion.HeadParam >= 0) {
            head->SetParamCount(1);
            head->SetParam(0, companion.HeadParam);
        }
        script.Add(std::move(head));
        if (companion.Body) AppendBody(script, Body(companion.Code, companion.HeadParam));
    }
}

} // namespace zev
