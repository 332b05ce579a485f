#pragma once
// The lines of a comment command: 12410 with the first text line, then one 22410 per
// further line. The comment dialog shows and writes its memo through these.
#include "ZEV_RT/ND_Event.h"

#include <string>
#include <vector>

namespace zev {

inline constexpr int32_t kCommentCode = 12410;
inline constexpr int32_t kCommentMoreCode = 22410;

// The texts the memo shows for the comment in script (code page 936): none for a new
// comment or a single line with empty text, else the texts of its first maxLines lines.
std::vector<std::string> CommentMemoLines(const TNoxEventScriptList& script, int maxLines);

// Clears script and writes the comment of the memo lines at indent 0: one 12410 with
// empty text for no lines; an empty last line is not stored.
void WriteCommentLines(TNoxEventScriptList& script, std::vector<std::string> lines);

} // namespace zev
