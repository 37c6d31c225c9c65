// Drawing into a bitmap of colour values with the pixel rules of Windows' GDI,
// so that the headless layer's pictures match what the Win32 layer draws:
// lines leave out their end point and round ties to the smaller coordinate,
// rectangles exclude their right and bottom edges, circles are the outline
// GDI's Ellipse draws with a one-pixel pen, flood fills are surface fills.
// Every operation is clipped to the bitmap, and its cost is bounded by the
// bitmap's size however far outside the coordinates lie.
#pragma once

#include <cstdint>
#include <vector>

namespace tarn::platform::headless {

// A view of row-major pixels, colours as red + 256 green + 65536 blue.
struct Surface {
  std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
};

// The box of pixels an operation changed (right and bottom exclusive).
struct Touched {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
  void add(int x, int y);
  void add(const Touched& other);
};

Touched set_pixel(Surface s, std::int64_t x, std::int64_t y, std::uint32_t colour);

// A one-pixel line from (x0, y0) up to, not including, (x1, y1), by the
// rule of line_pixels.h.
Touched draw_line(Surface s, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                  std::uint32_t colour);

// GDI's Rectangle with a one-pixel pen: the outline from (left, top) to
// (right - 1, bottom - 1) in the pen colour, the inside filled when a fill
// colour is given. The corners may come in any order.
Touched draw_rectangle(Surface s, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                       std::uint32_t pen, const std::uint32_t* fill);

// GDI's Ellipse with a one-pixel pen and no fill, in the box from (left, top)
// to (right, bottom), right and bottom exclusive; a very large one as
// large_ellipse.h draws it on both layers.
Touched draw_ellipse(Surface s, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                     std::uint32_t pen);

// Fills the 4-connected region around (x, y) of the colour that pixel has.
// Works with its own stack of spans, which never outgrows the bitmap.
Touched flood_fill_surface(Surface s, std::int64_t x, std::int64_t y, std::uint32_t colour);

}  // namespace tarn::platform::headless
