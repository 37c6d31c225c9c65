// The pixels of a one-pixel line as GDI draws it: step k along the major
// axis puts the minor axis at k * minor / major rounded to the nearest pixel,
// a tie going to the smaller coordinate; the end point is left out. Only the
// steps on the bitmap are walked, so a line reaching far beyond it costs no
// more than one across it. Both layers use it: the headless raster for every
// line, the Win32 layer for lines beyond the coordinates GDI computes safely.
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

// plot(x, y) for each pixel of the line from (x0, y0) up to, not including,
// (x1, y1) that lies on a bitmap of width by height. A template, so that the
// plot of each pixel is inlined into the walk rather than called.
template <class Plot>
void line_pixels(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int width, int height,
                 Plot&& plot) {
  const std::int64_t dx = x1 - x0;
  const std::int64_t dy = y1 - y0;
  if (dx == 0 && dy == 0) return;
  const bool x_major = std::llabs(dx) >= std::llabs(dy);
  const std::int64_t major_delta = x_major ? dx : dy;
  const std::int64_t minor_delta = x_major ? dy : dx;
  const std::int64_t major_len = std::llabs(major_delta);
  const std::int64_t minor_len = std::llabs(minor_delta);
  const int major_step = major_delta > 0 ? 1 : -1;
  const int minor_step = minor_delta > 0 ? 1 : -1;
  const std::int64_t major_start = x_major ? x0 : y0;
  const std::int64_t minor_start = x_major ? y0 : x0;
  const std::int64_t major_size = x_major ? width : height;
  const std::int64_t minor_size = x_major ? height : width;

  std::int64_t first = major_step > 0 ? -major_start : major_start - (major_size - 1);
  std::int64_t last = major_step > 0 ? major_size - 1 - major_start : major_start;
  first = std::max<std::int64_t>(first, 0);
  last = std::min<std::int64_t>(last, major_len - 1);
  if (first > last) return;

  const std::int64_t tie = minor_step > 0 ? 1 : 0;
  const std::int64_t denominator = 2 * major_len;
  std::uint64_t q = 0, r = 0;
  wide_divide(static_cast<std::uint64_t>(first), static_cast<std::uint64_t>(2 * minor_len),
              static_cast<std::uint64_t>(major_len - tie), static_cast<std::uint64_t>(denominator), q, r);
  auto offset = static_cast<std::int64_t>(q);
  auto remainder = static_cast<std::int64_t>(r);
  for (std::int64_t k = first; k <= last; ++k) {
    const std::int64_t minor = minor_start + minor_step * offset;
    if (minor >= 0 && minor < minor_size) {
      const std::int64_t major = major_start + major_step * k;
      if (x_major) {
        plot(static_cast<int>(major), static_cast<int>(minor));
      } else {
        plot(static_cast<int>(minor), static_cast<int>(major));
      }
    } else if ((minor_step > 0) == (minor >= minor_size)) {
      break;  // past the bitmap for good
    }
    remainder += 2 * minor_len;
    if (remainder >= denominator) {
      remainder -= denominator;
      ++offset;
    }
  }
}

}  // namespace tarn::platform
