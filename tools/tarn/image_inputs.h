// The pictures and icons that tarn build puts into a program under their
// resource names (--image NAME=FILE, --images DIR), and that tarn run gives
// a headless run under the same names, so both resolve a name alike.
#pragma once

#include <string>
#include <vector>

#include "resources/program_resources.h"

namespace tarn::tool {

struct ImageOptions {
  std::vector<std::string> images;      // NAME=FILE
  std::vector<std::string> image_dirs;  // every picture and icon of DIR, named by the file
  bool empty() const { return images.empty() && image_dirs.empty(); }
};

struct ImageInput {
  std::string path;  // for messages
  resources::NamedImage image;
};

// What went wrong: a value that is no NAME=FILE is a usage error; anything
// wrong with a file (unreadable, not what it claims, a bad or repeated
// name, over a bound) is a refusal. message is the whole line for standard
// error, naming the file.
struct ImageRefusal {
  bool usage = false;
  std::string message;
};

// Every file read and checked before anything is written; false with the
// refusal at the first one that does not do.
bool collect_images(const ImageOptions& options, std::vector<ImageInput>& out, ImageRefusal& refusal);

// An icon file read and checked for --icon.
bool read_icon_file(const std::string& path, resources::IconFile& icon, std::string& message);

}  // namespace tarn::tool
