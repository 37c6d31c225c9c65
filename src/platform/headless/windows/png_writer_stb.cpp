// Screenshots of the headless layer where libpng is not at hand (tarn.exe is
// built with mingw, which Debian gives no libpng for): stb_image_write,
// header-only, from Debian's libstb-dev, with zlib from libz-mingw-w64-dev
// doing the compression so that the files are as small as libpng's.
#include <zlib.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <string_view>

#include "platform/headless/png_writer.h"

namespace {

// stb's own deflate is slower and larger; zlib's compress2 takes its place.
unsigned char* zlib_compress(unsigned char* data, int length, int* out_length, int quality) {
  uLongf size = compressBound(static_cast<uLong>(length));
  auto* out = static_cast<unsigned char*>(std::malloc(size));
  if (!out) return nullptr;
  if (compress2(out, &size, data, static_cast<uLong>(length), quality < 1 ? 6 : quality) != Z_OK) {
    std::free(out);
    return nullptr;
  }
  *out_length = static_cast<int>(size);
  return out;
}

}  // namespace

#define STBIW_ZLIB_COMPRESS zlib_compress
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wshadow"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace tarn::platform::headless {

namespace {

struct Sink {
  int fd;
  bool ok = true;
  int error = 0;
};

void write_to_fd(void* context, void* data, int size) {
  auto* sink = static_cast<Sink*>(context);
  const auto* bytes = static_cast<const char*>(data);
  while (sink->ok && size > 0) {
    const int n = ::_write(sink->fd, bytes, static_cast<unsigned>(size));
    if (n <= 0) {
      sink->ok = false;
      sink->error = n < 0 ? errno : EIO;
      return;
    }
    bytes += n;
    size -= n;
  }
}

}  // namespace

bool write_png(int fd, int width, int height, const std::vector<std::uint32_t>& pixels, std::string& error) {
  if (width <= 0 || height <= 0 ||
      pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    error = "the window has no client area to picture";
    return false;
  }
  // Colour values are red in the low byte: the bytes of each pixel in
  // memory order are already R, G, B.
  std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  for (std::size_t i = 0; i < rgb.size() / 3; ++i) {
    rgb[3 * i] = static_cast<unsigned char>(pixels[i] & 0xFF);
    rgb[3 * i + 1] = static_cast<unsigned char>((pixels[i] >> 8) & 0xFF);
    rgb[3 * i + 2] = static_cast<unsigned char>((pixels[i] >> 16) & 0xFF);
  }
  Sink sink{fd};
  if (!stbi_write_png_to_func(write_to_fd, &sink, width, height, 3, rgb.data(), width * 3) || !sink.ok) {
    error = sink.error ? std::strerror(sink.error) : "the picture could not be encoded";
    return false;
  }
  return true;
}

bool write_png(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels,
               std::string& error) {
  const int fd = ::_open(path.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, 0666);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  bool ok = write_png(fd, width, height, pixels, error);
  if (::_close(fd) != 0 && ok) {
    error = std::strerror(errno);
    ok = false;
  }
  return ok;
}

}  // namespace tarn::platform::headless
