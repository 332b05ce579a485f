/*
 * Carries script lines through the clipboard as a length-prefixed block and screens them for the
 * script that receives them. Copying serialises a range of lines; pasting fetches the block and
 * parses it into a list. Filtering and the indent check are separate steps that reading does not
 * perform. The indent check measures from the first line, so its answer can change when filtering
 * removes that line.
 */
#include "events/core/ScriptClipboard.h"

#include "platform/Clipboard.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <limits>

namespace zev {

namespace {
constexpr int32_t kMapEventDrop[] = {0,     1005,  1006,  1007,  13110, 13120, 13130,
                                     13150, 13210, 13260, 13310, 13410, 23310, 23311};
// The end line's code 0 is refused here by being absent, whereas the drop list above has to name
// it.
constexpr int32_t kBattleEventKeep[] = {10,    1005,  1006,  1007,  10110, 10130, 10140, 10150, 10210, 10220, 10320,
                                        10330, 10440, 10450, 10460, 10470, 10480, 10490, 11030, 11040, 11050, 11410,
                                        11510, 11520, 11550, 12310, 12410, 12420, 13110, 13120, 13130, 13150, 13210,
                                        13260, 13310, 13410, 20110, 20140, 20141, 22410, 23310, 23311};
} // namespace

bool TPasteFilter::Refuses(int32_t code) const {
    const bool listed = std::find(Codes.begin(), Codes.end(), code) != Codes.end();
    // With Keep false a listed code is refused; with Keep true an unlisted one is.
    return listed != Keep;
}

// The filter only views the table, which has static storage, so it stays valid after the return.
TPasteFilter MapEventPasteFilter() { return {kMapEventDrop, false}; }

TPasteFilter BattleEventPasteFilter() { return {kBattleEventKeep, true}; }

TBytes MakeScriptBlock(const TNoxEventScriptList& script, int first, int last) {
    // The body is written first because its byte count has to precede it in the block.
    TMemoryStream body;
    for (int i = first; i <= last; ++i) script.Lines(i).SaveToStream(body);
    TMemoryStream block;
    block.WriteInt32(static_cast<int32_t>(body.Size()));
    block.WriteBytes(body.Bytes());
    return block.TakeBytes();
}

bool ParseScriptBlock(const TBytes& block, TNoxEventScriptList& lines) {
    lines.Clear();
    if (block.size() < 4) return false;
    TMemoryStream head(block);
    const int64_t stated = head.ReadInt32();
    // The size test above keeps the subtraction from wrapping. Bytes after the stated count are
    // ignored.
    if (stated < 0 || static_cast<uint64_t>(stated) > block.size() - 4) return false;
    TMemoryStream body(block.data() + 4, static_cast<size_t>(stated));
    // Reading goes into a separate list, so a failure partway leaves the caller's list empty.
    TNoxEventScriptList read;
    try {
        read.LoadFromStream(body);
    } catch (const Exception&) {
        return false;
    }
    for (int i = 0; i < read.Count(); ++i)
        if (read.Lines(i).Indent < 0) return false;
    lines = std::move(read);
    return true;
}

bool IndentsFitAt(const TNoxEventScriptList& lines, int32_t base) {
    if (lines.Count() == 0) return true;
    const int64_t first = lines.Lines(0).Indent;
    for (int i = 0; i < lines.Count(); ++i) {
        // At base 0, indents 3, 4, 3 become 0, 1, 0, but 3 followed by 2 gives -1 and does not
        // fit. The 64-bit sums cannot overflow.
        const int64_t indent = int64_t(base) + (int64_t(lines.Lines(i).Indent) - first);
        if (indent < 0 || indent > std::numeric_limits<int32_t>::max()) return false;
    }
    return true;
}

void CopyScriptLines(const TNoxEventScriptList& script, int first, int last) {
    Clipboard().Put(kScriptClipboardFormat, MakeScriptBlock(script, first, last));
}

bool ClipboardHasScript() { return Clipboard().Has(kScriptClipboardFormat); }

bool ReadClipboardScript(TNoxEventScriptList& lines) {
    lines.Clear();
    std::optional<TBytes> block = Clipboard().Get(kScriptClipboardFormat);
    return block && ParseScriptBlock(*block, lines);
}

void FilterPastedLines(TNoxEventScriptList& lines, const TPasteFilter& filter) {
    int i = 0;
    while (i < lines.Count()) {
        const TNoxEventScriptLine& line = lines.Lines(i);
        if (!filter.Refuses(line.Code)) {
            ++i;
            continue;
        }
        const int32_t indent = line.Indent;
        int end = i + 1;
        while (end < lines.Count() && !(lines.Lines(end).Indent == indent && lines.Lines(end).Code < 20000)) ++end;
        // Deleting from the back keeps the remaining indexes valid. i stays put, since the next
        // line to test now stands there.
        for (int k = end - 1; k >= i; --k) lines.Delete(k);
    }
}

} // namespace zev
