#include "platform/headless/controls/paint_pieces.h"

#include "platform/headless/text_render.h"
#include "platform/win32_values.h"

#include <algorithm>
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
  ring(b, r, colour::light, colour::dark_shadow);
  ring(b, inset(r, 1), colour::white, colour::shadow);
}

void soft_raised_edge(Bitmap& b, const Rect& r) {
  ring(b, r, colour::white, colour::dark_shadow);
  ring(b, inset(r, 1), colour::light, colour::shadow);
}

void sunken_edge(Bitmap& b, const Rect& r) {
  ring(b, r, colour::shadow, colour::white);
  ring(b, inset(r, 1), colour::dark_shadow, colour::light);
}

// The glyph lies in the square of the box's smaller side, centred in the
// box: across, on the square's middle pixel; along, an arrow pointing up or
// left ends its base at the middle, and one pointing down or right is its
// mirror moved back a pixel, as the system's arrow font draws them at 13,
// 16 and 17 pixels.
void arrow(Bitmap& b, const Rect& box, Direction d, std::uint32_t c) {
  const int side = std::min(box.width, box.height);
  const int rows = std::max(side / 4, 2);  // rows of the triangle, the widest 2 * rows - 1
  const int sx = box.x + (box.width - side) / 2;
  const int sy = box.y + (box.height - side) / 2;
  const int across = (side - 1) / 2;
  const int back = side / 2 - rows + 1;       // the apex of an up or left arrow
  const int forward = side - 1 - back - rows;  // the base of a down or right arrow
  for (int i = 0; i < rows; ++i) {
    switch (d) {
      case Direction::up: hline(b, sx + across - i, sy + back + i, 2 * i + 1, c); break;
      case Direction::down: hline(b, sx + across - i, sy + forward + rows - 1 - i, 2 * i + 1, c); break;
      case Direction::left: vline(b, sx + back + i, sy + across - i, 2 * i + 1, c); break;
      case Direction::right: vline(b, sx + forward + rows - 1 - i, sy + across - i, 2 * i + 1, c); break;
    }
  }
}

void arrow_button(Bitmap& b, const Rect& box, Direction d, std::uint32_t face, bool enabled) {
  b.fill(box, face);
  if (enabled) {
    raised_edge(b, box);
    arrow(b, box, d, colour::black);
    return;
  }
  soft_raised_edge(b, box);
  arrow(b, {box.x + 1, box.y + 1, box.width, box.height}, d, colour::white);
  arrow(b, box, d, colour::shadow);
}

void check_mark(Bitmap& b, const Rect& box, std::uint32_t c) {
  // A tick of three pixels' thickness: down from the left, then up to the
  // right; the top of each of its columns below the box's sixth row.
  constexpr int drop[7] = {1, 2, 2, 1, 0, -1, -2};
  for (int i = 0; i < 7; ++i) vline(b, box.x + 3 + i, box.y + 5 + drop[i], 3, c);
}

void radio(Bitmap& b, const Rect& box, bool checked) {
  // The system's circle, 12 pixels high and 13 wide: shadow and dark
  // shadow above, white and light below, white inside; K the dot of a
  // checked one.
  static constexpr const char* rows[12] = {
      ".....SSSS....", "...SSDDDDSS..", "..SSDWWWWD.W.", "..SDWWWWWWLW.", ".SDWWWKKWWWLW", ".SDWWKKKKWWLW",
      ".SDWWKKKKWWLW", ".SDWWWKKWWWLW", "..SDWWWWWWLW.", "..WWLWWWWLWW.", "...WWLLLLWW..", ".....WWWW....",
  };
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 13; ++x) {
      const char k = rows[y][x];
      std::uint32_t c = colour::white;
      switch (k) {
        case '.': continue;
        case 'S': c = colour::shadow; break;
        case 'D': c = colour::dark_shadow; break;
        case 'L': c = colour::light; break;
        case 'K': c = checked ? colour::black : colour::white; break;
        default: break;
      }
      b.set(box.x + x, box.y + y, c);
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

namespace {

// The system's bar metrics: an arrow button is as long as a bar is thick,
// and so is the thumb, whatever the bar's own thickness.
constexpr int arrow_length = scroll_bar_size;
constexpr int thumb_length = scroll_bar_size;
constexpr int least_track = 4;

// Arrows at both ends and the
// thumb where the position lies in the range, when it is enabled and the
// track has room for it. An empty range shows its thumb at the start, as
// the window system draws it.
void bar_buttons(Bitmap& b, const Rect& r, bool vertical, const ScrollState& s, bool enabled) {
  const int length = vertical ? r.height : r.width;
  // A bar too short for both arrows and the least track shares what it has.
  const int arrow = length < 2 * arrow_length + least_track ? std::max((length - least_track) / 2, 0) : arrow_length;
  const Rect first = vertical ? Rect{r.x, r.y, r.width, arrow} : Rect{r.x, r.y, arrow, r.height};
  const Rect last = vertical ? Rect{r.x, r.y + r.height - arrow, r.width, arrow}
                             : Rect{r.x + r.width - arrow, r.y, arrow, r.height};
  const std::uint32_t face = system_colour::button_face;
  arrow_button(b, first, vertical ? Direction::up : Direction::left, face, enabled);
  arrow_button(b, last, vertical ? Direction::down : Direction::right, face, enabled);
  const int room = length - 2 * arrow - thumb_length;
  if (room < 0 || !enabled) return;
  const long long span = static_cast<long long>(s.max) - s.min;
  // The room times the share of the range, rounded to the nearest pixel.
  const long long offset =
      span <= 0 ? 0 : (2LL * room * (static_cast<long long>(s.position) - s.min) + span) / (2 * span);
  const int at = arrow + static_cast<int>(offset);
  const Rect thumb = vertical ? Rect{r.x, r.y + at, r.width, thumb_length} : Rect{r.x + at, r.y, thumb_length, r.height};
  b.fill(thumb, face);
  raised_edge(b, thumb);
}

}  // namespace

void scroll_bar(Bitmap& b, const Rect& r, bool vertical, const ScrollState& s, std::uint32_t track) {
  b.fill(r, track);
  bar_buttons(b, r, vertical, s, true);
}

void own_scroll_bar(Bitmap& b, const Rect& r, bool vertical, const ScrollState& s, bool enabled, int origin_x,
                    int origin_y) {
  const int x0 = std::max(r.x, 0);
  const int y0 = std::max(r.y, 0);
  const int x1 = std::min(r.x + r.width, b.width);
  const int y1 = std::min(r.y + r.height, b.height);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const bool odd = ((static_cast<long long>(x) - origin_x + y - origin_y) & 1) != 0;
      b.set(x, y, odd ? colour::white : system_colour::button_face);
    }
  }
  bar_buttons(b, r, vertical, s, enabled);
}

}  // namespace tarn::platform::headless::paint
