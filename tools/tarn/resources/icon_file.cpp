/*
 * Translates icons between the .ico layout, where a 16-byte entry ends in the image's file offset,
 * and the resource form, where a 14-byte group entry ends in an image number instead.
 * parse_icon_file checks and cuts up a file, put_icon stores the result as one group and
 * separately numbered images, and icon_file_of joins them again. The first 8 bytes of an entry
 * pass through unchanged; the length and the offset or number are written anew.
 */
#include "resources/icon_file.h"

#include <algorithm>
#include <set>

#include "resources/le_bytes.h"

namespace tarn::resources {

namespace {

constexpr std::size_t file_header = 6;
constexpr std::size_t file_entry = 16;
constexpr std::size_t group_entry = 14;
constexpr std::uint32_t icon_kind = 1;
constexpr std::size_t most_images = 256;

// The image numbers a group lists.
std::vector<std::uint16_t> images_of(const Resource& group) {
  std::vector<std::uint16_t> ids;
  const std::size_t count = get16(group.data, 4);
  // The number is the last field of an entry, 12 bytes in, so the second entry's is at 6 + 14 + 12
  // = 32. In a group cut short, get16 yields 0 for the rest.
  for (std::size_t i = 0; i < count; ++i) ids.push_back(static_cast<std::uint16_t>(get16(group.data, 6 + i * group_entry + 12)));
  return ids;
}

}  // namespace

std::optional<IconFile> parse_icon_file(std::string_view bytes, std::string& why) {
  if (bytes.size() < file_header || get16(bytes, 0) != 0 || get16(bytes, 2) != icon_kind) {
    why = "is not an icon file (it has no icon header)";
    return std::nullopt;
  }
  const std::size_t count = get16(bytes, 4);
  if (count == 0 || count > most_images) {
    why = count == 0 ? "is not an icon file (it holds no image)"
                     : "holds more than " + std::to_string(most_images) + " images, the most an icon may have";
    return std::nullopt;
  }
  if (!fits(bytes.size(), file_header, count * file_entry)) {
    why = "is not an icon file (its list of images is cut short)";
    return std::nullopt;
  }
  IconFile icon;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t e = file_header + i * file_entry;
    const std::uint32_t length = get32(bytes, e + 8);
    const std::uint32_t at = get32(bytes, e + 12);
    if (length == 0 || !fits(bytes.size(), at, length)) {
      why = "is not an icon file (its image " + std::to_string(i + 1) + " lies outside it)";
      return std::nullopt;
    }
    // The entry's last 4 bytes, the file offset, mean nothing outside this file and are dropped.
    icon.images.push_back({std::string(bytes.substr(e, 12)), std::string(bytes.substr(at, length))});
  }
  return icon;
}

bool put_icon(ResourceSet& set, const ResourceId& name, std::uint16_t language, const IconFile& icon) {
  std::set<std::uint16_t> old;
  std::set<std::uint16_t> used_elsewhere;
  std::uint32_t highest = 0;
  for (const Resource& r : set) {
    if (r.type == ResourceId::of(icon_group_type)) {
      // Groups are matched by name alone, so images listed under this name in any language count
      // as old.
      for (const std::uint16_t id : images_of(r)) (r.name == name ? old : used_elsewhere).insert(id);
    }
    if (r.type == ResourceId::of(icon_type) && !r.name.is_named()) highest = std::max<std::uint32_t>(highest, r.name.number);
  }
  // Checked before the first removal, so a refusal leaves the set as it was. With 65530 the
  // highest, five images still fit and six do not.
  if (highest + icon.images.size() > 0xFFFF) return false;
  for (const std::uint16_t id : old) {
    if (!used_elsewhere.count(id)) remove_resource(set, ResourceId::of(icon_type), ResourceId::of(id));
  }
  remove_resource(set, ResourceId::of(icon_group_type), name);

  std::string group;
  append16(group, 0);
  append16(group, icon_kind);
  append16(group, static_cast<std::uint32_t>(icon.images.size()));
  for (const IconImage& image : icon.images) {
    const auto id = static_cast<std::uint16_t>(++highest);
    group += image.entry.substr(0, 8);
    append32(group, static_cast<std::uint32_t>(image.data.size()));
    append16(group, id);
    set.push_back({ResourceId::of(icon_type), ResourceId::of(id), language, image.data, 0});
  }
  set.push_back({ResourceId::of(icon_group_type), name, language, std::move(group), 0});
  return true;
}

std::optional<std::string> icon_file_of(const ResourceSet& set, const ResourceId& group_name) {
  const Resource* group = find_resource(set, ResourceId::of(icon_group_type), group_name);
  if (!group) return std::nullopt;
  const std::vector<std::uint16_t> ids = images_of(*group);
  std::string file;
  append16(file, 0);
  append16(file, icon_kind);
  append16(file, static_cast<std::uint32_t>(ids.size()));
  std::string images;
  // Image data starts behind the whole list: with two images the first lies at 6 + 2 * 16 = 38,
  // the second at 38 plus the first one's size.
  std::size_t at = file_header + ids.size() * file_entry;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const Resource* image = find_resource(set, ResourceId::of(icon_type), ResourceId::of(ids[i]));
    if (!image) return std::nullopt;
    file += group->data.substr(6 + i * group_entry, 8);
    append32(file, static_cast<std::uint32_t>(image->data.size()));
    append32(file, static_cast<std::uint32_t>(at + images.size()));
    images += image->data;
  }
  return file + images;
}

}  // namespace tarn::resources
