#pragma once
// The move route as the route editor and the set-move-route command (11330) see it:
// the row text of a command, the command line that carries a whole route one byte
// per parameter, and one command on the clipboard (format 567).
#include "ZEV_RT/ND_Event.h"
#include "ZEV_RT/ND_MoveRoute.h"

#include "platform/Stream.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zev {

inline constexpr int kMoveCommandClipboardFormat = 567;
inline constexpr int32_t kSetMoveRouteCode = 11330;

// The route editor's row of a command (code page 936): "◇开关[%.4d] 为 ON",
// "◇开关[%.4d] 为 OFF", "◇变更：%s-%d" (index + 1), "◇效果声音：%s", otherwise "◇"
// and the command's name (nothing after it for a code without a name).
std::string FormatMoveCommand(const TNoxMoveRouteItem& command);

// The values of a set-move-route line.
struct TRouteCommand {
    int32_t Target = 0;
    int32_t Frequency = 0;
};
// Reads a 11330 line: p0 target, p1 frequency, p2 repeat, p3 skip, then the route's
// bytes from p4 on, the low 8 bits of each parameter. Bytes that end inside a command
// keep the commands before it and drop the damaged tail. Never reads past the line's
// parameters. Answers whether the bytes were whole.
bool ReadRouteLine(const TNoxEventScriptLine& line, TRouteCommand& command, TNoxMoveRoute& route);
// The line: code 11330, indent 0, no text, 4 + n parameters (target, frequency,
// repeat 0/1, skip 0/1, the n bytes of the route, each 0..255).
TNoxEventScriptLine MakeRouteLine(const TRouteCommand& command, const TNoxMoveRoute& route);

// One command on the clipboard: a 32-bit byte count, then the command's bytes.
TBytes MakeMoveCommandBlock(const TNoxMoveRouteItem& command);
// The command of a block. Nothing when the count is negative or larger than what
// follows it, or the counted bytes are not exactly one command with a code of 0..41.
std::optional<TNoxMoveRouteItem> ParseMoveCommandBlock(const TBytes& block);

} // namespace zev
