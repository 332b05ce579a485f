/*
 * Carries move routes between the editor's row text, a script line with one route byte per
 * parameter, and a clipboard block for a single command. ReadRouteLine and MakeRouteLine share one
 * layout, four settings and then the bytes, so a change to one needs the same change in the other;
 * the two block functions are paired in the same way. The byte form of a command is left to the
 * route classes, and their EReadError is turned into a false or empty answer here.
 */
#include "events/core/MoveRouteRules.h"

#include "events/core/EvCmdTextParts.h"

#include "platform/Exceptions.h"

#include <vector>

namespace zev {

std::string FormatMoveCommand(const TNoxMoveRouteItem& command) {
    std::string out = CP("◇");
    switch (command.Code) {
    case mcSwitchOn:
    case mcSwitchOff:
        out += CP("开关[");
        AppendZeroPadded(out, command.SwitchId, 4);
        out += command.Code == mcSwitchOn ? CP("] 为 ON") : CP("] 为 OFF");
        break;
    case mcChangeGraphic:
        out += CP("变更：");
        out += command.CharName;
        out += '-';
        // The index is stored from 0 and shown from 1; widening it first keeps the largest value
        // from overflowing.
        AppendDec(out, int64_t(command.CharIndex) + 1);
        break;
    case mcPlaySound:
        out += CP("效果声音：");
        out += command.SoundName;
        break;
    default: out += MoveCommandName(command.Code); break;
    }
    return out;
}

bool ReadRouteLine(const TNoxEventScriptLine& line, TRouteCommand& command, TNoxMoveRoute& route) {
    command.Target = line.GetParam(0);
    command.Frequency = line.GetParam(1);
    // Any nonzero parameter counts as set and is stored as 1, the same form MakeRouteLine writes.
    route.Repeat = line.GetParam(2) != 0 ? 1 : 0;
    route.Skip = line.GetParam(3) != 0 ? 1 : 0;
    const std::vector<int32_t>& params = line.Params();
    std::vector<uint8_t> bytes;
    // A line with four parameters or fewer gives no bytes, which stands for an empty route.
    for (size_t i = 4; i < params.size(); ++i) bytes.push_back(static_cast<uint8_t>(params[i] & 0xFF));
    try {
        route.SetBytes(bytes.data(), bytes.size());
    } catch (const EReadError&) {
        // The commands read before the damage stay; the stored bytes become theirs.
        std::vector<uint8_t> kept;
        route.GetBytes(kept);
        return false;
    }
    return true;
}

TNoxEventScriptLine MakeRouteLine(const TRouteCommand& command, const TNoxMoveRoute& route) {
    std::vector<uint8_t> bytes;
    route.GetBytes(bytes);
    TNoxEventScriptLine line;
    line.Code = kSetMoveRouteCode;
    // Covers the settings and the bytes, so a route of 3 bytes makes a line of 7 parameters.
    line.SetParamCount(static_cast<int32_t>(4 + bytes.size()));
    line.SetParam(0, command.Target);
    line.SetParam(1, command.Frequency);
    line.SetParam(2, route.Repeat != 0 ? 1 : 0);
    line.SetParam(3, route.Skip != 0 ? 1 : 0);
    for (size_t i = 0; i < bytes.size(); ++i) line.SetParam(static_cast<int32_t>(4 + i), bytes[i]);
    return line;
}

TBytes MakeMoveCommandBlock(const TNoxMoveRouteItem& command) {
    TMemoryStream body;
    // The command is written to its own stream first, because its size has to stand in front of it
    // in the block.
    command.SaveToStream(body);
    TMemoryStream block;
    block.WriteInt32(static_cast<int32_t>(body.Size()));
    block.WriteBytes(body.Bytes());
    return block.TakeBytes();
}

std::optional<TNoxMoveRouteItem> ParseMoveCommandBlock(const TBytes& block) {
    // Without four bytes there is no count to read, and the subtraction below would wrap.
    if (block.size() < 4) return std::nullopt;
    TMemoryStream head(block);
    const int64_t stated = head.ReadInt32();
    // The sign is tested before the cast, which would turn a negative count into a huge one. A
    // block of 10 bytes allows counts of 1 to 6; bytes after the counted ones are ignored.
    if (stated <= 0 || static_cast<uint64_t>(stated) > block.size() - 4) return std::nullopt;
    TMemoryStream body(block.data() + 4, static_cast<size_t>(stated));
    TNoxMoveRouteItem command;
    try {
        command.LoadFromStream(body);
    } catch (const EReadError&) {
        return std::nullopt;
    }
    // Bytes left over mean the count covered more than one command, so the block is refused even
    // though the first command was readable.
    if (body.Remaining() != 0 || command.Code < 0 || command.Code >= kMoveCommandCount) return std::nullopt;
    return command;
}

} // namespace zev
