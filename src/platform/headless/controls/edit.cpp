#include "platform/headless/controls/edit.h"

#include <algorithm>

#include "platform/headless/controls/paint_pieces.h"
#include "platform/win32_values.h"

namespace tarn::platform::headless {

namespace {
// What a user can type into a box whose limit nobody set (EM_LIMITTEXT).
constexpr std::size_t typing_limit = 32767;
}  // namespace

bool EditControl::multiline() const { return (style() & edit_style::multiline) != 0; }

// Typed text goes in at the end, where the click into the box left the
// caret. A Tab or an Enter that the box reports (CONTROLNOTIFY) goes to the
// window instead; otherwise a multi-line box takes Enter as a new line and
// Tab as itself, and a single-line box drops both. The window's answer may
// close it, and the box with it: the typing ends there.
bool EditControl::type_text(ControlHost& host, std::string_view typed) {
  const int own_id = id();
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const char c = typed[i];
    std::string_view piece = typed.substr(i, 1);
    if (c == '\t' || c == '\n') {
      const bool tab = c == '\t';
      if (tab ? notify_flags().tab : notify_flags().enter) {
        if (!host.notify(own_id, tab ? notify_code::tab_pressed : notify_code::enter_pressed)) return true;
        continue;
      }
      if (!multiline()) continue;
      if (!tab) piece = "\r\n";
    }
    if (text().size() + piece.size() > typing_limit) continue;  // full: Windows only beeps
    std::string longer = text();
    longer += piece;
    set_text(longer);
    if (reports_changes() && !host.notify(own_id, notify_code::edit_change)) return true;
  }
  return true;
}

// A box's bar scrolls only once its text goes past the room, down for the
// lines and across for the widest of them.
bool EditControl::own_bar_scrolls(bool vertical, const Rect& room) const {
  paint::TextPainter& p = paint::text_painter();
  const FontSpec& f = font() ? *font() : paint::system_font();
  const std::string& all = text();
  int lines = 0;
  int widest = 0;
  for (std::size_t from = 0; from <= all.size();) {
    const std::size_t end = std::min(all.find("\r\n", from), all.size());
    widest = std::max(widest, p.width(std::string_view(all).substr(from, end - from), f));
    ++lines;
    from = end + 2;
  }
  if (vertical) return static_cast<long long>(lines) * p.line_height(f) > room.height - 1;
  return widest > room.width - 2 - margins_.left - margins_.right;
}

void EditControl::paint(Bitmap& b) const {
  const Rect r = paint_frame(b);
  b.fill(r, colours().background);
  const Rect text_room{r.x + 1 + margins_.left, r.y + 1, std::max(r.width - 2 - margins_.left - margins_.right, 0),
                       std::max(r.height - 1, 0)};
  paint::text_lines(b, text_room, text(), font(), colours().text);
}

}  // namespace tarn::platform::headless
