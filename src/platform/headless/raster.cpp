#include "platform/headless/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/large_ellipse.h"
#include "platform/line_pixels.h"

namespace tarn::platform::headless {

namespace {

bool inside(const Surface& s, std::int64_t x, std::int64_t y) {
  return x >= 0 && y >= 0 && x < s.width && y < s.height;
}

void plot(Surface& s, Touched& t, std::int64_t x, std::int64_t y, std::uint32_t colour) {
  if (!inside(s, x, y)) return;
  s.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(s.width) + static_cast<std::size_t>(x)] = colour;
  t.add(static_cast<int>(x), static_cast<int>(y));
}

std::uint32_t& at(Surface& s, int x, int y) {
  return s.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(s.width) + static_cast<std::size_t>(x)];
}

}  // namespace

void Touched::add(int x, int y) {
  if (empty()) {
    *this = {x, y, x + 1, y + 1};
    return;
  }
  left = std::min(left, x);
  top = std::min(top, y);
  right = std::max(right, x + 1);
  bottom = std::max(bottom, y + 1);
}

void Touched::add(const Touched& other) {
  if (other.empty()) return;
  if (empty()) {
    *this = other;
    return;
  }
  left = std::min(left, other.left);
  top = std::min(top, other.top);
  right = std::max(right, other.right);
  bottom = std::max(bottom, other.bottom);
}

Touched set_pixel(Surface s, std::int64_t x, std::int64_t y, std::uint32_t colour) {
  Touched t;
  plot(s, t, x, y, colour);
  return t;
}

// The rule both layers share (line_pixels.h), walked straight over the row
// memory: the steps before the minor axis reaches the bitmap are skipped,
// and from there each pixel is a store and an index step, until the minor
// axis leaves it or the steps on the bitmap end. The pixels changed are one
// unbroken run, so its two ends make the touched box.
Touched draw_line(Surface s, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                  std::uint32_t colour) {
  Touched t;
  LineWalk w;
  if (!start_line_walk(x0, y0, x1, y1, s.width, s.height, w)) return t;
  std::int64_t k = w.first;
  std::int64_t minor = w.minor_start + w.minor_step * w.offset;
  std::int64_t remainder = w.remainder;
  while (minor < 0 || minor >= w.minor_size) {
    if ((w.minor_step > 0) == (minor >= w.minor_size) || k == w.last) return t;  // never on the bitmap
    ++k;
    remainder += w.rise;
    if (remainder >= w.denominator) {
      remainder -= w.denominator;
      minor += w.minor_step;
    }
  }
  const std::int64_t width = s.width;
  const std::int64_t major = w.major_start + w.major_step * k;
  const std::int64_t x = w.x_major ? major : minor;
  const std::int64_t y = w.x_major ? minor : major;
  const std::int64_t major_stride = w.x_major ? w.major_step : w.major_step * width;
  const std::int64_t minor_stride = w.x_major ? w.minor_step * width : w.minor_step;
  // How often the minor axis can still move on and stay on the bitmap.
  std::int64_t minor_moves = w.minor_step > 0 ? w.minor_size - 1 - minor : minor;
  std::uint32_t* const pixels = s.pixels;
  std::int64_t at = y * width + x;  // below the bitmap's size wherever a pixel is set
  const std::int64_t rise = w.rise;
  const std::int64_t denominator = w.denominator;
  std::int64_t steps_left = w.last - k;
  for (;;) {
    pixels[static_cast<std::ptrdiff_t>(at)] = colour;
    if (steps_left == 0) break;
    remainder += rise;
    if (remainder >= denominator) {
      if (minor_moves == 0) break;
      remainder -= denominator;
      --minor_moves;
      minor += w.minor_step;
      at += minor_stride;
    }
    --steps_left;
    at += major_stride;
  }
  k = w.last - steps_left;
  t.add(static_cast<int>(x), static_cast<int>(y));
  const std::int64_t end_major = w.major_start + w.major_step * k;
  t.add(static_cast<int>(w.x_major ? end_major : minor), static_cast<int>(w.x_major ? minor : end_major));
  return t;
}

Touched draw_rectangle(Surface s, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                       std::uint32_t pen, const std::uint32_t* fill) {
  Touched t;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (left == right || top == bottom) return t;
  if (fill) {
    const std::int64_t x_from = std::max<std::int64_t>(left + 1, 0);
    const std::int64_t x_to = std::min<std::int64_t>(right - 1, s.width);
    const std::int64_t y_from = std::max<std::int64_t>(top + 1, 0);
    const std::int64_t y_to = std::min<std::int64_t>(bottom - 1, s.height);
    for (std::int64_t y = y_from; y < y_to; ++y) {
      for (std::int64_t x = x_from; x < x_to; ++x) at(s, static_cast<int>(x), static_cast<int>(y)) = *fill;
    }
    if (x_from < x_to && y_from < y_to) {
      t.add({static_cast<int>(x_from), static_cast<int>(y_from), static_cast<int>(x_to), static_cast<int>(y_to)});
    }
  }
  // The outline is the closed path through the corners, each side without
  // its end point, as GDI draws it: a box one pixel wide or high is a line.
  const std::int64_t r = right - 1;
  const std::int64_t b = bottom - 1;
  t.add(draw_line(s, left, top, r, top, pen));
  t.add(draw_line(s, r, top, r, b, pen));
  t.add(draw_line(s, r, b, left, b, pen));
  t.add(draw_line(s, left, b, left, top, pen));
  return t;
}

namespace {

// The outline of the ellipse in the box (x0, y0) to (x1, y1), both corners
// included, by its error term, all four quadrants at once.
void exact_ellipse(Surface& s, Touched& t, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                   std::uint32_t pen) {
  std::int64_t a = x1 - x0;
  const std::int64_t b = y1 - y0;
  std::int64_t b1 = b & 1;
  std::int64_t dx = 4 * (1 - a) * b * b;
  std::int64_t dy = 4 * (b1 + 1) * a * a;
  std::int64_t err = dx + dy + b1 * a * a;
  y0 += (b + 1) / 2;
  y1 = y0 - b1;
  a = 8 * a * a;
  b1 = 8 * b * b;
  do {
    plot(s, t, x1, y0, pen);
    plot(s, t, x0, y0, pen);
    plot(s, t, x0, y1, pen);
    plot(s, t, x1, y1, pen);
    const std::int64_t e2 = 2 * err;
    if (e2 <= dy) {
      ++y0;
      --y1;
      dy += a;
      err += dy;
    }
    if (e2 >= dx) {
      ++x0;
      --x1;
      dx += b1;
      err += dx;
    }
  } while (x0 <= x1);
  // A flat ellipse stops early: finish its tips.
  while (y0 - y1 <= b) {
    plot(s, t, x0 - 1, y0, pen);
    plot(s, t, x1 + 1, y0++, pen);
    plot(s, t, x0 - 1, y1, pen);
    plot(s, t, x1 + 1, y1--, pen);
  }
}

}  // namespace

Touched draw_ellipse(Surface s, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                     std::uint32_t pen) {
  Touched t;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  const std::int64_t w = right - left;
  const std::int64_t h = bottom - top;
  if (w == 0 || h == 0 || (w == 1 && h == 1)) return t;
  if (right <= 0 || bottom <= 0 || left >= s.width || top >= s.height) return t;
  if (is_large_ellipse(left, top, right, bottom)) {
    large_ellipse(left, top, right, bottom, s.width, s.height, [&](int x, int y) { plot(s, t, x, y, pen); });
  } else {
    exact_ellipse(s, t, left, top, right - 1, bottom - 1, pen);
  }
  return t;
}

// Scan-line fill: each span of the old colour is filled whole, then the rows
// above and below it are searched for spans to continue with. The stack holds
// seed points; a seed already filled by another span is skipped.
Touched flood_fill_surface(Surface s, std::int64_t x, std::int64_t y, std::uint32_t colour) {
  Touched t;
  if (!inside(s, x, y)) return t;
  const std::uint32_t old = at(s, static_cast<int>(x), static_cast<int>(y));
  if (old == colour) return t;
  struct Seed {
    int x;
    int y;
  };
  std::vector<Seed> stack{{static_cast<int>(x), static_cast<int>(y)}};
  while (!stack.empty()) {
    const Seed seed = stack.back();
    stack.pop_back();
    if (at(s, seed.x, seed.y) != old) continue;
    int l = seed.x;
    int r = seed.x;
    while (l > 0 && at(s, l - 1, seed.y) == old) --l;
    while (r + 1 < s.width && at(s, r + 1, seed.y) == old) ++r;
    for (int i = l; i <= r; ++i) at(s, i, seed.y) = colour;
    t.add({l, seed.y, r + 1, seed.y + 1});
    for (const int ny : {seed.y - 1, seed.y + 1}) {
      if (ny < 0 || ny >= s.height) continue;
      bool in_run = false;
      for (int i = l; i <= r; ++i) {
        const bool match = at(s, i, ny) == old;
        if (match && !in_run) stack.push_back({i, ny});
        in_run = match;
      }
    }
  }
  return t;
}

}  // namespace tarn::platform::headless
