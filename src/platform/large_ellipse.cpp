/*
 * Plots the outline of an ellipse by solving its equation once for each visible column and then
 * once for each visible row. The work grows with the bitmap's width and height, not with the size
 * of the ellipse.
 */
#include "platform/large_ellipse.h"

#include <algorithm>
#include <cmath>

namespace tarn::platform {

bool is_large_ellipse(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
  return std::llabs(right - left) > largest_gdi_ellipse || std::llabs(bottom - top) > largest_gdi_ellipse;
}

void large_ellipse(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom, int width,
                   int height, const std::function<void(int, int)>& plot) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  // A side of 1 would make a semi-axis 0, and half divides by it.
  if (right - left < 2 || bottom - top < 2) return;
  const double cx = (static_cast<double>(left) + static_cast<double>(right - 1)) / 2;
  const double cy = (static_cast<double>(top) + static_cast<double>(bottom - 1)) / 2;
  const double ax = static_cast<double>(right - 1 - left) / 2;
  const double ay = static_cast<double>(bottom - 1 - top) / 2;
  // Half the extent across at distance d from the centre along the other axis.
  const auto half = [](double semi, double other, double d) {
    // Rounding can push q slightly below 0 at the ends of an axis, where the square root would
    // give NaN.
    const double q = 1 - (d / other) * (d / other);
    return q <= 0 ? 0.0 : semi * std::sqrt(q);
  };
  const auto put = [&](double x, double y) {
    const long long px = std::llround(x), py = std::llround(y);
    if (px >= 0 && py >= 0 && px < width && py < height) plot(static_cast<int>(px), static_cast<int>(py));
  };
  for (int x = 0; x < width; ++x) {
    if (x < left || x >= right) continue;
    const double v = half(ay, ax, x - cx);
    put(x, cy - v);
    put(x, cy + v);
  }
  // Where the curve is steep, neighbouring columns meet it many rows apart; the row pass fills
  // those gaps.
  for (int y = 0; y < height; ++y) {
    if (y < top || y >= bottom) continue;
    const double u = half(ax, ay, y - cy);
    put(cx - u, y);
    put(cx + u, y);
  }
}

}  // namespace tarn::platform
