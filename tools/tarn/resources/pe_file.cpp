/*
 * Reads the resources out of a PE image held as a byte string, puts another set in their place,
 * and computes the image's checksum. parse checks the headers and hands back a Layout of offsets
 * and section headers that the public functions work from. replace_resources keeps the front of
 * the image, appends the new resource section and then the relocations, and patches the headers;
 * it does so in a copy, so a refusal leaves the caller's image as it was. It leaves the checksum
 * field zero, so set_checksum belongs after the last change to the bytes.
 */
#include "resources/pe_file.h"

#include <algorithm>
#include <vector>

#include "resources/le_bytes.h"

namespace tarn::resources {

namespace {

constexpr std::size_t section_header_size = 40;
constexpr std::uint32_t pe32_magic = 0x10B;
constexpr std::uint32_t pe32_plus_magic = 0x20B;
constexpr std::uint32_t initialized_data = 0x40;
constexpr std::uint32_t resource_section_flags = 0x40000040;  // initialized data, readable

// Indexes of the data directories.
constexpr std::uint32_t resource_directory = 2;
constexpr std::uint32_t security_directory = 4;
constexpr std::uint32_t relocation_directory = 5;

// Fields of the optional header, the same in PE32 and PE32+.
constexpr std::size_t initialized_data_field = 8;
constexpr std::size_t section_alignment_field = 32;
constexpr std::size_t file_alignment_field = 36;
constexpr std::size_t image_size_field = 56;
constexpr std::size_t headers_size_field = 60;
constexpr std::size_t checksum_field = 64;

// Fields are decoded from the raw header on demand, so those that place does not write, such as
// the name and flags, survive a move.
struct Section {
  std::string header;  // its 40 bytes as they were
  std::uint32_t virtual_size() const { return get32(header, 8); }
  std::uint32_t va() const { return get32(header, 12); }
  std::uint32_t raw_size() const { return get32(header, 16); }
  std::uint32_t raw_at() const { return get32(header, 20); }
  std::uint32_t flags() const { return get32(header, 36); }
  // The larger size counts: at 0x1000 with virtual size 0x250 and raw size 0x400 the end is
  // 0x1400. The sum has 64 bits so that a section near 4 GiB does not wrap.
  std::uint64_t va_end() const { return std::uint64_t{va()} + std::max(virtual_size(), raw_size()); }
  bool holds(std::uint32_t rva) const { return rva >= va() && rva < va_end(); }
};

// Holds offsets, not pointers, so it serves equally for a copy whose headers lie in the same
// place. A directory beyond the count reads as 0, like an empty one.
struct Layout {
  std::size_t pe = 0;
  std::size_t optional = 0;
  std::size_t directories = 0;  // offset of the first data directory
  std::uint32_t directory_count = 0;
  std::size_t table = 0;
  std::uint32_t section_alignment = 0;
  std::uint32_t file_alignment = 0;
  std::uint32_t headers_size = 0;
  std::vector<Section> sections;

  std::uint32_t directory_rva(std::string_view image, std::uint32_t i) const {
    return i < directory_count ? get32(image, directories + i * 8) : 0;
  }
  std::uint32_t directory_size(std::string_view image, std::uint32_t i) const {
    return i < directory_count ? get32(image, directories + i * 8 + 4) : 0;
  }
};

// Subtracting 1 flips the lowest set bit and those below it: 512 & 511 is 0, but 768 & 767 leaves
// 512.
bool power_of_two(std::uint32_t v) { return v != 0 && (v & (v - 1)) == 0; }

std::optional<Layout> parse(std::string_view image, std::string& why) {
  auto refuse = [&](const char* text) {
    why = text;
    return std::optional<Layout>();
  };
  if (image.size() < 64 || image[0] != 'M' || image[1] != 'Z') return refuse("it has no MZ header");
  Layout l;
  l.pe = get32(image, 0x3C);
  if (!fits(image.size(), l.pe, 24) || image.substr(l.pe, 4) != std::string_view("PE\0\0", 4)) {
    return refuse("it has no PE header");
  }
  const std::uint32_t section_count = get16(image, l.pe + 6);
  const std::uint32_t optional_size = get16(image, l.pe + 20);
  l.optional = l.pe + 24;
  const std::uint32_t magic = get16(image, l.optional);
  if (magic != pe32_magic && magic != pe32_plus_magic) return refuse("it has an unknown optional header");
  // The part before the data directories; its last 4 bytes are the directory count.
  const std::size_t fixed = magic == pe32_magic ? 96 : 112;
  if (optional_size < fixed || !fits(image.size(), l.optional, optional_size)) {
    return refuse("it has a damaged optional header");
  }
  l.directories = l.optional + fixed;
  // The stated count is cut to what the header has room for: a PE32 header of 224 bytes holds (224
  // - 96) / 8 = 16 at most.
  l.directory_count =
      std::min<std::uint32_t>(get32(image, l.optional + fixed - 4), static_cast<std::uint32_t>((optional_size - fixed) / 8));
  l.section_alignment = get32(image, l.optional + section_alignment_field);
  l.file_alignment = get32(image, l.optional + file_alignment_field);
  l.headers_size = get32(image, l.optional + headers_size_field);
  // pad_to masks with the file alignment, which works only for a power of two.
  if (!power_of_two(l.file_alignment) || !power_of_two(l.section_alignment) ||
      l.section_alignment < l.file_alignment || l.file_alignment < 512) {
    return refuse("its alignments are damaged");
  }
  l.table = l.optional + optional_size;
  if (!fits(std::min<std::size_t>(image.size(), l.headers_size), l.table, section_count * section_header_size)) {
    return refuse("its section table lies outside its headers");
  }
  for (std::uint32_t i = 0; i < section_count; ++i) {
    Section s{std::string(image.substr(l.table + i * section_header_size, section_header_size))};
    // A section without raw data has no bytes in the file, so its file offset is not checked.
    if (s.raw_size() > 0 && !fits(image.size(), s.raw_at(), s.raw_size())) return refuse("a section is cut short");
    // Ascending addresses without overlap mean that the last sections of the table are also the
    // highest in memory; replace_resources relies on this when it cuts off the tail and hands out
    // its addresses again.
    if (!l.sections.empty() && s.va() < l.sections.back().va_end()) return refuse("its sections are out of order");
    l.sections.push_back(std::move(s));
  }
  return l;
}

// The section a directory begins, or -1.
int section_at(const Layout& l, std::uint32_t rva) {
  for (std::size_t i = 0; i < l.sections.size(); ++i) {
    if (l.sections[i].va() == rva) return static_cast<int>(i);
  }
  return -1;
}

// A section's name, up to its first zero byte.
std::string section_name(const Layout& l, int i) {
  return l.sections[static_cast<std::size_t>(i)].header.substr(0, 8).c_str();
}

// The name overwrites as many zero bytes as it is long, so the header stays 40 bytes; beyond 8
// characters it would run into the virtual size.
Section new_section(const char* name, std::uint32_t flags) {
  Section s{std::string(section_header_size, '\0')};
  s.header.replace(0, std::string_view(name).size(), name);
  put32(s.header, 36, flags);
  return s;
}

void place(Section& s, std::uint32_t virtual_size, std::uint32_t va, std::uint32_t raw_size, std::uint32_t raw_at) {
  put32(s.header, 8, virtual_size);
  put32(s.header, 12, va);
  put32(s.header, 16, raw_size);
  put32(s.header, 20, raw_at);
}

std::uint32_t initialized_bytes(const std::vector<Section>& sections, std::size_t from) {
  std::uint32_t sum = 0;
  for (std::size_t i = from; i < sections.size(); ++i) {
    if (sections[i].flags() & initialized_data) sum += sections[i].raw_size();
  }
  return sum;
}

}  // namespace

std::optional<ResourceSet> read_resources(std::string_view image, std::string& why) {
  const auto layout = parse(image, why);
  if (!layout) return std::nullopt;
  const std::uint32_t rva = layout->directory_rva(image, resource_directory);
  // No resource directory is an empty set, not a failure.
  if (rva == 0) return ResourceSet{};
  for (const Section& s : layout->sections) {
    // An address past the raw data lies in memory that the file has no bytes for.
    if (!s.holds(rva) || rva - s.va() >= s.raw_size()) continue;
    // With the section at 0x3000, its data at 0x800 and 0x400 long, a directory at 0x3010 is read
    // from 0x810 for 0x3F0 bytes.
    const std::string_view bytes = image.substr(s.raw_at() + (rva - s.va()), s.raw_size() - (rva - s.va()));
    return read_resource_section(bytes, rva, why);
  }
  why = "its resource directory lies outside its sections";
  return std::nullopt;
}

// Only the resource section and the relocations can move: nothing but their
// data directories points into them, and neither's bytes depend on where
// it lies (the resource section is written anew for its place). So both
// must be among the last sections, after everything that stays, and be
// sections of their own, as the linker names them.
bool replace_resources(std::string& image, const ResourceSet& set, std::string& why) {
  auto layout = parse(image, why);
  if (!layout) return false;
  Layout& l = *layout;
  const std::uint32_t resources_rva = l.directory_rva(image, resource_directory);
  const int old_resources = resources_rva ? section_at(l, resources_rva) : -1;
  if (resources_rva && (old_resources < 0 || section_name(l, old_resources) != ".rsrc")) {
    why = "its resources share a section with other data";
    return false;
  }
  const std::uint32_t relocations_rva = l.directory_rva(image, relocation_directory);
  int relocations = relocations_rva ? section_at(l, relocations_rva) : -1;
  // Relocations that share a section are not refused; that section just counts as one that stays.
  if (relocations >= 0 && section_name(l, relocations) != ".reloc") relocations = -1;
  auto movable = [&](std::size_t i) {
    return static_cast<int>(i) == old_resources || static_cast<int>(i) == relocations;
  };
  // The number of leading sections that stay. For .text, .rdata, .rsrc, .reloc it is 2; for .text,
  // .rsrc, .data it is 3, and the check below refuses.
  std::size_t kept = l.sections.size();
  while (kept > 0 && movable(kept - 1)) --kept;
  if (old_resources >= 0 && static_cast<std::size_t>(old_resources) < kept) {
    why = "its resource section is followed by other sections";
    return false;
  }
  for (std::uint32_t d = 0; d < l.directory_count; ++d) {
    // The first two are rewritten below. The security directory holds a file offset, not an
    // address, so comparing it with sections would mean nothing.
    if (d == resource_directory || d == relocation_directory || d == security_directory) continue;
    const std::uint32_t rva = l.directory_rva(image, d);
    for (std::size_t i = kept; i < l.sections.size(); ++i) {
      if (rva && l.sections[i].holds(rva)) {
        why = "a data directory points into a section that has to move";
        return false;
      }
    }
  }
  const bool move_relocations = relocations >= 0 && static_cast<std::size_t>(relocations) >= kept;
  const std::size_t count = kept + (set.empty() ? 0 : 1) + (move_relocations ? 1 : 0);
  // The section table may grow up to the first section's data or the end of the headers, whichever
  // comes first.
  std::uint64_t first_raw = l.headers_size;
  for (const Section& s : l.sections) {
    if (s.raw_size() > 0) first_raw = std::min<std::uint64_t>(first_raw, s.raw_at());
  }
  if (l.table + count * section_header_size > first_raw) {
    why = "its headers have no room for another section";
    return false;
  }

  // Where the kept part ends, in the file and in memory.
  std::uint64_t raw_end = l.headers_size;
  // Addresses are rounded up to the section alignment: with 0x1000, a kept section ending at
  // 0x2250 puts the next one at 0x3000.
  std::uint64_t va_end = align_up(l.headers_size, l.section_alignment);
  for (std::size_t i = 0; i < kept; ++i) {
    const Section& s = l.sections[i];
    if (s.raw_size() > 0) raw_end = std::max<std::uint64_t>(raw_end, std::uint64_t{s.raw_at()} + s.raw_size());
    va_end = std::max(va_end, align_up(s.va_end(), l.section_alignment));
  }
  // parse has checked the sections' data against the image, so only the stated header size can
  // reach past its end.
  if (raw_end > image.size()) {
    why = "its headers are cut short";
    return false;
  }
  // Whatever lies behind the kept sections is dropped here, including data after the last section.
  std::string out = image.substr(0, static_cast<std::size_t>(raw_end));
  pad_to(out, l.file_alignment);
  std::vector<Section> sections(l.sections.begin(), l.sections.begin() + static_cast<std::ptrdiff_t>(kept));
  // Places a section at the current ends of file and memory and advances both. With alignments 512
  // and 0x1000, 0x1234 bytes at 0x5000 take 0x1400 in the file, and the next section starts at
  // 0x7000. An empty section still takes one step, so no two share an address.
  auto append_section = [&](Section s, std::string_view bytes, std::uint32_t virtual_size) {
    const auto va = static_cast<std::uint32_t>(va_end);
    const auto raw_at = static_cast<std::uint32_t>(out.size());
    out += bytes;
    pad_to(out, l.file_alignment);
    place(s, virtual_size, va, static_cast<std::uint32_t>(out.size() - raw_at), raw_at);
    va_end = align_up(std::uint64_t{va} + std::max<std::uint64_t>(virtual_size, 1), l.section_alignment);
    sections.push_back(std::move(s));
    return va;
  };

  std::uint32_t new_resources_rva = 0;
  std::uint32_t new_resources_size = 0;
  if (!set.empty()) {
    const Section s = old_resources >= 0 ? l.sections[static_cast<std::size_t>(old_resources)]
                                         : new_section(".rsrc", resource_section_flags);
    // The bytes are made for the address va_end, which append_section then gives out, so nothing
    // may be appended between these two calls.
    const std::string bytes = write_resource_section(set, static_cast<std::uint32_t>(va_end));
    new_resources_size = static_cast<std::uint32_t>(bytes.size());
    new_resources_rva = append_section(s, bytes, new_resources_size);
  }
  std::uint32_t new_relocations_rva = relocations_rva;
  if (move_relocations) {
    const Section& s = l.sections[static_cast<std::size_t>(relocations)];
    // Copied from the old image, since out no longer has the tail.
    new_relocations_rva = append_section(s, std::string_view(image).substr(s.raw_at(), s.raw_size()), s.virtual_size());
  }
  // The casts above may already have cut these values, but only in out, which is discarded here.
  if (va_end > 0xFFFFFFFFu || out.size() > 0xFFFFFFFFu) {
    why = "its image would grow past 4 GiB";
    return false;
  }

  // The headers: section table, counts, sizes and directories.
  for (std::size_t i = 0; i < l.sections.size() || i < sections.size(); ++i) {
    out.replace(l.table + i * section_header_size, section_header_size,
                i < sections.size() ? sections[i].header : std::string(section_header_size, '\0'));
  }
  put16(out, l.pe + 6, static_cast<std::uint32_t>(sections.size()));
  put32(out, l.pe + 12, 0);  // the symbol table, if any, is gone with the old tail
  put32(out, l.pe + 16, 0);
  // Trades the old tail's share for the new one's: a total of 0x3000 with a tail of 0x600 that
  // becomes 0x800 gives 0x3200.
  const std::uint32_t initialized = get32(out, l.optional + initialized_data_field) -
                                    initialized_bytes(l.sections, kept) + initialized_bytes(sections, kept);
  put32(out, l.optional + initialized_data_field, initialized);
  put32(out, l.optional + image_size_field, static_cast<std::uint32_t>(va_end));
  put32(out, l.optional + checksum_field, 0);
  auto set_directory = [&](std::uint32_t d, std::uint32_t rva, std::uint32_t size) {
    if (d >= l.directory_count) return;
    put32(out, l.directories + d * 8, rva);
    put32(out, l.directories + d * 8 + 4, size);
  };
  set_directory(resource_directory, new_resources_rva, new_resources_size);
  // A signature covers the old bytes and cannot hold for the new ones.
  set_directory(security_directory, 0, 0);
  if (move_relocations) {
    set_directory(relocation_directory, new_relocations_rva, l.directory_size(image, relocation_directory));
  }
  // set_directory passes over a missing entry silently, which would leave the new resources
  // unreachable.
  if (!set.empty() && l.directory_count <= resource_directory) {
    why = "it has no resource directory entry";
    return false;
  }
  image = std::move(out);
  return true;
}

// Adds the file up as 16-bit words, folding each carry back in (0xFFFF + 2 gives 2), and then adds
// the file's length.
std::uint32_t pe_checksum(std::string_view file) {
  std::string why;
  const auto layout = parse(file, why);
  // Without a layout this is an index the loop never reaches, so no word is left out.
  const std::size_t skip = layout ? layout->optional + checksum_field : file.size();
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < file.size(); i += 2) {
    if (i == skip || i == skip + 2) continue;
    // An odd last byte counts as a word whose high byte is zero.
    sum += get8(file, i) | (i + 1 < file.size() ? get8(file, i + 1) << 8 : 0u);
    sum = (sum & 0xFFFF) + (sum >> 16);
  }
  sum = (sum & 0xFFFF) + (sum >> 16);
  return static_cast<std::uint32_t>(sum + file.size());
}

// A file that parse refuses is left unchanged, as the place of the field is then unknown.
bool set_checksum(std::string& file) {
  std::string why;
  const auto layout = parse(file, why);
  if (!layout) return false;
  put32(file, layout->optional + checksum_field, pe_checksum(file));
  return true;
}

}  // namespace tarn::resources
