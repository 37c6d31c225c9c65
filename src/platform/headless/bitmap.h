// A picture in memory: rows of colours red + 256 green + 65536 blue.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/layer_types.h"

namespace tarn::platform::headless {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // row-major

  Bitmap() = default;
  Bitmap(int w, int h, std::uint32_t colour)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), colour) {}

  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  std::uint32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
  void set(int x, int y, std::uint32_t colour) {
    if (contains(x, y)) {
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = colour;
    }
  }
  // The part of the rectangle inside the bitmap.
  void fill(const Rect& r, std::uint32_t colour);
  // The top left width x height of this bitmap.
  Bitmap part(int w, int h) const;
};

}  // namespace tarn::platform::headless
