#include "platform/line_pixels.h"

#include <algorithm>
#include <cstdlib>

namespace tarn::platform {

namespace {

// floor((a * b + c) / d) and its remainder, for non-negative values below
// 2^34: the product needs more than 64 bits, which not every compiler has.
void wide_divide(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t d, std::uint64_t& quotient,
                 std::uint64_t& remainder) {
  const std::uint64_t a_hi = a >> 32, a_lo = a & 0xFFFFFFFFu;
  const std::uint64_t b_hi = b >> 32, b_lo = b & 0xFFFFFFFFu;
  const std::uint64_t ll = a_lo * b_lo, lh = a_lo * b_hi, hl = a_hi * b_lo, hh = a_hi * b_hi;
  const std::uint64_t mid = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
  std::uint64_t lo = (ll & 0xFFFFFFFFu) | (mid << 32);
  std::uint64_t hi = hh + (lh >> 32) + (hl >> 32) + (mid >> 32);
  lo += c;
  if (lo < c) ++hi;
  quotient = 0;
  remainder = 0;
  for (int bit = 127; bit >= 0; --bit) {
    remainder = (remainder << 1) | ((bit >= 64 ? hi >> (bit - 64) : lo >> bit) & 1u);
    quotient <<= 1;
    if (remainder >= d) {
      remainder -= d;
      quotient |= 1;
    }
  }
}

}  // namespace

bool is_far_line(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  const auto far = [](std::int64_t v) { return v < -largest_gdi_coordinate || v > largest_gdi_coordinate; };
  return far(x0) || far(y0) || far(x1) || far(y1);
}

void line_pixels(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int width, int height,
                 const std::function<void(int, int)>& plot) {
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
