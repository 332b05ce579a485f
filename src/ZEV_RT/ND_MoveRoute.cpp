/*
 * Converts move routes between command objects and the compact bytes kept in the record, and
 * supplies the display names of the commands. Loading fills Bytes from the record and parses them
 * into FCommands; saving goes the other way. After a load the commands are the master copy: edits
 * to them reach Bytes when SaveToStream or GetBytes runs, and anything written straight into Bytes
 * is replaced then.
 */
#include "ZEV_RT/ND_MoveRoute.h"

#include "ZEV_RT/StreamUtils.h"
#include "platform/Cp936.h"

#include <array>

namespace zev {

// The names are converted once, on the first call, and kept in static storage, so the returned
// reference stays valid for later calls.
const std::string& MoveCommandName(int32_t code) {
    // The position in this list is the command code: entries 32 to 35 are the two switch commands,
    // the graphic change and the sound, matching the mc constants. A name inserted in the middle
    // would shift the codes after it, and a missing one would leave a null pointer at the end for
    // the conversion below.
    static const char* const kNames[kMoveCommandCount] = {
        "向上移动",     "向右移动",       "向下移动",     "向左移动",     "向右上移动", "向右下移动",   "向左下移动",
        "向左上移动",   "往随机方向移动", "靠近主角",     "逃离主角",     "前进一步",   "面上",         "面右",
        "面下",         "面左",           "右转90度",     "左转90度",     "转180度",    "右或左转90度", "朝随机方向转",
        "面向主角",     "背对主角",       "暂时停止",     "跳跃开始",     "跳跃结束",   "朝固定方",     "解除固定方向",
        "移动速度上升", "移动速度下降",   "移动频率上升", "移动频率下降", "开关ON",     "开关OFF",      "图片变更",
        "播放音效",     "钻出开始",       "钻出结束",     "动画停止",     "动画继续",   "透明度上升",   "透明度下降",
    };
    static const std::array<std::string, kMoveCommandCount> kCp936 = [] {
        std::array<std::string, kMoveCommandCount> names;
        for (int i = 0; i < kMoveCommandCount; ++i) names[static_cast<size_t>(i)] = Utf8ToCp936(kNames[i]);
        return names;
    }();
    static const std::string kNone;
    if (code < 0 || code >= kMoveCommandCount) return kNone;
    return kCp936[static_cast<size_t>(code)];
}

// ---------------------------------------------------------------- one command

void TNoxMoveRouteItem::LoadFromStream(TMemoryStream& stream) {
    // Fields that do not belong to the code read keep their old values, so a reused item should be
    // cleared first; BytesToCommands makes a new item for each command.
    Code = ReadVarInt(stream);
    switch (Code) {
    case mcSwitchOn:
    case mcSwitchOff: SwitchId = ReadVarInt(stream); break;
    case mcChangeGraphic:
        ReadVarString(stream, CharName);
        CharIndex = ReadVarInt(stream);
        break;
    case mcPlaySound:
        ReadVarString(stream, SoundName);
        Volume = ReadVarInt(stream);
        Tempo = ReadVarInt(stream);
        Balance = ReadVarInt(stream);
        break;
    // Any other code is taken to have no operands, so the next value in the stream is read as the
    // code of the next command.
    default: break;
    }
}

// Must write the operands in the order LoadFromStream reads them. Operands foreign to the code are
// dropped, so a CharName set on a switch command does not survive a save.
void TNoxMoveRouteItem::SaveToStream(TMemoryStream& stream) const {
    WriteVarInt(stream, Code);
    switch (Code) {
    case mcSwitchOn:
    case mcSwitchOff: WriteVarInt(stream, SwitchId); break;
    case mcChangeGraphic:
        WriteVarString(stream, CharName);
        WriteVarInt(stream, CharIndex);
        break;
    case mcPlaySound:
        WriteVarString(stream, SoundName);
        WriteVarInt(stream, Volume);
        WriteVarInt(stream, Tempo);
        WriteVarInt(stream, Balance);
        break;
    default: break;
    }
}

// ---------------------------------------------------------------- the route

namespace {

using F = TFields<TNoxMoveRoute>;
constexpr TFieldDef kFields[] = {
    F::Int<&TNoxMoveRoute::ByteCount>(11, 0),
    F::Sized<&TNoxMoveRoute::Bytes>(12),
    F::Byte<&TNoxMoveRoute::Repeat>(21, 1),
    F::Byte<&TNoxMoveRoute::Skip>(22, 0),
};

} // namespace

TFieldTable TNoxMoveRoute::Fields() const { return kFields; }

void TNoxMoveRoute::Clear() {
    TCatalogBaseItem::Clear();
    // The commands are not in the field table, so the base call cannot reach them; left here, they
    // would be written back into Bytes by the next save.
    FCommands.clear();
}

void TNoxMoveRoute::LoadFromStream(TMemoryStream& stream) {
    TCatalogBaseItem::LoadFromStream(stream);
    BytesToCommands();
}

void TNoxMoveRoute::SaveToStream(TMemoryStream& stream) const {
    // Has to come first, because the base call writes ByteCount and Bytes as they stand. Both are
    // mutable so that this const method can refresh them.
    CommandsToBytes();
    TCatalogBaseItem::SaveToStream(stream);
}

// Commands are held by pointer, so the reference stays valid when others are added or removed,
// until this one is deleted or the route is cleared or parsed again.
TNoxMoveRouteItem& TNoxMoveRoute::Commands(long index) const {
    if (index < 0 || static_cast<size_t>(index) >= FCommands.size()) throw EListError(index);
    return *FCommands[static_cast<size_t>(index)];
}

// Takes ownership. The pointer must not be null, as Commands and CommandsToBytes dereference it
// unchecked.
void TNoxMoveRoute::Add(std::unique_ptr<TNoxMoveRouteItem> command) { FCommands.push_back(std::move(command)); }

void TNoxMoveRoute::Insert(long index, std::unique_ptr<TNoxMoveRouteItem> command) {
    // An index equal to the count is allowed and appends.
    if (index < 0 || static_cast<size_t>(index) > FCommands.size()) throw EListError(index);
    FCommands.insert(FCommands.begin() + index, std::move(command));
}

void TNoxMoveRoute::Delete(long index) {
    Commands(index); // range check
    FCommands.erase(FCommands.begin() + index);
}

void TNoxMoveRoute::SetBytes(const uint8_t* data, size_t n) {
    FCommands.clear();
    Bytes.assign(data, data + n);
    ByteCount = static_cast<int32_t>(n);
    BytesToCommands();
}

int32_t TNoxMoveRoute::GetBytes(std::vector<uint8_t>& buffer) const {
    CommandsToBytes();
    buffer = Bytes;
    return ByteCount;
}

// Parses the bytes themselves: the stored byte count is only what the file claimed
// and is made to agree with them.
void TNoxMoveRoute::BytesToCommands() {
    FCommands.clear();
    ByteCount = static_cast<int32_t>(Bytes.size());
    TMemoryStream stream(Bytes);
    // The values 0, 32, 5, 11 give three commands: code 0, code 32 with SwitchId 5, and code 11. A
    // command joins the list after it has loaded in full, so an exception drops the partial one
    // and keeps those before it.
    while (stream.Position() < stream.Size()) {
        auto command = std::make_unique<TNoxMoveRouteItem>();
        command->LoadFromStream(stream);
        FCommands.push_back(std::move(command));
    }
}

void TNoxMoveRoute::CommandsToBytes() const {
    TMemoryStream stream;
    for (const auto& command : FCommands) command->SaveToStream(stream);
    Bytes = stream.TakeBytes();
    ByteCount = static_cast<int32_t>(Bytes.size());
}

} // namespace zev
