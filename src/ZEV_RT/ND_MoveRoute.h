#pragma once
// Move routes: a list of move commands with the repeat and skip flags, held both as
// command objects (the form the editor works on) and as their compact byte form (what
// the record stores).
#include "ZEV_RT/Catalog.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zev {

// Move command codes with operands.
enum : int32_t {
    mcSwitchOn = 32,      // SwitchId
    mcSwitchOff = 33,     // SwitchId
    mcChangeGraphic = 34, // CharName, CharIndex
    mcPlaySound = 35,     // SoundName, Volume, Tempo, Balance
};

// Number of named move commands (codes 0..kMoveCommandCount-1).
constexpr int32_t kMoveCommandCount = 42;

// The name of a move command as code page 936 text; empty for codes without a name.
const std::string& MoveCommandName(int32_t code);

// One move command. Byte form: the code, then the operands of its code.
struct TNoxMoveRouteItem {
    int32_t Code = 0;
    int32_t SwitchId = 0;
    std::string CharName;
    int32_t CharIndex = 0;
    std::string SoundName;
    int32_t Volume = 0;
    int32_t Tempo = 0;
    int32_t Balance = 0;

    void Clear() { *this = TNoxMoveRouteItem(); }
    // Reads one command; a stream that ends inside it raises EReadError.
    void LoadFromStream(TMemoryStream& stream);
    void SaveToStream(TMemoryStream& stream) const;
};

class TNoxMoveRoute final : public TCatalogBaseItem {
public:
    // The stored form: byte count and bytes of the commands. Kept in step with the
    // commands by every load and save.
    mutable int32_t ByteCount = 0;
    mutable std::vector<uint8_t> Bytes;
    uint8_t Repeat = 1; // repeat the route when it ends
    uint8_t Skip = 0;   // skip a command that cannot be performed

    TNoxMoveRoute() { Clear(); }
    TFieldTable Fields() const override;
    void Clear() override;
    // Reads the record, then parses its bytes into commands.
    void LoadFromStream(TMemoryStream& stream) override;
    // Serialises the commands into the bytes, then writes the record.
    void SaveToStream(TMemoryStream& stream) const override;

    int Count() const { return static_cast<int>(FCommands.size()); }
    // The command at a position; EListError outside 0..Count-1.
    TNoxMoveRouteItem& Commands(long index) const;
    void Add(std::unique_ptr<TNoxMoveRouteItem> command);
    // Inserts before the position (0..Count); EListError outside.
    void Insert(long index, std::unique_ptr<TNoxMoveRouteItem> command);
    void Delete(long index);

    // Replaces the commands by those of n bytes of command bytes. Bytes that end inside
    // a command raise EReadError; the commands before it stay.
    void SetBytes(const uint8_t* data, size_t n);
    // The command bytes of the current commands copied into buffer; answers their count.
    int32_t GetBytes(std::vector<uint8_t>& buffer) const;

private:
    std::vector<std::unique_ptr<TNoxMoveRouteItem>> FCommands;

    void BytesToCommands();
    void CommandsToBytes() const;
};

} // namespace zev
