#include "platform/headless/controls/rich_edit.h"

#include <algorithm>

#include "platform/headless/controls/paint_pieces.h"

namespace tarn::platform::headless {

// A single-line rich edit keeps the text up to its first line break.
void RichEditControl::set_text(const std::string& text) {
  if (multiline()) return EditControl::set_text(text);
  EditControl::set_text(text.substr(0, text.find_first_of("\r\n")));
}

std::uint32_t RichEditControl::shown_style() const {
  const std::uint32_t s = Control::shown_style() & ~(window_style::vscroll | window_style::hscroll);
  if (!multiline()) return s;
  const FontSpec& f = font() ? *font() : paint::system_font();
  long long lines = 1;
  for (std::size_t at = text().find("\r\n"); at != std::string::npos; at = text().find("\r\n", at + 2)) ++lines;
  const bool overflows = lines * paint::text_painter().line_height(f) > static_cast<long long>(rect().height) - 2;
  return overflows ? s | (style() & window_style::vscroll) : s;
}

// A rich edit keeps colours of its own, whatever its window answers.
void RichEditControl::paint(Bitmap& b) const {
  const Rect r = paint_frame(b);
  b.fill(r, background_);
  paint::text_lines(b, {r.x + 1, r.y + 1, std::max(r.width - 2, 0), std::max(r.height - 1, 0)}, text(), font(),
                    text_colour_);
}

}  // namespace tarn::platform::headless
