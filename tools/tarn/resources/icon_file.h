// Icon files (.ico) and the icons a program carries: each image of the file
// becomes an icon image resource, and a group resource lists them, as the
// system's icon loader looks them up.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/resource_set.h"

namespace tarn::resources {

struct IconImage {
  std::string entry;  // the first 12 bytes of its directory entry: size, colours, planes, bits, length
  std::string data;   // the image itself: a bitmap without its file header, or a PNG
};

struct IconFile {
  std::vector<IconImage> images;  // in the file's order, which the loader's choice depends on
};

// The file's images; nothing, with why, when it is not an icon file or an
// image lies outside it.
std::optional<IconFile> parse_icon_file(std::string_view bytes, std::string& why);

// Makes the icon group of that name (in that language) hold the file's
// images, each a new icon image resource numbered after the highest in the
// set. The group's old images go, unless another group uses them. False,
// with the set unchanged, when the numbers run out.
bool put_icon(ResourceSet& set, const ResourceId& name, std::uint16_t language, const IconFile& icon);

// The icon file a group resource and its images make up again, for tests
// and readers; nothing when an image it lists is missing.
std::optional<std::string> icon_file_of(const ResourceSet& set, const ResourceId& group_name);

}  // namespace tarn::resources
