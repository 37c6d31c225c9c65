#include "host/pe_image.h"

#include <algorithm>

namespace tarn::host {

namespace {

// Little-endian fields of a block read from the file. Every caller has
// checked that the block holds the field; a field past its end reads as 0
// all the same, so a missed check can never read outside the block.
std::uint32_t u16_at(const std::string& b, std::size_t at) {
  if (at > b.size() || b.size() - at < 2) return 0;
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8;
}

std::uint32_t u32_at(const std::string& b, std::size_t at) {
  if (at > b.size() || b.size() - at < 4) return 0;
  return u16_at(b, at) | u16_at(b, at + 2) << 16;
}

bool read_exactly(const ByteReader& read, std::int64_t offset, std::size_t length, std::string& out) {
  return read(offset, length, out) && out.size() == length;
}

PeImage refuse(const char* why) {
  PeImage image;
  image.why_not = why;
  return image;
}

constexpr std::uint32_t executable_image = 0x0002;  // file header characteristics
constexpr std::uint32_t library = 0x2000;
constexpr std::uint32_t pe32_magic = 0x10B;
constexpr std::uint32_t pe32_plus_magic = 0x20B;
constexpr std::size_t section_header_size = 40;
constexpr std::size_t symbol_size = 18;
constexpr int security_directory = 4;

}  // namespace

// The layout: a DOS header whose e_lfanew (at 0x3C) points at "PE\0\0", the
// file header, the optional header, then the section table. The image ends
// where the last of these ends in the file: the headers, each section's raw
// data, the symbol table with its string table, and a certificate table
// that follows them.
PeImage read_pe_image(const ByteReader& read) {
  std::string dos;
  if (!read_exactly(read, 0, 64, dos) || dos[0] != 'M' || dos[1] != 'Z') return refuse("has no MZ header");
  const std::int64_t pe = u32_at(dos, 0x3C);
  std::string head;
  if (!read_exactly(read, pe, 24, head) || head.compare(0, 4, std::string("PE\0\0", 4)) != 0) {
    return refuse("has no PE header");
  }
  const std::uint32_t sections = u16_at(head, 6);
  const std::int64_t symbols_at = u32_at(head, 12);
  const std::int64_t symbols = u32_at(head, 16);
  const std::uint32_t optional_size = u16_at(head, 20);
  const std::uint32_t characteristics = u16_at(head, 22);
  if (!(characteristics & executable_image) || (characteristics & library)) return refuse("is not a program");

  std::string optional;
  if (optional_size < 2 || !read_exactly(read, pe + 24, optional_size, optional)) {
    return refuse("has a damaged optional header");
  }
  const std::uint32_t magic = u16_at(optional, 0);
  if (magic != pe32_magic && magic != pe32_plus_magic) return refuse("has an unknown optional header");
  // The fixed part ends with the count of data directories; the directories
  // themselves follow, as many as the header has room for.
  const std::size_t directories = magic == pe32_magic ? 96 : 112;
  if (optional.size() < directories) return refuse("has a damaged optional header");
  std::int64_t end = u32_at(optional, 60);  // SizeOfHeaders

  std::string table;
  const std::int64_t table_at = pe + 24 + optional_size;
  if (sections > 0 && !read_exactly(read, table_at, sections * section_header_size, table)) {
    return refuse("has a damaged section table");
  }
  end = std::max(end, table_at + static_cast<std::int64_t>(table.size()));
  for (std::uint32_t i = 0; i < sections; ++i) {
    const std::size_t s = i * section_header_size;
    const std::int64_t raw_size = u32_at(table, s + 16);
    const std::int64_t raw_at = u32_at(table, s + 20);
    if (raw_size > 0) end = std::max(end, raw_at + raw_size);
  }

  if (symbols_at != 0) {
    const std::int64_t strings_at = symbols_at + symbols * static_cast<std::int64_t>(symbol_size);
    std::string length;
    const std::int64_t strings = read_exactly(read, strings_at, 4, length) ? u32_at(length, 0) : 0;
    end = std::max(end, strings_at + strings);
  }

  // A signature is appended at the end of the file, behind whatever the
  // file held: a certificate table that does not follow the sections
  // directly lies behind a payload, which ends where it begins.
  std::int64_t certificate_at = 0;
  const std::size_t security = directories + security_directory * 8;
  const std::uint32_t directory_count = u32_at(optional, directories - 4);
  if (directory_count > security_directory && optional.size() >= security + 8) {
    const std::int64_t at = u32_at(optional, security);
    const std::int64_t size = u32_at(optional, security + 4);
    if (at == 0 || size == 0) {
      // no certificate table
    } else if (at > end) {
      certificate_at = at;
    } else {
      end = std::max(end, at + size);
    }
  }

  PeImage image;
  image.executable = true;
  image.image_size = end;
  image.certificate_at = certificate_at;
  return image;
}

}  // namespace tarn::host
