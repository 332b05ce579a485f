#pragma once
// Variable-length integers and stored strings, the two primitives of every
// project file and clipboard block.
//
// A varint holds a 32-bit integer in groups of 7 bits, most significant group
// first, with the high bit set on every byte but the last. Negative values are
// always five bytes (their two's-complement pattern).
#include "platform/Stream.h"

#include <cstdint>
#include <string>

namespace zev {

// The general cases of ReadVarInt and WriteVarInt (the inline versions handle the
// one-byte values that make up most of every file).
int32_t ReadLongVarInt(TMemoryStream& stream);
void WriteLongVarInt(TMemoryStream& stream, int32_t value, bool withLength);

// Reads a varint: no limit on its byte count, bits shifted out at the top are lost.
// A stream that ends inside it raises EReadError with the position at the end.
inline int32_t ReadVarInt(TMemoryStream& stream) {
    size_t pos = stream.Position();
    if (pos < stream.Size()) {
        uint8_t b = stream.Data()[pos];
        if (!(b & 0x80)) {
            stream.Seek(pos + 1);
            return b;
        }
    }
    return ReadLongVarInt(stream);
}
// Writes a varint; WithLength puts its byte count (1..5) in front as one raw byte.
inline void WriteVarInt(TMemoryStream& stream, int32_t value, bool withLength = false) {
    if (static_cast<uint32_t>(value) < 0x80) {
        if (withLength) stream.WriteByte(1);
        stream.WriteByte(static_cast<uint8_t>(value));
    } else {
        WriteLongVarInt(stream, value, withLength);
    }
}
// The number of bytes WriteVarInt writes for the value (without the prefix).
int VarIntSize(int32_t value);

// Stored string: varint byte count, then the bytes (code page 936 text).
void ReadVarString(TMemoryStream& stream, std::string& s);
std::string ReadVarString(TMemoryStream& stream);
void WriteVarString(TMemoryStream& stream, const std::string& s);

// Reads a varint used as a byte count or element count and checks it against what
// the stream still holds (each element at least elementSize bytes); a negative count
// or one larger than the rest of the stream is a damaged stream: EReadError.
size_t ReadVarCount(TMemoryStream& stream, size_t elementSize = 1);

// Inserts a varint at a position before the stream's end; the position moves to the end.
void InsertVarInt(TMemoryStream& stream, size_t at, int32_t value);

// Stores the byte count of a body written after one byte reserved at `at`: a count
// below 128 fills that byte; a larger one moves the body up to make room for the
// count's other bytes. The position moves to the end.
void PutLengthPrefix(TMemoryStream& stream, size_t at, size_t bodySize);

// Writes what writeBody writes at the stream's position, preceded by its byte count as
// a varint. The body is written in place after one reserved byte, so no scratch buffer
// is needed and only bodies of 128 bytes or more are moved once to fit a longer count.
// The stream's position must be its end.
template <class F>
void WriteLengthPrefixed(TMemoryStream& stream, F&& writeBody) {
    size_t at = stream.Position();
    stream.WriteByte(0);
    writeBody();
    PutLengthPrefix(stream, at, stream.Position() - at - 1);
}

} // namespace zev
