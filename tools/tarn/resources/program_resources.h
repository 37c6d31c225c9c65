// What tarn build gives a program beside its script: its icon, its version
// information and the pictures and icons a script loads by name.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/icon_file.h"
#include "resources/version_info.h"

namespace tarn::resources {

// Bounds on what a program is given: a program's file is mapped whole when
// it starts, and a script's pictures are read whole when loaded.
constexpr std::size_t image_file_limit = std::size_t{8} << 20;   // one picture or icon file
constexpr std::size_t resources_limit = std::size_t{32} << 20;   // all of them together
constexpr std::size_t image_name_limit = 64;

// The runner's own icon: the number its window class loads it by.
constexpr std::uint16_t program_icon_number = 1;
// The same icon under a name that comes before every image name, because
// Explorer shows the first icon group of a file and names come before
// numbers.
inline constexpr std::u16string_view program_icon_alias = u"!PROGRAM";

struct NamedImage {
  std::string name;               // as given; stored upper-cased, as the loader looks it up
  std::string bytes;              // the file: a picture, or an icon file
  std::optional<IconFile> icon;   // for an icon file: also an icon of that name
};

struct ProgramResources {
  std::optional<IconFile> icon;  // replaces the runner's icon
  std::optional<VersionInfo> version;
  std::vector<NamedImage> images;
  bool empty() const { return !icon && !version && images.empty(); }
};

// Whether a script could load a resource by this name: 1 to 64 letters,
// digits, "_", "-" and blanks, not beginning or ending with a blank. A
// script's name with a "." is a file, one beginning with "#" a number.
bool valid_image_name(std::string_view name, std::string& why);

// The name as the program stores it: upper case, as the loader compares.
std::u16string stored_name(std::string_view name);

// The runner's image given these resources on top of its own; false, with
// why and the image unchanged, when the image cannot be rewritten.
bool add_program_resources(std::string& image, const ProgramResources& resources, std::string& why);

}  // namespace tarn::resources
