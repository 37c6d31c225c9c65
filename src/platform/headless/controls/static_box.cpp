#include "platform/headless/controls/static_box.h"

#include <algorithm>

#include "platform/headless/controls/paint_pieces.h"
#include "platform/win32_values.h"

namespace tarn::platform::headless {

namespace {
constexpr int static_double_clicked = 1;  // STN_DBLCLK
}

void StaticControl::click(ControlHost& host) {
  if (style() & static_style::notify) host.notify(id(), notify_code::clicked);
}

void StaticControl::double_click(ControlHost& host, std::optional<int>) {
  if (!(style() & static_style::notify)) return;
  const int own_id = id();
  if (host.notify(own_id, notify_code::clicked)) host.notify(own_id, static_double_clicked);
}

bool StaticControl::lets_mouse_through() const { return !(style() & static_style::notify); }

std::uint32_t StaticControl::face_colour() const { return system_colour::button_face; }

// A text at the top left. A picture box without a picture is black, as
// Windows paints it, whatever colours the control was given.
void StaticControl::paint(Bitmap& b) const {
  const Rect r = paint_frame(b);
  if ((style() & 0x1F) == static_style::bitmap) {
    b.fill(r, paint::colour::black);
    return;
  }
  b.fill(r, colours().background);
  paint::text_lines(b, r, text(), font(), colours().text);
}

}  // namespace tarn::platform::headless
