// The pixels of a one-pixel line as GDI draws it: step k along the major
// axis puts the minor axis at k * minor / major rounded to the nearest pixel,
// a tie going to the smaller coordinate; the end point is left out. Only the
// steps on the bitmap are walked, so a line reaching far beyond it costs no
// more than one across it. Both layers use it: the headless raster for every
// line, the Win32 layer for lines beyond the coordinates GDI computes safely.
#pragma once

#include <cstdint>
#include <functional>

namespace tarn::platform {

// Beyond this distance from the origin GDI's own arithmetic overflows.
constexpr std::int64_t largest_gdi_coordinate = 1 << 24;

bool is_far_line(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);

// plot(x, y) for each pixel of the line from (x0, y0) up to, not including,
// (x1, y1) that lies on a bitmap of width by height.
void line_pixels(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int width, int height,
                 const std::function<void(int, int)>& plot);

}  // namespace tarn::platform
