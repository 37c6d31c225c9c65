// The pieces the headless controls paint themselves from, in the colours of
// the classic look as Wine shows it: 3-D edges, frames, arrows, check marks,
// and text through the layer's text painter.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/headless/bitmap.h"
#include "platform/layer_types.h"
#include "platform/window_state.h"

namespace tarn::platform::headless::paint {

// The system colours the pieces are drawn in: Windows' standard ones, which
// a program without a manifest gets when no visual theme is on (the Wine
// prefix of the tests has them, scripts/wine_settings.reg).
namespace colour {
constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t light = 0xE3E3E3;        // COLOR_3DLIGHT
constexpr std::uint32_t shadow = 0xA0A0A0;       // COLOR_BTNSHADOW
constexpr std::uint32_t dark_shadow = 0x696969;  // COLOR_3DDKSHADOW
constexpr std::uint32_t frame = 0x646464;        // COLOR_WINDOWFRAME
constexpr std::uint32_t highlight = 0xD77800;    // COLOR_HIGHLIGHT, selected rows (red 0, green 120, blue 215)
constexpr std::uint32_t grey_text = 0x6D6D6D;    // COLOR_GRAYTEXT
}  // namespace colour

constexpr int scroll_bar_size = 17;  // width of a vertical bar, height of a horizontal one

Rect inset(const Rect& r, int by);

// The part of a control's rectangle that painting works on: cut to a margin
// around the picture, so that no edge or sum of a rectangle a script gave
// (any 32-bit position and size) leaves the range of int.
Rect paint_box(const Rect& r);

// A one-pixel frame just inside r.
void frame(Bitmap& b, const Rect& r, std::uint32_t c);
// The two-pixel edges: raised (light, then white, at the top left; dark
// shadow, then shadow, at the bottom right), as owner-drawn buttons, scroll
// arrows and thumbs have it; the soft raised edge of header items and
// disabled arrows (white outside, light inside); and a sunken field (client
// edge).
void raised_edge(Bitmap& b, const Rect& r);
void soft_raised_edge(Bitmap& b, const Rect& r);
void sunken_edge(Bitmap& b, const Rect& r);

enum class Direction { up, down, left, right };
// A small solid triangle in box, placed as the system's arrow glyph is in
// the square of the box's smaller side.
void arrow(Bitmap& b, const Rect& box, Direction d, std::uint32_t c);
// A face with a raised edge and an arrow on it, as scroll bars and combo
// boxes show; a disabled one has the soft edge and a grey, embossed arrow.
void arrow_button(Bitmap& b, const Rect& box, Direction d, std::uint32_t face, bool enabled = true);
// A scroll-bar control: arrows at both ends, the track in its colour
// between, and the thumb where the position lies in the range.
void scroll_bar(Bitmap& b, const Rect& r, bool vertical, const ScrollState& s, std::uint32_t track);
// A control's own bar (WS_VSCROLL, WS_HSCROLL): its track is the checked
// pattern of face and white, laid from the control's top left (origin_x,
// origin_y); a bar with nothing to scroll is disabled, with grey arrows and
// no thumb.
void own_scroll_bar(Bitmap& b, const Rect& r, bool vertical, const ScrollState& s, bool enabled, int origin_x,
                    int origin_y);
// The tick of a checked box of 13 pixels.
void check_mark(Bitmap& b, const Rect& box, std::uint32_t c);
// The round box of a radio button, 12 pixels high, with its dot when checked.
void radio(Bitmap& b, const Rect& box, bool checked);

// Text in a font. The controls draw text through one painter, by default
// the layer's font renderer; a test may set another.
class TextPainter {
 public:
  virtual ~TextPainter() = default;
  // The text's advance and its line height in pixels.
  virtual int width(std::string_view text, const FontSpec& font) = 0;
  virtual int line_height(const FontSpec& font) = 0;
  // Draws the text with its top left at (x, y), only inside clip.
  virtual void draw(Bitmap& b, const Rect& clip, int x, int y, std::string_view text, const FontSpec& font,
                    std::uint32_t c) = 0;
};
void set_text_painter(TextPainter* painter);
TextPainter& text_painter();

// The font a control without one of its own shows text in.
const FontSpec& system_font();

enum class Align { left, centre };
// One line of text in r: left or centred across, centred from top to bottom.
void text_line(Bitmap& b, const Rect& r, std::string_view text, const std::optional<FontSpec>& font,
               std::uint32_t c, Align align);
// Lines ended by CR LF, from the top of r down.
void text_lines(Bitmap& b, const Rect& r, std::string_view text, const std::optional<FontSpec>& font,
                std::uint32_t c);

}  // namespace tarn::platform::headless::paint
