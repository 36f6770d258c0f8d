// Little-endian integers in byte strings, as the pack and save files store them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel {

// The caller has checked that the bytes from `offset` on are there.
inline uint16_t LoadU16(std::string_view bytes, std::size_t offset) {
  return static_cast<uint16_t>(static_cast<unsigned char>(bytes[offset]) |
                               (static_cast<unsigned char>(bytes[offset + 1]) << 8));
}

inline uint32_t LoadU32(std::string_view bytes, std::size_t offset) {
  return static_cast<uint32_t>(LoadU16(bytes, offset)) |
         (static_cast<uint32_t>(LoadU16(bytes, offset + 2)) << 16);
}

inline void AppendU16(std::string& out, uint16_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>(value >> 8));
}

inline void AppendU32(std::string& out, uint32_t value) {
  AppendU16(out, static_cast<uint16_t>(value & 0xFFFF));
  AppendU16(out, static_cast<uint16_t>(value >> 16));
}

}  // namespace vantrel
