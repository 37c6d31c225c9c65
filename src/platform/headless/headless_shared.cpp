#include "platform/headless/headless_shared.h"

#include "platform/headless/controls/paint_pieces.h"

namespace tarn::platform::headless {

// The frame of the window's style, as the classic look draws it: a sizing
// border, else the fixed frame that comes with a caption, else a thin border.
int HeadlessWindow::frame() const {
  const std::uint32_t s = style();
  if (s & window_style::sizing_border) return sizing_frame_width;
  if (s & window_style::dialog_frame) return frame_width;
  if (s & window_style::border) return border_width;
  return 0;
}

// A shown bar takes its room from the client area where the room is there:
// a vertical one from a client at least as wide as the bar, a horizontal one
// from a client higher than it, as Wine's frame does it.
int HeadlessWindow::client_width() const {
  int w = spec.width - 2 * frame();
  if ((style() & window_style::vscroll) && w >= paint::scroll_bar_size) w -= paint::scroll_bar_size;
  return w < 0 ? 0 : (w > screen_width ? screen_width : w);
}

int HeadlessWindow::client_height() const {
  const bool captioned = (style() & window_style::caption) == window_style::caption;
  int h = spec.height - 2 * frame() - (captioned ? caption_height : 0) - (menu != no_menu ? menu_bar_height : 0);
  if ((style() & window_style::hscroll) && h > paint::scroll_bar_size) h -= paint::scroll_bar_size;
  return h < 0 ? 0 : (h > screen_height ? screen_height : h);
}

// The controls are painted in creation order, as the window system paints
// children above their parent.
Bitmap HeadlessWindow::picture(int focused_control) const {
  Bitmap p = canvas.bitmap().part(client_width(), client_height());
  for (const auto& c : controls) {
    if (c->visible()) c->paint_focused(p, c->id() == focused_control);
  }
  return p;
}

HeadlessWindow* HeadlessShared::find(WindowHandle window) {
  auto it = windows.find(window);
  return it == windows.end() ? nullptr : &it->second;
}

const HeadlessWindow* HeadlessShared::find(WindowHandle window) const {
  auto it = windows.find(window);
  return it == windows.end() ? nullptr : &it->second;
}

Control* HeadlessShared::control(WindowHandle window, int id) {
  const HeadlessWindow* w = find(window);
  return w ? w->control(id) : nullptr;
}

WindowHandle HeadlessShared::target() const {
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    const WindowSpec& s = it->second.spec;
    if (!(s.flags & window_flag::hidden) && s.parent == no_window) return it->first;
  }
  return no_window;
}

void HeadlessShared::deliver(WindowHandle window, const Event& event) {
  HeadlessWindow* w = find(window);
  if (!w || !w->handler) return;
  // The handler may close the window; keep the routine alive for the call.
  Handler handler = w->handler;
  handler(window, event);
}

void HeadlessShared::deliver_size(WindowHandle window) {
  const HeadlessWindow* w = find(window);
  if (!w) return;
  Event size;
  size.kind = event_kind::size_change;
  size.x = w->client_width();
  size.y = w->client_height();
  deliver(window, size);
}

void HeadlessShared::deliver_size_if_changed(WindowHandle window, int width, int height) {
  const HeadlessWindow* w = find(window);
  if (w && (w->client_width() != width || w->client_height() != height)) deliver_size(window);
}

void HeadlessShared::resize(WindowHandle window, const Rect& outer, bool changed_only) {
  HeadlessWindow* w = find(window);
  if (!w) return;
  const int width = w->client_width();
  const int height = w->client_height();
  const Rect r = window_geometry(outer);
  w->spec.x = r.x;
  w->spec.y = r.y;
  w->spec.width = r.width;
  w->spec.height = r.height;
  if (changed_only) {
    deliver_size_if_changed(window, width, height);
  } else {
    deliver_size(window);
  }
}

void HeadlessShared::set_focus(WindowHandle window, int control_id) {
  if (!find(window) || (control_id != 0 && !control(window, control_id))) return;
  focus_window = window;
  focus_control = control_id;
}

}  // namespace tarn::platform::headless
