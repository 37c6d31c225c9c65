/*
 * Converts between the bytes of a resource section and a flat list of resources. Reading walks the
 * type, name and language tables recursively and adds one list entry for each data entry reached;
 * writing sorts the list into the same three levels, fixes every offset, then fills the bytes in.
 * Offsets inside the tables count from the start of the section, while a data entry holds an
 * address in the image, so both directions need the section's own address.
 */
#include "resources/resource_set.h"

#include <algorithm>
#include <map>

#include "resources/le_bytes.h"

namespace tarn::resources {

namespace {

constexpr std::size_t directory_size = 16;
constexpr std::size_t entry_size = 8;
constexpr std::size_t data_entry_size = 16;
// In an entry's first field this bit marks the offset of a text instead of a number; in its
// second, the offset of a further table instead of a data entry.
constexpr std::uint32_t high_bit = 0x80000000u;
// Bounds on what a damaged directory can make the reader produce: its
// levels may point back at one table many times over.
constexpr std::size_t most_resources = 65536;
constexpr std::uint64_t most_data_bytes = std::uint64_t{64} << 20;  // as much as a runner file holds

// State shared by one recursive walk: out and data_bytes grow across all branches, and the first
// failure sets why and unwinds every level with false.
struct Reader {
  std::string_view section;
  std::uint32_t rva;
  ResourceSet out;
  std::uint64_t data_bytes = 0;
  std::string why;

  bool fail(std::string text) {
    why = std::move(text);
    return false;
  }

  bool read_id(std::uint32_t field, ResourceId& id) {
    if (!(field & high_bit)) {
      id = ResourceId::of(static_cast<std::uint16_t>(field & 0xFFFF));
      return true;
    }
    // The offset leads to a 16-bit count of code units, then the units with no ending zero. For
    // field 0x80000120 the count is at 0x120 and the text starts at 0x122.
    const std::size_t at = field & ~high_bit;
    const std::uint32_t length = get16(section, at);
    // An empty text is refused because a ResourceId with an empty name would pass for number 0.
    if (!fits(section.size(), at, 2 + std::uint64_t{length} * 2) || length == 0) {
      return fail("a resource name lies outside the section");
    }
    std::u16string name;
    for (std::uint32_t i = 0; i < length; ++i) name += static_cast<char16_t>(get16(section, at + 2 + i * 2));
    id = ResourceId::named(std::move(name));
    return true;
  }

  bool read_leaf(std::size_t at, Resource& r) {
    if (!fits(section.size(), at, data_entry_size)) return fail("a resource's entry lies outside the section");
    const std::uint32_t data_rva = get32(section, at);
    const std::uint32_t size = get32(section, at + 4);
    // The data address is relative to the image: with the section at 0x5000, 0x5120 means offset
    // 0x120. The first test must come before the subtraction, which would wrap around for a
    // smaller address.
    if (data_rva < rva || !fits(section.size(), data_rva - rva, size)) {
      return fail("a resource's data lies outside the section");
    }
    // Added up before the copy, so entries that share the same bytes count each time and the limit
    // bounds the memory really used.
    data_bytes += size;
    if (out.size() >= most_resources || data_bytes > most_data_bytes) return fail("it holds too many resources");
    r.data.assign(section.substr(data_rva - rva, size));
    r.code_page = get32(section, at + 8);
    out.push_back(r);
    return true;
  }

  // One table: level 0 lists types, 1 names, 2 languages, whose entries
  // lead to the data.
  bool read_directory(std::size_t at, int level, Resource r) {
    if (!fits(section.size(), at, directory_size)) return fail("a resource table lies outside the section");
    // Named and numbered entries have separate counts but lie in one run; read_id tells them apart
    // by the field itself.
    const std::size_t count = get16(section, at + 12) + get16(section, at + 14);
    if (!fits(section.size(), at + directory_size, count * entry_size)) {
      return fail("a resource table lies outside the section");
    }
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t e = at + directory_size + i * entry_size;
      ResourceId id;
      if (!read_id(get32(section, e), id)) return false;
      // r is this call's own copy, so it carries the ids of the levels above down to the leaf
      // without touching the caller's.
      if (level == 0) r.type = id;
      if (level == 1) r.name = id;
      if (level == 2) r.language = id.number;
      const std::uint32_t target = get32(section, e + 4);
      const bool is_table = target & high_bit;
      // Tables must lead to tables at levels 0 and 1 and to data at level 2. This also ends the
      // recursion after three levels, even when a table points at itself.
      if (is_table != (level < 2)) return fail("a resource table has the wrong depth");
      if (!(is_table ? read_directory(target & ~high_bit, level + 1, r) : read_leaf(target, r))) return false;
    }
    return true;
  }
};


void put_name(std::string& b, std::size_t at, const std::u16string& name) {
  put16(b, at, static_cast<std::uint32_t>(name.size()));
  for (std::size_t i = 0; i < name.size(); ++i) put16(b, at + 2 + i * 2, name[i]);
}

std::size_t table_size(std::size_t entries) { return directory_size + entries * entry_size; }

// The first 12 bytes, among them the time stamp, stay zero, so equal sets give equal bytes.
void put_table_head(std::string& b, std::size_t at, std::size_t named, std::size_t numbered) {
  put32(b, at, 0);
  put32(b, at + 4, 0);
  put32(b, at + 8, 0);
  put16(b, at + 12, static_cast<std::uint32_t>(named));
  put16(b, at + 14, static_cast<std::uint32_t>(numbered));
}

}  // namespace

// The pointer leads into the set and holds only until the set is next changed.
const Resource* find_resource(const ResourceSet& set, const ResourceId& type, const ResourceId& name) {
  for (const Resource& r : set) {
    if (r.type == type && r.name == name) return &r;
  }
  return nullptr;
}

void remove_resource(ResourceSet& set, const ResourceId& type, const ResourceId& name) {
  std::erase_if(set, [&](const Resource& r) { return r.type == type && r.name == name; });
}

void put_resource(ResourceSet& set, Resource resource) {
  for (Resource& r : set) {
    if (r.type == resource.type && r.name == resource.name && r.language == resource.language) {
      r = std::move(resource);
      return;
    }
  }
  set.push_back(std::move(resource));
}

std::optional<ResourceSet> read_resource_section(std::string_view section, std::uint32_t section_rva, std::string& why) {
  Reader reader{section, section_rva, {}, 0, {}};
  if (!reader.read_directory(0, 0, Resource{})) {
    why = reader.why;
    return std::nullopt;
  }
  return std::move(reader.out);
}

// Two passes over the sorted tree: the first places every table, the
// second fills them in. The loader finds an entry by binary search, so
// each table lists its names in order first, then its numbers in order.
std::string write_resource_section(const ResourceSet& set, std::uint32_t section_rva) {
  // ResourceId's ordering makes the maps iterate in directory order. The leaves point into the
  // set, and of two entries with the same type, name and language the later one wins.
  std::map<ResourceId, std::map<ResourceId, std::map<std::uint16_t, const Resource*>>> tree;
  for (const Resource& r : set) tree[r.type][r.name][r.language] = &r;

  auto named_count = [](const auto& level) {
    return static_cast<std::size_t>(std::count_if(level.begin(), level.end(),
                                                  [](const auto& kv) { return kv.first.is_named(); }));
  };

  // Example: type RTIMAGE, name 1, one language. The root takes 0 to 23, the type's table starts
  // at 24, the name's at 48, the data entry at 72, the text "RTIMAGE" at 88 (2 + 14 bytes), and
  // the data at 104.
  std::size_t at = table_size(tree.size());
  std::map<ResourceId, std::size_t> type_tables;
  std::map<std::pair<ResourceId, ResourceId>, std::size_t> name_tables;
  std::size_t leaves = 0;
  for (const auto& [type, names] : tree) {
    type_tables[type] = at;
    at += table_size(names.size());
  }
  for (const auto& [type, names] : tree) {
    for (const auto& [name, languages] : names) {
      name_tables[{type, name}] = at;
      at += table_size(languages.size());
      leaves += languages.size();
    }
  }
  const std::size_t data_entries_at = at;
  at += leaves * data_entry_size;
  // Keyed by text, so a type and a name that read the same share one stored string.
  std::map<std::u16string, std::size_t> strings;
  for (const auto& [type, names] : tree) {
    if (type.is_named()) strings.emplace(type.name, 0);
    for (const auto& [name, languages] : names) {
      if (name.is_named()) strings.emplace(name.name, 0);
    }
  }
  for (auto& [text, offset] : strings) {
    offset = at;
    at += 2 + text.size() * 2;
  }

  // Everything but the data has its place now; data is appended behind it, so the offsets worked
  // out above stay valid.
  std::string b(at, '\0');
  auto put_entry = [&](std::size_t e, const ResourceId& id, std::uint32_t target) {
    put32(b, e, id.is_named() ? high_bit | static_cast<std::uint32_t>(strings[id.name]) : id.number);
    put32(b, e + 4, target);
  };
  for (const auto& [text, offset] : strings) put_name(b, offset, text);

  put_table_head(b, 0, named_count(tree), tree.size() - named_count(tree));
  std::size_t e = directory_size;
  for (const auto& [type, names] : tree) {
    put_entry(e, type, high_bit | static_cast<std::uint32_t>(type_tables[type]));
    e += entry_size;
  }
  // Moves on by one data entry per resource, in the same nested order in which the leaves were
  // counted, so it ends exactly where the strings begin.
  std::size_t leaf = data_entries_at;
  for (const auto& [type, names] : tree) {
    const std::size_t t = type_tables[type];
    put_table_head(b, t, named_count(names), names.size() - named_count(names));
    std::size_t ne = t + directory_size;
    for (const auto& [name, languages] : names) {
      const std::size_t n = name_tables[{type, name}];
      put_entry(ne, name, high_bit | static_cast<std::uint32_t>(n));
      ne += entry_size;
      put_table_head(b, n, 0, languages.size());
      std::size_t le = n + directory_size;
      for (const auto& [language, resource] : languages) {
        put_entry(le, ResourceId::of(language), static_cast<std::uint32_t>(leaf));
        le += entry_size;
        // Padding has to come before b.size() is read, since that size becomes the address of the
        // data appended below.
        pad_to(b, 8);
        put32(b, leaf, section_rva + static_cast<std::uint32_t>(b.size()));
        put32(b, leaf + 4, static_cast<std::uint32_t>(resource->data.size()));
        put32(b, leaf + 8, resource->code_page);
        put32(b, leaf + 12, 0);
        b += resource->data;
        leaf += data_entry_size;
      }
    }
  }
  pad_to(b, 8);
  return b;
}

}  // namespace tarn::resources
