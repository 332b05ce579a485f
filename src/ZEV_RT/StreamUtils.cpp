/*
 * Encodes and decodes the variable-length integers and the strings built on them. The readers
 * check each count against the bytes left before using it, and move the stream only by what they
 * consumed. The two insert functions edit the stream's byte buffer directly, so they set the
 * position again afterwards.
 */
#include "ZEV_RT/StreamUtils.h"

#include <cstring>

namespace zev {

int32_t ReadLongVarInt(TMemoryStream& stream) {
    const uint8_t* data = stream.Data();
    size_t pos = stream.Position();
    const size_t size = stream.Size();
    uint32_t value = 0;
    for (;;) {
        if (pos >= size) {
            stream.Seek(pos);
            throw EReadError();
        }
        uint8_t b = data[pos++];
        // The bytes 0x81 0x00 give 1, then 1 * 128 + 0 = 128. The sum is unsigned so that overlong
        // input wraps instead of overflowing a signed integer.
        value = (value << 7) + (b & 0x7F);
        if (!(b & 0x80)) break;
    }
    stream.Seek(pos);
    return static_cast<int32_t>(value);
}

int VarIntSize(int32_t value) {
    // Unsigned, because a negative number shifted right as signed would never fall below 0x80 and
    // the loop would not end. 127 takes one byte, 128 two, -1 five.
    uint32_t u = static_cast<uint32_t>(value);
    int n = 1;
    while (u >= 0x80) {
        u >>= 7;
        ++n;
    }
    return n;
}

namespace {
// Puts the varint's groups (most significant first) at out; answers their count.
int EncodeVarInt(uint8_t* out, int32_t value) {
    uint32_t u = static_cast<uint32_t>(value);
    int n = VarIntSize(value);
    // 300 splits into the groups 2 and 44 and is stored as 0x82 0x2C.
    for (int k = n - 1, pos = 0; k >= 0; --k, ++pos) {
        uint8_t group = static_cast<uint8_t>((u >> (7 * k)) & 0x7F);
        out[pos] = k ? static_cast<uint8_t>(group | 0x80) : group;
    }
    return n;
}
} // namespace

void WriteLongVarInt(TMemoryStream& stream, int32_t value, bool withLength) {
    // Room for the length byte and the longest varint of five bytes.
    uint8_t buf[6];
    int pos = 0;
    if (withLength) buf[pos++] = static_cast<uint8_t>(VarIntSize(value));
    pos += EncodeVarInt(buf + pos, value);
    stream.WriteBuffer(buf, static_cast<size_t>(pos));
}

void PutLengthPrefix(TMemoryStream& stream, size_t at, size_t bodySize) {
    uint8_t buf[5];
    int n = EncodeVarInt(buf, static_cast<int32_t>(bodySize));
    TBytes& bytes = stream.Bytes();
    // The reserved byte already holds one place, so n - 1 are added: a body of 200 bytes needs
    // 0x81 0x48 and moves up by one. The insertion may reallocate, so data() is taken after it.
    if (n > 1) bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at + 1), static_cast<size_t>(n - 1), 0);
    std::memcpy(bytes.data() + at, buf, static_cast<size_t>(n));
    stream.Seek(bytes.size());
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
    // Dividing avoids the overflow that count * elementSize could cause. With 20 bytes left and
    // elements of 8, at most 2 are accepted. An elementSize of 0 turns the check off.
    if (elementSize && count > stream.Remaining() / elementSize) throw EReadError();
    return count;
}

void ReadVarString(TMemoryStream& stream, std::string& s) {
    size_t n = ReadVarCount(stream); // checked against the bytes that remain
    if (n == 0) {
        s.clear();
        return;
    }
    size_t pos = stream.Position();
    s.assign(reinterpret_cast<const char*>(stream.Data() + pos), n);
    stream.Seek(pos + n);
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
