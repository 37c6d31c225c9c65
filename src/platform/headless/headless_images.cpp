// Images of the headless layer: files read whole, decoded, kept in the table
// and drawn into the window's backing bitmap.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <vector>

#include "platform/headless/headless_canvases.h"
#include "platform/headless/images/image_draw.h"

namespace tarn::platform::headless {

namespace {

// Larger files are refused before anything is read.
constexpr off_t largest_image_file = off_t{64} << 20;

// Only a regular file is read, and its open never waits: a FIFO, a device
// or a directory gives no image at once, as the picture loader gives none.
std::optional<std::vector<unsigned char>> read_whole(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  std::optional<std::vector<unsigned char>> bytes;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 && info.st_size <= largest_image_file) {
    std::vector<unsigned char> all(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < all.size()) {
      const ssize_t n = ::read(fd, all.data() + done, all.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    if (done == all.size()) bytes = std::move(all);
  }
  ::close(fd);
  return bytes;
}

}  // namespace

void HeadlessCanvas::draw_image(const DecodedImage& image, int x, int y, int width, int height) {
  bitmap();  // made on first use
  draw_decoded({bitmap_.pixels, bitmap_.width, bitmap_.height}, image, x, y, width, height);
}

// Decoded only when its pixels fit the room the other images leave.
ImageRef HeadlessCanvases::add_decoded(std::span<const unsigned char> bytes, ImageKind kind) {
  const std::size_t room = ImageTable<DecodedImage>::pixel_budget - images_.held_pixels();
  auto image = kind == ImageKind::icon ? decode_icon(bytes, room) : decode_picture(bytes, room);
  if (!image) return no_image;
  const std::size_t pixels = static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height);
  return images_.add(kind, std::move(*image), pixels);
}

ImageRef HeadlessCanvases::load_image_file(const std::string& path, ImageKind kind) {
  const auto bytes = read_whole(path);
  return bytes ? add_decoded(*bytes, kind) : no_image;
}

// The loader of the built program upper-cases the name it looks up.
ImageRef HeadlessCanvases::load_image_resource(const std::string& name, ImageKind kind) {
  std::string key = name;
  for (char& c : key) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  const auto found = image_resources_.find(key);
  if (found == image_resources_.end() || (kind == ImageKind::icon && !found->second.icon)) return no_image;
  const std::string& b = found->second.bytes;
  return add_decoded({reinterpret_cast<const unsigned char*>(b.data()), b.size()}, kind);
}

void HeadlessCanvases::draw_image(WindowHandle window, ImageRef ref, ImageKind kind, int x, int y, int width,
                               int height) {
  HeadlessWindow* w = shared_.find(window);
  const DecodedImage* image = images_.find(ref, kind);
  if (!w || !image) return;
  if (kind == ImageKind::icon) {
    width = height = icon_size;
  } else if (width == 0 && height == 0) {
    width = image->width;
    height = image->height;
  }
  w->canvas.draw_image(*image, x, y, width, height);
}

void HeadlessCanvases::release_image(ImageRef ref, ImageKind kind) { images_.release(ref, kind); }

}  // namespace tarn::platform::headless
