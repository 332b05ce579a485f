/*
 * Converts between a comment command's script lines and plain memo texts; the line's position
 * alone decides its code when writing.
 */
#include "events/core/CommentLines.h"

#include <algorithm>
#include <memory>

namespace zev {

std::vector<std::string> CommentMemoLines(const TNoxEventScriptList& script, int maxLines) {
    std::vector<std::string> lines;
    if (script.Count() == 1 && script.Lines(0).Text.empty()) return lines;
    // A negative maxLines counts as 0.
    const int count = std::min(script.Count(), std::max(maxLines, 0));
    for (int i = 0; i < count; ++i) lines.push_back(script.Lines(i).Text);
    return lines;
}

void WriteCommentLines(TNoxEventScriptList& script, std::vector<std::string> lines) {
    // Only one empty line is dropped: "a", "", "" is stored as "a", "". The next step keeps at
    // least one line, so the 12410 is always written.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    if (lines.empty()) lines.emplace_back();
    script.Clear();
    for (size_t i = 0; i < lines.size(); ++i) {
        auto line = std::make_unique<TNoxEventScriptLine>();
        line->Code = i == 0 ? kCommentCode : kCommentMoreCode;
        line->Text = std::move(lines[i]);
        script.Add(std::move(line));
    }
}

} // namespace zev
