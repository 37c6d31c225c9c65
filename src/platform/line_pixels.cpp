#include "platform/line_pixels.h"

#include <algorithm>
#include <cstdlib>

namespace tarn::platform {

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

bool is_far_line(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  const auto far = [](std::int64_t v) { return v < -largest_gdi_coordinate || v > largest_gdi_coordinate; };
  return far(x0) || far(y0) || far(x1) || far(y1);
}

}  // namespace tarn::platform
