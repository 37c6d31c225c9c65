// Reference pictures of the drawing tests: 8-bit RGB PNG files, read and
// written with zlib alone so that the Win32 tests can use them too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarn::test {

struct PngPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // red + 256 green + 65536 blue, row-major
};

// Empty (width 0) when the file is missing or no 8-bit RGB or RGBA picture.
PngPicture read_png(const std::string& path);
bool write_png(const std::string& path, const PngPicture& picture);

}  // namespace tarn::test
