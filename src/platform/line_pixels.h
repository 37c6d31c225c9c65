// The pixels of a one-pixel line as GDI draws it: step k along the major
// axis puts the minor axis at k * minor / major rounded to the nearest pixel,
// a tie going to the smaller coordinate; the end point is left out. Only the
// steps on the bitmap are walked, so a line reaching far beyond it costs no
// more than one across it. Both layers use it: the headless raster walks it
// over the row memory itself (raster.cpp), the Win32 layer plots lines beyond
// the coordinates GDI computes safely with line_pixels.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace tarn::platform {

// Beyond this distance from the origin GDI's own arithmetic overflows.
constexpr std::int64_t largest_gdi_coordinate = 1 << 24;

bool is_far_line(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);

// floor((a * b + c) / d) and its remainder, for non-negative values below
// 2^34: the product needs more than 64 bits, which not every compiler has.
void wide_divide(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t d, std::uint64_t& quotient,
                 std::uint64_t& remainder);

// The walk of a line over the bitmap: the steps along the major axis that
// lie on it (first to last, counted from the line's start), and at the
// first of them the minor axis's offset from the start and the error term.
// Each step adds rise to the remainder; reaching denominator moves the minor
// axis one pixel on.
struct LineWalk {
  bool x_major = true;
  int major_step = 1;
  int minor_step = 1;
  std::int64_t major_start = 0;
  std::int64_t minor_start = 0;
  std::int64_t minor_size = 0;
  std::int64_t first = 0;
  std::int64_t last = -1;
  std::int64_t offset = 0;
  std::int64_t remainder = 0;
  std::int64_t rise = 0;
  std::int64_t denominator = 1;
};

// The walk of the line from (x0, y0) up to, not including, (x1, y1) on a
// bitmap of width by height; false when none of its steps lies on it.
bool start_line_walk(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int width, int height,
                     LineWalk& walk);

// plot(x, y) for each pixel of the line from (x0, y0) up to, not including,
// (x1, y1) that lies on a bitmap of width by height. A template, so that the
// plot of each pixel is inlined into the walk rather than called.
template <class Plot>
void line_pixels(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int width, int height,
                 Plot&& plot) {
  LineWalk w;
  if (!start_line_walk(x0, y0, x1, y1, width, height, w)) return;
  std::int64_t offset = w.offset;
  std::int64_t remainder = w.remainder;
  for (std::int64_t k = w.first; k <= w.last; ++k) {
    const std::int64_t minor = w.minor_start + w.minor_step * offset;
    if (minor >= 0 && minor < w.minor_size) {
      const std::int64_t major = w.major_start + w.major_step * k;
      if (w.x_major) {
        plot(static_cast<int>(major), static_cast<int>(minor));
      } else {
        plot(static_cast<int>(minor), static_cast<int>(major));
      }
    } else if ((w.minor_step > 0) == (minor >= w.minor_size)) {
      break;  // past the bitmap for good
    }
    remainder += w.rise;
    if (remainder >= w.denominator) {
      remainder -= w.denominator;
      ++offset;
    }
  }
}

}  // namespace tarn::platform
