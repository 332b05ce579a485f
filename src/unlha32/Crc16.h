#pragma once
// CRC-16/ARC (reflected polynomial 0xA001, initial value 0, no final XOR), the
// checksum LZH archives keep for every member's data and for level-2 headers.
#include <cstddef>
#include <cstdint>

namespace zev::unlha {

// Continues a running CRC over size more bytes; start with crc = 0.
uint16_t Crc16(const void* data, size_t size, uint16_t crc = 0);

} // namespace zev::unlha
