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

// Reads a varint: no limit on its byte count, bits shifted out at the top are lost.
int32_t ReadVarInt(TMemoryStream& stream);
// Writes a varint; WithLength puts its byte count (1..5) in front as one raw byte.
void WriteVarInt(TMemoryStream& stream, int32_t value, bool withLength = false);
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

// Writes what writeBody writes at the stream's position, preceded by its byte count as
// a varint (the body is written in place and the count inserted in front of it, so no
// scratch buffer is needed). The stream's position must be its end.
template <class F>
void WriteLengthPrefixed(TMemoryStream& stream, F&& writeBody) {
    size_t start = stream.Position();
    writeBody();
    size_t n = stream.Position() - start;
    InsertVarInt(stream, start, static_cast<int32_t>(n));
}

} // namespace zev
