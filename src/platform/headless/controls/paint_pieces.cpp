#include "platform/headless/controls/paint_pieces.h"

#include "platform/headless/text_render.h"
#include "platform/win32_values.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tarn::platform::headless::paint {

Rect inset(const Rect& r, int by) { return {r.x + by, r.y + by, std::max(r.width - 2 * by, 0), std::max(r.height - 2 * by, 0)}; }

Rect paint_box(const Rect& r) {
  constexpr long long low = -4096;
  constexpr long long high = 8192;
  const long long x0 = std::clamp<long long>(r.x, low, high);
  const long long y0 = std::clamp<long long>(r.y, low, high);
  const long long x1 = std::clamp<long long>(static_cast<long long>(r.x) + std::max(r.width, 0), low, high);
  const long long y1 = std::clamp<long long>(static_cast<long long>(r.y) + std::max(r.height, 0), low, high);
  return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
}

namespace {

void hline(Bitmap& b, int x, int y, int w, std::uint32_t c) { b.fill({x, y, std::max(w, 0), 1}, c); }
void vline(Bitmap& b, int x, int y, int h, std::uint32_t c) { b.fill({x, y, 1, std::max(h, 0)}, c); }

// One ring of an edge: top and left in one colour, bottom and right in another.
void ring(Bitmap& b, const Rect& r, std::uint32_t top_left, std::uint32_t bottom_right) {
  if (r.width <= 0 || r.height <= 0) return;
  hline(b, r.x, r.y, r.width - 1, top_left);
  vline(b, r.x, r.y, r.height - 1, top_left);
  hline(b, r.x, r.y + r.height - 1, r.width, bottom_right);
  vline(b, r.x + r.width - 1, r.y, r.height, bottom_right);
}

}  // namespace

void frame(Bitmap& b, const Rect& r, std::uint32_t c) { ring(b, r, c, c); }

void raised_edge(Bitmap& b, const Rect& r) {
  ring(b, r, colour::white, colour::dark_shadow);
  ring(b, inset(r, 1), colour::light, colour::shadow);
}

void sunken_edge(Bitmap& b, const Rect& r) {
  ring(b, r, colour::shadow, colour::white);
  ring(b, inset(r, 1), colour::dark_shadow, colour::light);
}

void arrow(Bitmap& b, const Rect& box, Direction d, std::uint32_t c) {
  const int size = std::max(std::min(box.width, box.height) / 4, 2);  // rows of the triangle
  const int cx = box.x + box.width / 2;
  const int cy = box.y + box.height / 2;
  for (int i = 0; i < size; ++i) {
    const int half = i;
    switch (d) {
      case Direction::up: hline(b, cx - half, cy - size / 2 + i, 2 * half + 1, c); break;
      case Direction::down: hline(b, cx - half, cy + size / 2 - i, 2 * half + 1, c); break;
      case Direction::left: vline(b, cx - size / 2 + i, cy - half, 2 * half + 1, c); break;
      case Direction::right: vline(b, cx + size / 2 - i, cy - half, 2 * half + 1, c); break;
    }
  }
}

void arrow_button(Bitmap& b, const Rect& box, Direction d, std::uint32_t face) {
  b.fill(box, face);
  raised_edge(b, box);
  arrow(b, box, d, colour::black);
}

void check_mark(Bitmap& b, const Rect& box, std::uint32_t c) {
  // A tick of three pixels' thickness: down from the left, then up to the right.
  const int x = box.x + 3;
  const int y = box.y + 5;
  for (int i = 0; i < 7; ++i) {
    const int dy = i < 3 ? i : 4 - i;
    vline(b, x + i, y + dy, 3, c);
  }
}

void radio(Bitmap& b, const Rect& box, bool checked) {
  // A circle of radius 6 on a 12-pixel box: dark above, light below, white inside.
  const double r = 5.5;
  const double cx = box.x + 5.5;
  const double cy = box.y + 5.5;
  for (int y = box.y; y < box.y + 12; ++y) {
    for (int x = box.x; x < box.x + 12; ++x) {
      const double d = std::hypot(x - cx, y - cy);
      if (d > r + 0.5) continue;
      std::uint32_t c = colour::white;
      if (d > r - 1.0) c = (y - cy) + (x - cx) < 0 ? colour::shadow : colour::light;
      if (checked && d < 2.6) c = colour::black;
      b.set(x, y, c);
    }
  }
}

namespace {

// Texts in their fonts through the layer's font renderer, which measures
// them as Windows does; drawn transparent over the control's face.
class RenderedPainter final : public TextPainter {
 public:
  int width(std::string_view text, const FontSpec& font) override {
    return TextRenderer::shared().measure(font, text).width;
  }
  int line_height(const FontSpec& font) override {
    return std::max(TextRenderer::shared().measure(font, "").height, 1);
  }
  void draw(Bitmap& b, const Rect& clip, int x, int y, std::string_view text, const FontSpec& font,
            std::uint32_t c) override {
    if (text.empty() || clip.width <= 0 || clip.height <= 0) return;
    TextPaint paint;
    paint.colour = c;
    paint.opaque = false;
    paint.clip = {std::max(clip.x, 0), std::max(clip.y, 0), clip.x + clip.width, clip.y + clip.height};
    TextRenderer::shared().draw(Surface{b.pixels.data(), b.width, b.height}, x, y, font, text, paint);
  }
};

RenderedPainter rendered_painter;
TextPainter* current_painter = &rendered_painter;

std::string_view line_at(std::string_view text, std::size_t& from) {
  const std::size_t end = text.find("\r\n", from);
  const std::string_view line = text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from);
  from = end == std::string_view::npos ? text.size() + 1 : end + 2;
  return line;
}

}  // namespace

void set_text_painter(TextPainter* painter) { current_painter = painter ? painter : &rendered_painter; }
TextPainter& text_painter() { return *current_painter; }

const FontSpec& system_font() {
  static const FontSpec font{"System", 10, 700, 0};
  return font;
}

void text_line(Bitmap& b, const Rect& r, std::string_view text, const std::optional<FontSpec>& font,
               std::uint32_t c, Align align) {
  TextPainter& p = text_painter();
  const FontSpec& f = font ? *font : system_font();
  const int w = p.width(text, f);
  const int h = p.line_height(f);
  const int x = align == Align::centre ? r.x + (r.width - w) / 2 : r.x;
  const int y = r.y + (r.height - h) / 2;
  p.draw(b, r, x, y, text, f, c);
}

void text_lines(Bitmap& b, const Rect& r, std::string_view text, const std::optional<FontSpec>& font,
                std::uint32_t c) {
  TextPainter& p = text_painter();
  const FontSpec& f = font ? *font : system_font();
  const int h = p.line_height(f);
  int y = r.y;
  for (std::size_t from = 0; from <= text.size() && y < r.y + r.height; y += h) {
    const std::string_view line = line_at(text, from);
    p.draw(b, r, r.x, y, line, f, c);
  }
}

// A scroll bar: arrows at both ends, the track between, and the thumb where
// the position lies in the range (none for an empty range).
void scroll_bar(Bitmap& b, const Rect& r, bool vertical, const ScrollState& s, std::uint32_t track) {
  b.fill(r, track);
  const int length = vertical ? r.height : r.width;
  const int thick = vertical ? r.width : r.height;
  const int arrow = std::min(thick, length / 2);
  const Rect first = vertical ? Rect{r.x, r.y, r.width, arrow} : Rect{r.x, r.y, arrow, r.height};
  const Rect last = vertical ? Rect{r.x, r.y + r.height - arrow, r.width, arrow}
                             : Rect{r.x + r.width - arrow, r.y, arrow, r.height};
  arrow_button(b, first, vertical ? Direction::up : Direction::left, system_colour::button_face);
  arrow_button(b, last, vertical ? Direction::down : Direction::right, system_colour::button_face);
  const int room = length - 2 * arrow - thick;
  if (room < 0) return;
  // An empty range shows its thumb at the start, as the window system draws it.
  const long long span = static_cast<long long>(s.max) - s.min;
  const long long offset = span <= 0 ? 0 : static_cast<long long>(room) * (static_cast<long long>(s.position) - s.min) / span;
  const int at = arrow + static_cast<int>(offset);
  const Rect thumb = vertical ? Rect{r.x, r.y + at, r.width, thick} : Rect{r.x + at, r.y, thick, r.height};
  b.fill(thumb, system_colour::button_face);
  raised_edge(b, thumb);
}

}  // namespace tarn::platform::headless::paint
