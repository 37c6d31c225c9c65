// A small Windows program image laid out as the linker lays out the runner:
// headers, a code section with the runner mark, and the relocations last,
// with the alignments and directories a loader reads.
#pragma once

#include <cstdint>
#include <string>

#include "host/runner_mark.h"

namespace tarn::test {

inline void put_le(std::string& b, std::size_t at, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Offsets of its fields, for tests that read them back.
constexpr std::size_t fixture_pe = 0x80;
constexpr std::size_t fixture_optional = fixture_pe + 24;
constexpr std::size_t fixture_directories = fixture_optional + 96;
constexpr std::size_t fixture_sections = fixture_optional + 0xE0;

inline std::string linked_image() {
  std::string b(0x800, '\0');
  b[0] = 'M';
  b[1] = 'Z';
  put_le(b, 0x3C, fixture_pe, 4);
  b.replace(fixture_pe, 4, std::string("PE\0\0", 4));
  put_le(b, fixture_pe + 4, 0x14C, 2);    // i386
  put_le(b, fixture_pe + 6, 2, 2);        // sections
  put_le(b, fixture_pe + 20, 0xE0, 2);    // optional header size
  put_le(b, fixture_pe + 22, 0x0102, 2);  // executable, 32-bit
  const std::size_t o = fixture_optional;
  put_le(b, o, 0x10B, 2);
  put_le(b, o + 8, 0x200, 4);     // initialized data
  put_le(b, o + 16, 0x1000, 4);   // entry point
  put_le(b, o + 28, 0x400000, 4); // image base
  put_le(b, o + 32, 0x1000, 4);   // section alignment
  put_le(b, o + 36, 0x200, 4);    // file alignment
  put_le(b, o + 40, 4, 2);        // OS version
  put_le(b, o + 48, 4, 2);        // subsystem version
  put_le(b, o + 56, 0x3000, 4);   // image size
  put_le(b, o + 60, 0x400, 4);    // headers size
  put_le(b, o + 68, 2, 2);        // GUI subsystem
  put_le(b, o + 92, 16, 4);       // data directories
  put_le(b, fixture_directories + 5 * 8, 0x2000, 4);  // relocations
  put_le(b, fixture_directories + 5 * 8 + 4, 0x10, 4);
  auto section = [&](std::size_t i, const char* name, std::uint32_t va, std::uint32_t raw_at, std::uint32_t flags) {
    const std::size_t s = fixture_sections + i * 40;
    b.replace(s, std::string(name).size(), name);
    put_le(b, s + 8, 0x200, 4);
    put_le(b, s + 12, va, 4);
    put_le(b, s + 16, 0x200, 4);
    put_le(b, s + 20, raw_at, 4);
    put_le(b, s + 36, flags, 4);
  };
  section(0, ".text", 0x1000, 0x400, 0x60000020);
  section(1, ".reloc", 0x2000, 0x600, 0x42000040);
  b.replace(0x400, host::runner_mark.size(), host::runner_mark);
  for (std::size_t i = 0; i < 0x10; ++i) b[0x600 + i] = static_cast<char>(0xA0 + i);
  return b;
}

}  // namespace tarn::test
