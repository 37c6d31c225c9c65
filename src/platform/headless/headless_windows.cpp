// Windows of the headless layer: geometry in the classic look, the focus,
// timers that tick when the scripted input says so, and the message wait,
// which delivers the user's scripted input one at a time.
#include "platform/headless/headless_layer.h"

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

int HeadlessWindow::client_width() const {
  const int w = spec.width - 2 * frame();
  return w < 0 ? 0 : (w > screen_width ? screen_width : w);
}

int HeadlessWindow::client_height() const {
  const bool captioned = (style() & window_style::caption) == window_style::caption;
  const int h = spec.height - 2 * frame() - (captioned ? caption_height : 0) - (menu != no_menu ? menu_bar_height : 0);
  return h < 0 ? 0 : (h > screen_height ? screen_height : h);
}

WindowHandle HeadlessLayer::open_window(const WindowSpec& spec, Handler handler) {
  const WindowHandle handle = next_handle_++;
  HeadlessWindow& w = windows_[handle];
  w.spec = spec;
  const Rect r = window_geometry({spec.x, spec.y, spec.width, spec.height});
  w.spec.x = r.x;
  w.spec.y = r.y;
  w.spec.width = r.width;
  w.spec.height = r.height;
  w.handler = std::move(handler);
  // A window with a scroll-bar style has both bars ranged 0 to 100.
  if (w.style() & (window_style::hscroll | window_style::vscroll)) {
    w.horizontal_bar.set_range(0, 100);
    w.vertical_bar.set_range(0, 100);
  }
  Event create;
  create.kind = event_kind::create;
  deliver(handle, create);
  // As on Windows, the new window learns its size before open returns.
  deliver_size(handle);
  return handle;
}

void HeadlessLayer::close_window(WindowHandle window) {
  auto it = windows_.find(window);
  if (it == windows_.end()) return;
  if (!(it->second.spec.flags & window_flag::hidden) && it->second.spec.parent == no_window) {
    closed_picture_ = picture_of(it->second);
    closed_state_ = window_state(window);
  }
  menus_.destroy(it->second.menu);  // the window takes its menu bar with it
  if (editor_window_ == window) {
    // The editor is gone with its text; the layer's own, empty, takes over.
    editor_window_ = no_window;
    editor_id_ = 0;
    set_source_text("");
  }
  if (focus_window_ == window) {
    focus_window_ = no_window;
    focus_control_ = 0;
  }
  windows_.erase(it);
}

bool HeadlessLayer::window_exists(WindowHandle window) { return windows_.count(window) != 0; }

WindowHandle HeadlessLayer::target_handle() const {
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    const WindowSpec& s = it->second.spec;
    if (!(s.flags & window_flag::hidden) && s.parent == no_window) return it->first;
  }
  return no_window;
}

const HeadlessWindow* HeadlessLayer::target_window() const {
  const WindowHandle h = target_handle();
  return h == no_window ? nullptr : &windows_.at(h);
}

void HeadlessLayer::deliver(WindowHandle window, const Event& event) {
  HeadlessWindow* w = find(window);
  if (!w || !w->handler) return;
  // The handler may close the window; keep the routine alive for the call.
  Handler handler = w->handler;
  handler(window, event);
}

void HeadlessLayer::deliver_size(WindowHandle window) {
  const HeadlessWindow* w = find(window);
  if (!w) return;
  Event size;
  size.kind = event_kind::size_change;
  size.x = w->client_width();
  size.y = w->client_height();
  deliver(window, size);
}

// The queued inputs first, then those of the input source.
bool HeadlessLayer::next_input(ScriptedInput& input) {
  input = ScriptedInput{};
  if (inputs_.empty()) return input_source_ && input_source_(input);
  input = std::move(inputs_.front());
  inputs_.pop_front();
  return true;
}

// One pass: the next scripted input, or once the inputs have run out a close
// request to the script window; after that nothing more can happen.
bool HeadlessLayer::wait() {
  if (ScriptedInput input; next_input(input)) {
    deliver_input(input);
    return true;
  }
  const WindowHandle target = target_handle();
  HeadlessWindow* w = find(target);
  if (!w || w->close_requested) return false;
  w->close_requested = true;
  Event close;
  close.kind = event_kind::close_request;
  deliver(target, close);
  return true;
}

// Everything queued, without the close request that ends the inputs.
void HeadlessLayer::dispatch_pending() {
  for (ScriptedInput input; next_input(input);) deliver_input(input);
}

void HeadlessLayer::set_caption(WindowHandle window, const std::string& caption) {
  if (HeadlessWindow* w = find(window)) w->spec.caption = caption;
}

std::string HeadlessLayer::caption(WindowHandle window) {
  const HeadlessWindow* w = find(window);
  return w ? w->spec.caption : std::string();
}

void HeadlessLayer::set_window_size(WindowHandle window, const Rect& outer) {
  HeadlessWindow* w = find(window);
  if (!w) return;
  const Rect r = window_geometry(outer);
  w->spec.x = r.x;
  w->spec.y = r.y;
  w->spec.width = r.width;
  w->spec.height = r.height;
  deliver_size(window);
}

void HeadlessLayer::centre_window(WindowHandle window) {
  HeadlessWindow* w = find(window);
  if (!w) return;
  const Rect r = centred_in(work_area(), w->spec.width, w->spec.height);
  w->spec.x = r.x;
  w->spec.y = r.y;
}

Rect HeadlessLayer::window_rect(WindowHandle window) {
  const HeadlessWindow* w = find(window);
  if (!w) return {};
  return {w->spec.x, w->spec.y, w->spec.width, w->spec.height};
}

Rect HeadlessLayer::client_rect(WindowHandle window) {
  const HeadlessWindow* w = find(window);
  if (!w) return {};
  return {0, 0, w->client_width(), w->client_height()};
}

void HeadlessLayer::set_focus(WindowHandle window, int control_id) {
  if (!find(window) || (control_id != 0 && !find_control(window, control_id))) return;
  focus_window_ = window;
  focus_control_ = control_id;
}

// Timers tick only when scripted input says so; the layer keeps which run.
void HeadlessLayer::start_timer(WindowHandle window, int timer_id, int interval_ms) {
  if (HeadlessWindow* w = find(window)) w->timers[timer_id] = interval_ms;
}

void HeadlessLayer::stop_timer(WindowHandle window, int timer_id) {
  if (HeadlessWindow* w = find(window)) w->timers.erase(timer_id);
}

// The client area: the bitmap with the controls painted over it in creation
// order, as the window system paints children above their parent.
Bitmap HeadlessLayer::picture_of(const HeadlessWindow& w) const {
  Bitmap p = w.canvas.bitmap().part(w.client_width(), w.client_height());
  for (const auto& c : w.controls) {
    if (c->visible()) c->paint(p);
  }
  return p;
}

Bitmap HeadlessLayer::last_picture() const {
  if (const HeadlessWindow* w = target_window()) return picture_of(*w);
  return closed_picture_;
}

}  // namespace tarn::platform::headless
