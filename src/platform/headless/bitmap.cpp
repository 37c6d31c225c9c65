/*
 * Clips fills and crops to the bitmap's bounds, then works row by row on the row-major pixels.
 */
#include "platform/headless/bitmap.h"

#include <algorithm>

namespace tarn::platform::headless {

void Bitmap::fill(const Rect& r, std::uint32_t colour) {
  // The sums are in long long so that x + width cannot overflow an int; x -5 with width 8 fills
  // columns 0 to 2.
  const long long x0 = std::max<long long>(r.x, 0);
  const long long y0 = std::max<long long>(r.y, 0);
  const long long x1 = std::min<long long>(static_cast<long long>(r.x) + r.width, width);
  const long long y1 = std::min<long long>(static_cast<long long>(r.y) + r.height, height);
  // The x0 < x1 test keeps a reversed range from std::fill when the rectangle lies beside the
  // bitmap.
  for (long long y = y0; y < y1 && x0 < x1; ++y) {
    const auto row = pixels.begin() + static_cast<std::ptrdiff_t>(y * width);
    std::fill(row + static_cast<std::ptrdiff_t>(x0), row + static_cast<std::ptrdiff_t>(x1), colour);
  }
}

Bitmap Bitmap::part(int w, int h) const {
  Bitmap p;
  // A size too large gives the whole extent, a negative one an empty copy.
  p.width = std::clamp(w, 0, width);
  p.height = std::clamp(h, 0, height);
  p.pixels.reserve(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
  for (int y = 0; y < p.height; ++y) {
    const auto row = pixels.begin() + static_cast<std::ptrdiff_t>(y) * width;
    p.pixels.insert(p.pixels.end(), row, row + p.width);
  }
  return p;
}

}  // namespace tarn::platform::headless
