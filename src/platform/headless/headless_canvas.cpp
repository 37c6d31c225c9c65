// Drawing of the headless layer: a software raster with GDI's rules.
#include "platform/headless/headless_canvas.h"

#include <algorithm>
#include <cmath>

namespace tarn::platform::headless {

void HeadlessCanvas::set_window_colour(std::uint32_t colour) {
  colour_ = colour;
  std::fill(bitmap_.pixels.begin(), bitmap_.pixels.end(), colour);
}

std::uint32_t HeadlessCanvas::pixel(int x, int y) {
  return bitmap_.contains(x, y) ? bitmap_.at(x, y) : 0xFFFFFFFF;
}

void HeadlessCanvas::set_pen(std::uint32_t colour, int width) {
  pen_colour_ = colour;
  pen_width_ = width < 1 ? 1 : width;
}

void HeadlessCanvas::move_to(int x, int y) {
  pen_x_ = x;
  pen_y_ = y;
}

// A pen wider than one pixel covers a square around each point of the line.
void HeadlessCanvas::plot(int x, int y) {
  const int half = (pen_width_ - 1) / 2;
  for (int py = y - half; py < y - half + pen_width_; ++py) {
    for (int px = x - half; px < x - half + pen_width_; ++px) bitmap_.set(px, py, pen_colour_);
  }
}

namespace {

// Liang-Barsky: the part of the segment inside the rectangle [lo, hi] on both
// axes, rounded to whole pixels; false when none is.
bool clip_segment(double& x0, double& y0, double& x1, double& y1, double lo, double hi) {
  double t0 = 0;
  double t1 = 1;
  const double dx = x1 - x0;
  const double dy = y1 - y0;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {x0 - lo, hi - x0, y0 - lo, hi - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  const double ax = x0 + t0 * dx;
  const double ay = y0 + t0 * dy;
  x1 = std::round(x0 + t1 * dx);
  y1 = std::round(y0 + t1 * dy);
  x0 = std::round(ax);
  y0 = std::round(ay);
  return true;
}

}  // namespace

// Bresenham's line from the current position, leaving out the end point as
// GDI does. A line reaching far beyond the bitmap is first cut to a margin
// round it, so that no line takes longer than the bitmap's own size.
void HeadlessCanvas::line_to(int x, int y) {
  std::int64_t x0 = pen_x_;
  std::int64_t y0 = pen_y_;
  std::int64_t x1 = x;
  std::int64_t y1 = y;
  pen_x_ = x;
  pen_y_ = y;
  constexpr std::int64_t margin = 2 * (screen_width + screen_height);
  const auto far = [](std::int64_t v) { return v < -margin || v > margin; };
  bool include_end = false;
  if (far(x0) || far(y0) || far(x1) || far(y1)) {
    double cx0 = static_cast<double>(x0), cy0 = static_cast<double>(y0);
    double cx1 = static_cast<double>(x1), cy1 = static_cast<double>(y1);
    if (!clip_segment(cx0, cy0, cx1, cy1, -static_cast<double>(margin), static_cast<double>(margin))) return;
    include_end = cx1 != static_cast<double>(x1) || cy1 != static_cast<double>(y1);
    x0 = static_cast<std::int64_t>(cx0);
    y0 = static_cast<std::int64_t>(cy0);
    x1 = static_cast<std::int64_t>(cx1);
    y1 = static_cast<std::int64_t>(cy1);
  }
  const std::int64_t dx = x1 > x0 ? x1 - x0 : x0 - x1;
  const std::int64_t dy = y1 > y0 ? y0 - y1 : y1 - y0;  // negative
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  std::int64_t error = dx + dy;
  while (x0 != x1 || y0 != y1) {
    plot(static_cast<int>(x0), static_cast<int>(y0));
    const std::int64_t e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      error += dx;
      y0 += sy;
    }
  }
  if (include_end) plot(static_cast<int>(x1), static_cast<int>(y1));
}

}  // namespace tarn::platform::headless
