/*
 * Prepares the integer walk that line_pixels steps through. start_line_walk clips the line along
 * its major axis only, then uses wide_divide to jump straight to the error state at the first
 * visible step; the minor axis is left for the walking code to check.
 */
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
  // Three values below 2^32 cannot overflow mid; its upper half is the carry into hi.
  const std::uint64_t mid = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
  std::uint64_t lo = (ll & 0xFFFFFFFFu) | (mid << 32);
  std::uint64_t hi = hh + (lh >> 32) + (hl >> 32) + (mid >> 32);
  lo += c;
  if (lo < c) ++hi;
  quotient = 0;
  remainder = 0;
  // Long division from the top bit down. The remainder stays below d, so the shift loses no bit; d
  // must not be 0.
  for (int bit = 127; bit >= 0; --bit) {
    remainder = (remainder << 1) | ((bit >= 64 ? hi >> (bit - 64) : lo >> bit) & 1u);
    quotient <<= 1;
    if (remainder >= d) {
      remainder -= d;
      quotient |= 1;
    }
  }
}

bool start_line_walk(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int width, int height,
                     LineWalk& walk) {
  const std::int64_t dx = x1 - x0;
  const std::int64_t dy = y1 - y0;
  if (dx == 0 && dy == 0) return false;
  LineWalk& w = walk;
  w.x_major = std::llabs(dx) >= std::llabs(dy);
  const std::int64_t major_delta = w.x_major ? dx : dy;
  const std::int64_t minor_delta = w.x_major ? dy : dx;
  const std::int64_t major_len = std::llabs(major_delta);
  const std::int64_t minor_len = std::llabs(minor_delta);
  w.major_step = major_delta > 0 ? 1 : -1;
  w.minor_step = minor_delta > 0 ? 1 : -1;
  w.major_start = w.x_major ? x0 : y0;
  w.minor_start = w.x_major ? y0 : x0;
  const std::int64_t major_size = w.x_major ? width : height;
  w.minor_size = w.x_major ? height : width;

  // Step k lies at major_start + major_step * k. From x = -5 to 20 on a width of 10, steps 5 to 14
  // remain.
  const std::int64_t first = w.major_step > 0 ? -w.major_start : w.major_start - (major_size - 1);
  const std::int64_t last = w.major_step > 0 ? major_size - 1 - w.major_start : w.major_start;
  w.first = std::max<std::int64_t>(first, 0);
  w.last = std::min<std::int64_t>(last, major_len - 1);
  if (w.first > w.last) return false;

  // Taking 1 off the rounding term sends a tie down when the minor axis rises. From (0, 0) to (4,
  // 2), step 1 is at 0.5 and (4 + 4 - 1) / 8 gives 0; towards (4, -2), (4 + 4) / 8 gives 1, so y
  // is -1.
  const std::int64_t tie = w.minor_step > 0 ? 1 : 0;
  w.rise = 2 * minor_len;
  w.denominator = 2 * major_len;
  std::uint64_t q = 0, r = 0;
  wide_divide(static_cast<std::uint64_t>(w.first), static_cast<std::uint64_t>(w.rise),
              static_cast<std::uint64_t>(major_len - tie), static_cast<std::uint64_t>(w.denominator), q, r);
  w.offset = static_cast<std::int64_t>(q);
  w.remainder = static_cast<std::int64_t>(r);
  return true;
}

bool is_far_line(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  const auto far = [](std::int64_t v) { return v < -largest_gdi_coordinate || v > largest_gdi_coordinate; };
  return far(x0) || far(y0) || far(x1) || far(y1);
}

}  // namespace tarn::platform
