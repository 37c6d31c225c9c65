// Drawing of the headless layer: the raster with GDI's rules into the bitmap.
#include "platform/headless/headless_canvas.h"

#include <algorithm>

#include "platform/headless/text_render.h"

namespace tarn::platform::headless {

namespace {

// Script coordinates are 32-bit; sums of them are not.
std::int64_t wide(int v) { return v; }

}  // namespace

// Makes the bitmap on first use, even through a const canvas, which is why the bitmap and the
// noted strokes are mutable. The strokes are replayed over the window colour in the order they
// came, then dropped so that they are not drawn twice.
const Bitmap& HeadlessCanvas::bitmap() const {
  if (bitmap_.pixels.empty()) {
    bitmap_ = Bitmap(screen_width, screen_height, colour_);
    const Surface s{bitmap_.pixels.data(), bitmap_.width, bitmap_.height};
    for (const Stroke& k : pending_) draw_stroke(s, k);
    pending_.clear();
  }
  return bitmap_;
}

// Calls bitmap() for its effect: lines noted earlier are in the pixels before the caller draws
// over them.
Surface HeadlessCanvas::surface() {
  bitmap();
  return {bitmap_.pixels.data(), bitmap_.width, bitmap_.height};
}

// Until something is drawn the colour is all the bitmap would hold.
void HeadlessCanvas::set_window_colour(std::uint32_t colour) {
  colour_ = colour;
  pending_.clear();
  if (has_bitmap()) std::fill(bitmap_.pixels.begin(), bitmap_.pixels.end(), colour);
}

// Outside the screen the answer is 0xFFFFFFFF, GDI's CLR_INVALID. An untouched canvas answers with
// its colour and stays without a bitmap.
std::uint32_t HeadlessCanvas::pixel(int x, int y) {
  if (x < 0 || y < 0 || x >= screen_width || y >= screen_height) return 0xFFFFFFFF;
  if (!has_bitmap() && pending_.empty()) return colour_;
  return bitmap().at(x, y);
}

void HeadlessCanvas::set_pen(std::uint32_t colour, int width) {
  pen_colour_ = colour;
  pen_width_ = width < 1 ? 1 : width;
}

void HeadlessCanvas::move_to(int x, int y) {
  pen_x_ = x;
  pen_y_ = y;
}

// A pen wider than one pixel is drawn as one-pixel lines side by side.
void HeadlessCanvas::draw_stroke(const Surface& s, const Stroke& k) {
  // Width 3 gives offsets -1 to 1 and width 4 gives -1 to 2, in both directions, so a stroke costs
  // width times width lines.
  const int half = (k.width - 1) / 2;
  for (int dy = -half; dy < k.width - half; ++dy) {
    for (int dx = -half; dx < k.width - half; ++dx) {
      draw_line(s, k.x0 + dx, k.y0 + dy, k.x1 + dx, k.y1 + dy, k.colour);
    }
  }
}

void HeadlessCanvas::stroke(const Stroke& k) {
  // The 65th stroke no longer fits: surface() then makes the bitmap and replays the 64 before it,
  // which keeps the order.
  if (!has_bitmap() && pending_.size() < max_pending) {
    pending_.push_back(k);
    return;
  }
  draw_stroke(surface(), k);
}

void HeadlessCanvas::line_to(int x, int y) {
  stroke({pen_x_, pen_y_, x, y, pen_colour_, pen_width_});
  move_to(x, y);
}

// The given colour and a width of one pixel serve this line only; the pen keeps its own.
void HeadlessCanvas::line_to(int x, int y, std::uint32_t colour) {
  stroke({pen_x_, pen_y_, x, y, colour, 1});
  move_to(x, y);
}

void HeadlessCanvas::set_pixel(int x, int y, std::uint32_t colour) { headless::set_pixel(surface(), x, y, colour); }

void HeadlessCanvas::rectangle(int x, int y, int width, int height, std::optional<std::uint32_t> pen_colour,
                               std::optional<std::uint32_t> fill) {
  const std::uint32_t* inside = fill ? &*fill : nullptr;
  // Widening before the addition keeps a far edge beyond the int range from overflowing.
  draw_rectangle(surface(), x, y, wide(x) + width, wide(y) + height, pen_colour.value_or(pen_colour_), inside);
}

void HeadlessCanvas::circle(int x, int y, int radius) {
  draw_ellipse(surface(), wide(x) - radius, wide(y) - radius, wide(x) + radius, wide(y) + radius, pen_colour_);
}

void HeadlessCanvas::flood_fill(int x, int y, std::uint32_t colour) { flood_fill_surface(surface(), x, y, colour); }

void HeadlessCanvas::print_text(std::string_view text) {
  TextPaint paint;
  paint.colour = text_colour_;
  paint.background = text_background_;
  const TextExtent e = TextRenderer::shared().draw(surface(), pen_x_, pen_y_, font_, text, paint);
  // The pen moves right by the text's width, so the next text continues on the same line; the sum
  // is held within the int range.
  pen_x_ = static_cast<int>(std::clamp<std::int64_t>(wide(pen_x_) + e.width, INT32_MIN, INT32_MAX));
}

}  // namespace tarn::platform::headless
