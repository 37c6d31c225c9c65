// Ellipses too large for GDI's Ellipse, which walks the whole outline
// however little of it is on the bitmap (and gives out at a few hundred
// thousand pixels): both layers draw them from this one rule instead, the
// pixel nearest to the curve in each visible column and row.
#pragma once

#include <cstdint>
#include <functional>

namespace tarn::platform {

// Boxes up to this size in either direction are left to GDI's own rule.
constexpr std::int64_t largest_gdi_ellipse = 32768;

bool is_large_ellipse(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);

// The outline in the box from (left, top) to (right, bottom), right and
// bottom exclusive, on a bitmap of width by height: plot(x, y) for each of
// its pixels there (a pixel may come twice).
void large_ellipse(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom, int width,
                   int height, const std::function<void(int, int)>& plot);

}  // namespace tarn::platform
