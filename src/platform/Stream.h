#pragma once
// A positioned in-memory byte stream, the stream every record and file reader works on.
// Reads past the end raise EReadError; nothing is read or allocated beyond what the
// stream holds.
#include "platform/Exceptions.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace zev {

using TBytes = std::vector<uint8_t>;

class TMemoryStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(TBytes data) : FData(std::move(data)) {}
    TMemoryStream(const uint8_t* data, size_t size) : FData(data, data + size) {}

    size_t Size() const { return FData.size(); }
    size_t Position() const { return FPos; }
    size_t Remaining() const { return FPos < FData.size() ? FData.size() - FPos : 0; }
    // Moves the read/write position; a position past the end is allowed (reads then fail).
    void Seek(size_t pos) { FPos = pos; }
    void Clear() {
        FData.clear();
        FPos = 0;
    }
    void SetSize(size_t n) {
        FData.resize(n);
        if (FPos > n) FPos = n;
    }

    const TBytes& Bytes() const { return FData; }
    TBytes& Bytes() { return FData; }
    TBytes TakeBytes() {
        FPos = 0;
        return std::move(FData);
    }
    const uint8_t* Data() const { return FData.data(); }

    // Reads exactly n bytes or raises EReadError (the position is then unchanged).
    void ReadBuffer(void* dst, size_t n) {
        if (n > Remaining()) throw EReadError();
        if (n) std::memcpy(dst, FData.data() + FPos, n);
        FPos += n;
    }
    uint8_t ReadByte() {
        if (FPos >= FData.size()) throw EReadError();
        return FData[FPos++];
    }
    // Checks that n more bytes can be read, before anything is allocated for them.
    void Require(size_t n) const {
        if (n > Remaining()) throw EReadError();
    }

    void WriteBuffer(const void* src, size_t n) {
        if (!n) return;
        if (FPos == FData.size()) {
            // Appending (the usual case): the buffer grows geometrically and the new
            // bytes are copied once, not zero-filled first.
            auto* p = static_cast<const uint8_t*>(src);
            FData.insert(FData.end(), p, p + n);
        } else {
            if (FPos + n > FData.size()) FData.resize(FPos + n);
            std::memcpy(FData.data() + FPos, src, n);
        }
        FPos += n;
    }
    void WriteByte(uint8_t b) {
        if (FPos == FData.size()) {
            FData.push_back(b);
            ++FPos;
        } else WriteBuffer(&b, 1);
    }
    void WriteBytes(const TBytes& b) { WriteBuffer(b.data(), b.size()); }
    // Copies the whole of another stream at the current position.
    void CopyFrom(const TMemoryStream& other) { WriteBuffer(other.FData.data(), other.FData.size()); }

    int32_t ReadInt32() {
        uint8_t b[4];
        ReadBuffer(b, 4);
        return static_cast<int32_t>(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    }
    uint16_t ReadUInt16() {
        uint8_t b[2];
        ReadBuffer(b, 2);
        return static_cast<uint16_t>(b[0] | b[1] << 8);
    }
    void WriteInt32(int32_t v) {
        uint32_t u = static_cast<uint32_t>(v);
        uint8_t b[4] = {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
        WriteBuffer(b, 4);
    }
    void WriteUInt16(uint16_t v) {
        uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
        WriteBuffer(b, 2);
    }

    // Whole-file helpers; LoadFromFile raises EFOpenError when the file cannot be read,
    // SaveToFile writes a temporary file beside the target and renames it over the target,
    // raising EWriteError when that fails (the old file then stays as it was).
    void LoadFromFile(const std::string& path);
    void SaveToFile(const std::string& path) const;

private:
    TBytes FData;
    size_t FPos = 0;
};

} // namespace zev
