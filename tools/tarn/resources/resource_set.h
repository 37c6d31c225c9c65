// The resources of a Windows program: what its resource section holds, as a
// list of entries by type, name and language, read from and written to the
// section's bytes.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarn::resources {

// A type or a name: a number, or a text (stored as UTF-16 code units).
struct ResourceId {
  std::uint16_t number = 0;
  std::u16string name;  // a named id when not empty

  static ResourceId of(std::uint16_t n) { return {n, {}}; }
  static ResourceId named(std::u16string text) { return {0, std::move(text)}; }
  bool is_named() const { return !name.empty(); }
  bool operator==(const ResourceId&) const = default;
  // The order of a resource directory: names first, by code unit, then numbers.
  std::strong_ordering operator<=>(const ResourceId& o) const {
    if (is_named() != o.is_named()) return is_named() ? std::strong_ordering::less : std::strong_ordering::greater;
    if (is_named()) return name.compare(o.name) <=> 0;
    return number <=> o.number;
  }
};

struct Resource {
  ResourceId type;
  ResourceId name;
  std::uint16_t language = 0;
  std::string data;
  std::uint32_t code_page = 0;
};

using ResourceSet = std::vector<Resource>;

// The standard types this tool writes.
constexpr std::uint16_t icon_type = 3;         // one image of an icon
constexpr std::uint16_t icon_group_type = 14;  // an icon: the list of its images
constexpr std::uint16_t version_type = 16;
// The type of a script's pictures and icons, by the name the runner looks up.
inline ResourceId image_type() { return ResourceId::named(u"RTIMAGE"); }

// English (United States), as resource compilers write by default.
constexpr std::uint16_t default_language = 0x0409;

// The first resource of that type and name in any language, or nullptr.
const Resource* find_resource(const ResourceSet& set, const ResourceId& type, const ResourceId& name);
// Removes every language of it.
void remove_resource(ResourceSet& set, const ResourceId& type, const ResourceId& name);
// Adds it, or replaces the one of the same type, name and language.
void put_resource(ResourceSet& set, Resource resource);

// The entries of a resource section whose first byte is at section_rva in
// the image; nothing, with why, when its directory is damaged or leads
// outside the section.
std::optional<ResourceSet> read_resource_section(std::string_view section, std::uint32_t section_rva, std::string& why);

// The section's bytes for the entries, to be placed at section_rva: the
// directory tables in the order the loader's search needs, then the data
// entries, the names and the data, each datum on an 8-byte boundary.
std::string write_resource_section(const ResourceSet& set, std::uint32_t section_rva);

}  // namespace tarn::resources
