// Small pictures as binary PPM files (P6, 8 bits a channel): the reference
// pictures of the pixel tables, readable without an image library on either
// side. Colours are red + 256 green + 65536 blue.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarn::test {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // row-major
  bool operator==(const Picture&) const = default;
};

bool write_ppm(const std::string& path, const Picture& picture);
// False when the file is missing or not a P6 picture of 8-bit channels.
bool read_ppm(const std::string& path, Picture& picture);
// Where they differ, for a failure message; empty when they are the same.
std::string picture_difference(const Picture& expected, const Picture& actual);

}  // namespace tarn::test
