/*
 * Encodes packed pixels as 8-bit RGB PNG through libpng, one row at a time. Both public overloads
 * only open a stdio stream, by path or from a descriptor, and hand it to one shared writer, which
 * reports a failed open as well as encoding errors.
 */
#include "platform/headless/png_writer.h"

#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace tarn::platform::headless {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

bool write_png_to(const File& file, int width, int height, const std::vector<std::uint32_t>& pixels,
                  std::string& error) {
  // The product is taken in size_t, since 50000 x 50000 would overflow int.
  if (width <= 0 || height <= 0 ||
      pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    error = "the window has no client area to picture";
    return false;
  }
  // errno still comes from the caller's attempt to open, so a library call added before this could
  // overwrite the reason.
  if (!file) {
    error = std::strerror(errno);
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    error = "out of memory";
    return false;
  }
  const auto w = static_cast<std::size_t>(width);
  std::vector<png_byte> row(w * 3);
  // libpng reports failures by longjmp; the objects above outlive the jump.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = "cannot encode the picture";
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
    for (std::size_t x = 0; x < w; ++x) {
      // For 0xFF8040 the row gets 0x40, 0x80, 0xFF; the top 8 bits are dropped.
      const std::uint32_t c = pixels[y * w + x];
      row[x * 3 + 0] = static_cast<png_byte>(c & 0xFF);
      row[x * 3 + 1] = static_cast<png_byte>((c >> 8) & 0xFF);
      row[x * 3 + 2] = static_cast<png_byte>((c >> 16) & 0xFF);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may fail to reach the file only now, and the deleter discards what fclose
  // returns.
  if (std::fflush(file.get()) != 0) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

bool write_png(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels,
               std::string& error) {
  return write_png_to(File(std::fopen(path.c_str(), "wb"), std::fclose), width, height, pixels, error);
}

bool write_png(int fd, int width, int height, const std::vector<std::uint32_t>& pixels, std::string& error) {
  // fclose closes its descriptor, so the stream gets a duplicate and the caller's stays open. If
  // fdopen fails, no stream owns the duplicate and it is closed by hand.
  const int own = ::dup(fd);
  File file(own < 0 ? nullptr : ::fdopen(own, "wb"), std::fclose);
  if (own >= 0 && !file) ::close(own);
  return write_png_to(file, width, height, pixels, error);
}

}  // namespace tarn::platform::headless
