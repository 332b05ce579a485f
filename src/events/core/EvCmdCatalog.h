#pragma once
// The catalogue of event command codes: for every code the program writes or shows,
// the parameter count its dialog writes for a new line, whether the line's Text is
// used, the text builder of its display line and, for the block commands, the
// companion lines that follow the command line. It is the one table of codes: the
// command dialogs take their parameter counts from it and the block codec its shapes.
#include "ZEV_RT/ND_Event.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zev {

struct TCmdText;

enum class TEvCmdKind : uint8_t {
    Command,   // a command's own line: the five-digit codes below 20000 and 1005..1009
    Companion, // a line a command writes after its own (codes from 20000 up)
    ScriptEnd, // 0, the line that ends every script
    Empty,     // 10, an empty line (the body of an empty branch)
};

// When a companion line of a block is written.
enum class TEvCmdWhen : uint8_t {
    Always,
    ParamIs,   // the command line's parameter Param holds Value
    PerChoice, // once per choice of the command's Text (choices joined by "/")
};

struct TEvCmdBranch {
    int32_t Code; // the companion line
    TEvCmdWhen When;
    int8_t Param;      // ParamIs: the command line's parameter...
    int32_t Value;     // ...and the value that switches the line on
    int32_t HeadParam; // the companion's own p0 (20140: 4 for the cancel head); -1 for none
    bool Body;         // a body one level deeper follows the line
};

struct TEvCmdBlock {
    // The command line itself is followed by a body (conditional branches, loops).
    bool CommandBody;
    // The companions are written only when one of these (Param, Value) pairs holds;
    // Param -1: always.
    int8_t PresentParam[2];
    int32_t PresentValue[2];
    // The branch heads in their order, the closing line last.
    std::span<const TEvCmdBranch> Branches;
};

using TEvCmdTextBuilder = void (*)(TCmdText&);

struct TEvCmdRow {
    int32_t Code;
    TEvCmdKind Kind;
    int32_t ParamCount; // written for a new line
    bool ParamTail;     // plus one parameter per item (10720) or route byte (11330)
    bool UsesText;      // the line's Text is part of the command
    TEvCmdTextBuilder Text;
    const TEvCmdBlock* Block; // null for everything but the block commands
};

// Every row, in ascending code order.
std::span<const TEvCmdRow> EvCmdRows();
// The row of a code; null for a code that is not a command of this program.
const TEvCmdRow* FindEvCmd(int32_t code);

// A companion line that a block command writes, as EvCmdBlockLines answers it.
struct TEvCmdBlockLine {
    int32_t Code;
    int32_t HeadParam; // p0 of the line, -1 when it has no parameter
    std::string Text;  // the choice of a choice head, else empty
    bool Body;         // a body one level deeper follows
};

// The companion lines that follow a block command's line, in order, for the values
// of that line; empty for a line that is not a block command or writes none.
std::vector<TEvCmdBlockLine> EvCmdBlockLines(const TNoxEventScriptLine& command);

// Row lists of the command families (one file each); EvCmdRows merges them.
std::span<const TEvCmdRow> EvCmdRowsMessagesAndActors();
std::span<const TEvCmdRow> EvCmdRowsScenesAndPlaces();
std::span<const TEvCmdRow> EvCmdRowsFlowAndBattle();

} // namespace zev
