/*
 * Gathers the picture and icon files named on the command line into one list of named resources,
 * and reads a single icon file on its own. Each collected file passes the same steps in add_image:
 * its name is checked and compared with those already taken, its bytes are read under a size limit
 * and added to a running total, and its content is decoded as proof. NAME=FILE values come before
 * directories, and both share the total and the list. The first failure ends the work with one
 * finished message line; entries gathered before it stay in the output list.
 */
#include "image_inputs.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <span>

#include "platform/headless/images/image_decode.h"
#include "read_file.h"
#include "run_command.h"

namespace tarn::tool {

namespace fs = std::filesystem;

namespace {

constexpr FileKind image_file{resources::image_file_limit, "a picture or icon"};

// The files --images takes, by extension: what the picture and icon loaders read.
constexpr std::array<std::string_view, 6> image_extensions{".bmp", ".gif", ".jpg", ".jpeg", ".png", ".ico"};

// Only the ASCII letters A to Z change, whatever the locale; the bytes of other characters pass
// through as they are.
std::string lower(std::string text) {
  for (char& c : text) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return text;
}

bool is_icon_path(const std::string& path) { return lower(fs::path(path).extension().string()) == ".ico"; }

// The span borrows the string's storage, so it holds only while the string lives unchanged.
std::span<const unsigned char> bytes_of(const std::string& s) {
  return {reinterpret_cast<const unsigned char*>(s.data()), s.size()};
}

std::string line(const std::string& path, const std::string& why) { return "tarn: " + printable(path) + ": " + why; }

// The file is what its name claims: an icon file the icon loader reads, or
// a picture the picture loader reads.
bool check_content(const std::string& path, ImageInput& input, std::string& why) {
  // The extension alone picks the branch, in any letter case: X.ICO must pass the icon checks even
  // if its bytes are a good PNG.
  if (is_icon_path(path)) {
    auto parsed = resources::parse_icon_file(input.image.bytes, why);
    if (!parsed) return false;
    if (!platform::headless::decode_icon(bytes_of(input.image.bytes))) {
      why = "is not an icon file that the icon loader reads (its first image does not decode)";
      return false;
    }
    // The parsed form is kept beside the raw bytes, so image.icon has a value for .ico files only.
    input.image.icon = std::move(*parsed);
    return true;
  }
  if (!platform::headless::decode_picture(bytes_of(input.image.bytes))) {
    why = "is not a picture that the picture loader reads (a bitmap, GIF, JPEG, PNG or icon file)";
    return false;
  }
  return true;
}

bool add_image(const std::string& name, const std::string& path, std::vector<ImageInput>& out, std::size_t& total,
               ImageRefusal& refusal) {
  std::string why;
  if (!resources::valid_image_name(name, why)) {
    refusal.message = line(path, std::string("'").append(printable(name)).append("' ").append(why));
    return false;
  }
  const std::u16string stored = resources::stored_name(name);
  for (const ImageInput& other : out) {
    if (resources::stored_name(other.image.name) == stored) {
      refusal.message = line(path, "the name '" + printable(name) + "' is given to " + printable(other.path) +
                                       " already (names are compared in upper case)");
      return false;
    }
  }
  ImageInput input{path, {name, {}, std::nullopt}};
  if (!read_whole(path, image_file, input.image.bytes, why)) {
    refusal.message = line(path, why);
    return false;
  }
  total += input.image.bytes.size();
  // The file's own size is already in the total here, so reaching the limit exactly is allowed and
  // one byte more is refused.
  if (total > resources::resources_limit) {
    refusal.message = line(path, "brings the pictures and icons to more than " +
                                     std::to_string(resources::resources_limit) + " bytes, the most a program carries");
    return false;
  }
  if (!check_content(path, input, why)) {
    refusal.message = line(path, why);
    return false;
  }
  out.push_back(std::move(input));
  return true;
}

// The directory's pictures and icons in the order of their names, so that a
// build does not depend on the order the file system lists them in.
bool files_of(const std::string& dir, std::vector<std::string>& files, ImageRefusal& refusal) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    refusal.message = line(dir, fs::exists(dir, ec) ? "is not a directory" : "does not exist");
    return false;
  }
  // Errors arrive in ec instead of as exceptions. One that comes midway ends the loop, and the
  // check below then refuses the directory rather than use a partial list. Subdirectories are not
  // entered.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string ext = lower(it->path().extension().string());
    if (std::find(image_extensions.begin(), image_extensions.end(), ext) != image_extensions.end()) {
      files.push_back(it->path().string());
    }
  }
  if (ec) {
    refusal.message = line(dir, "cannot be listed (" + ec.message() + ")");
    return false;
  }
  std::sort(files.begin(), files.end());
  return true;
}

}  // namespace

bool collect_images(const ImageOptions& options, std::vector<ImageInput>& out, ImageRefusal& refusal) {
  std::size_t total = 0;
  for (const std::string& spec : options.images) {
    const std::size_t equals = spec.find('=');
    // The split is at the first equals sign, so A=b=c.png gives the name A and the file b=c.png.
    // An empty name (=x) or an empty file (x=) is refused.
    if (equals == std::string::npos || equals == 0 || equals + 1 == spec.size()) {
      refusal.usage = true;
      refusal.message = "tarn: option --image needs NAME=FILE, not '" + printable(spec) + "'";
      return false;
    }
    if (!add_image(spec.substr(0, equals), spec.substr(equals + 1), out, total, refusal)) return false;
  }
  for (const std::string& dir : options.image_dirs) {
    std::vector<std::string> files;
    if (!files_of(dir, files, refusal)) return false;
    for (const std::string& file : files) {
      // Only the last extension is dropped, so logo.ico and logo.png in one directory both become
      // logo, and logo.png, the later in sorted order, is refused as a repeated name.
      if (!add_image(fs::path(file).stem().string(), file, out, total, refusal)) return false;
    }
  }
  return true;
}

bool read_icon_file(const std::string& path, resources::IconFile& icon, std::string& message) {
  std::string bytes;
  std::string why;
  if (!read_whole(path, image_file, bytes, why)) {
    message = line(path, why);
    return false;
  }
  auto parsed = resources::parse_icon_file(bytes, why);
  if (!parsed) {
    message = line(path, why);
    return false;
  }
  if (!platform::headless::decode_icon(bytes_of(bytes))) {
    message = line(path, "is not an icon file that the icon loader reads (its first image does not decode)");
    return false;
  }
  // Assigned only after every check, so the caller's icon is untouched on failure.
  icon = std::move(*parsed);
  return true;
}

}  // namespace tarn::tool
