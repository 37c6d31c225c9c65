// Little-endian fields of Windows file formats, read from and written into
// byte strings. A read past the end gives 0, so a missed bounds check can
// never read outside the bytes; writers grow the string as needed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarn::resources {

inline std::uint32_t get8(std::string_view b, std::size_t at) {
  return at < b.size() ? static_cast<unsigned char>(b[at]) : 0u;
}

inline std::uint32_t get16(std::string_view b, std::size_t at) {
  if (at > b.size() || b.size() - at < 2) return 0;
  return get8(b, at) | get8(b, at + 1) << 8;
}

inline std::uint32_t get32(std::string_view b, std::size_t at) {
  if (at > b.size() || b.size() - at < 4) return 0;
  return get16(b, at) | get16(b, at + 2) << 16;
}

// Whether [at, at + length) lies within a block of size bytes.
inline bool fits(std::size_t size, std::uint64_t at, std::uint64_t length) {
  return at <= size && length <= size - at;
}

inline void put16(std::string& b, std::size_t at, std::uint32_t v) {
  if (b.size() < at + 2) b.resize(at + 2, '\0');
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

inline void put32(std::string& b, std::size_t at, std::uint32_t v) {
  put16(b, at, v & 0xFFFF);
  put16(b, at + 2, v >> 16);
}

inline void append16(std::string& b, std::uint32_t v) { put16(b, b.size(), v); }
inline void append32(std::string& b, std::uint32_t v) { put32(b, b.size(), v); }

// Zero bytes up to the next multiple of alignment (a power of two).
inline void pad_to(std::string& b, std::size_t alignment) {
  b.resize((b.size() + alignment - 1) & ~(alignment - 1), '\0');
}

inline std::uint64_t align_up(std::uint64_t v, std::uint64_t alignment) {
  return (v + alignment - 1) / alignment * alignment;
}

}  // namespace tarn::resources
