#include "ZEV_RT/StreamUtils.h"

namespace zev {

int32_t ReadVarInt(TMemoryStream& stream) {
    uint32_t value = 0;
    for (;;) {
        uint8_t b = stream.ReadByte();
        value = (value << 7) + (b & 0x7F);
        if (!(b & 0x80)) break;
    }
    return static_cast<int32_t>(value);
}

int VarIntSize(int32_t value) {
    uint32_t u = static_cast<uint32_t>(value);
    int n = 1;
    for (int k = 1; k <= 4; ++k)
        if ((u >> (7 * k)) != 0) n = k + 1;
    return n;
}

void WriteVarInt(TMemoryStream& stream, int32_t value, bool withLength) {
    uint32_t u = static_cast<uint32_t>(value);
    int n = VarIntSize(value);
    uint8_t buf[6];
    int pos = 0;
    if (withLength) buf[pos++] = static_cast<uint8_t>(n);
    for (int k = n - 1; k >= 0; --k) {
        uint8_t group = static_cast<uint8_t>((u >> (7 * k)) & 0x7F);
        buf[pos++] = k ? static_cast<uint8_t>(group | 0x80) : group;
    }
    stream.WriteBuffer(buf, static_cast<size_t>(pos));
}

void InsertVarInt(TMemoryStream& stream, size_t at, int32_t value) {
    TMemoryStream prefix;
    WriteVarInt(prefix, value);
    TBytes& bytes = stream.Bytes();
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), prefix.Data(), prefix.Data() + prefix.Size());
    stream.Seek(bytes.size());
}

size_t ReadVarCount(TMemoryStream& stream, size_t elementSize) {
    int32_t n = ReadVarInt(stream);
    if (n < 0) throw EReadError();
    size_t count = static_cast<size_t>(n);
    if (elementSize && count > stream.Remaining() / elementSize) throw EReadError();
    return count;
}

void ReadVarString(TMemoryStream& stream, std::string& s) {
    size_t n = ReadVarCount(stream);
    s.resize(n);
    stream.ReadBuffer(s.data(), n);
}

std::string ReadVarString(TMemoryStream& stream) {
    std::string s;
    ReadVarString(stream, s);
    return s;
}

void WriteVarString(TMemoryStream& stream, const std::string& s) {
    WriteVarInt(stream, static_cast<int32_t>(s.size()));
    stream.WriteBuffer(s.data(), s.size());
}

} // namespace zev
