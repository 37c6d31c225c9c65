// Windows of the headless layer: geometry in the classic look, the focus,
// timers that tick when the scripted input says so, and the message wait,
// which delivers the user's scripted input one at a time.
#include "platform/headless/headless_windows.h"

#include "platform/headless/headless_window_state.h"

namespace tarn::platform::headless {

WindowHandle HeadlessWindows::open_window(const WindowSpec& spec, Handler handler) {
  const WindowHandle handle = shared_.next_handle++;
  HeadlessWindow& w = shared_.windows[handle];
  w.spec = spec;
  const Rect r = window_geometry({spec.x, spec.y, spec.width, spec.height});
  w.spec.x = r.x;
  w.spec.y = r.y;
  w.spec.width = r.width;
  w.spec.height = r.height;
  w.handler = std::move(handler);
  w.horizontal_bar = WindowBar(shared_, handle, window_style::hscroll);
  w.vertical_bar = WindowBar(shared_, handle, window_style::vscroll);
  // A window made with a scroll-bar style shows it, and has both bars' values.
  w.bars_kept = (w.style() & (window_style::hscroll | window_style::vscroll)) != 0;
  Event create;
  create.kind = event_kind::create;
  shared_.deliver(handle, create);
  // As on Windows, the new window learns its size before open returns.
  shared_.deliver_size(handle);
  return handle;
}

void HeadlessWindows::close_window(WindowHandle window) {
  auto it = shared_.windows.find(window);
  if (it == shared_.windows.end()) return;
  if (!(it->second.spec.flags & window_flag::hidden) && it->second.spec.parent == no_window) {
    closed_picture_ = it->second.picture(shared_.focus_window == window ? shared_.focus_control : 0);
    closed_state_ = window_state(window);
  }
  menus_.window_closing(window);
  source_.window_closing(window);
  if (shared_.focus_window == window) {
    shared_.focus_window = no_window;
    shared_.focus_control = 0;
  }
  shared_.windows.erase(it);
}

bool HeadlessWindows::window_exists(WindowHandle window) { return shared_.find(window) != nullptr; }

// One pass: the next scripted input, or once the inputs have run out a close
// request to the script window; after that nothing more can happen.
bool HeadlessWindows::wait() {
  if (ScriptedInput input; input_.next(input)) {
    input_.deliver(input);
    return true;
  }
  const WindowHandle target = shared_.target();
  HeadlessWindow* w = shared_.find(target);
  if (!w || w->close_requested) return false;
  w->close_requested = true;
  Event close;
  close.kind = event_kind::close_request;
  shared_.deliver(target, close);
  return true;
}

// Everything queued, without the close request that ends the inputs.
void HeadlessWindows::dispatch_pending() {
  for (ScriptedInput input; input_.next(input);) input_.deliver(input);
}

void HeadlessWindows::set_caption(WindowHandle window, const std::string& caption) {
  if (HeadlessWindow* w = shared_.find(window)) w->spec.caption = caption;
}

std::string HeadlessWindows::caption(WindowHandle window) {
  const HeadlessWindow* w = shared_.find(window);
  return w ? w->spec.caption : std::string();
}

void HeadlessWindows::set_window_size(WindowHandle window, const Rect& outer) {
  shared_.resize(window, outer, true);
}

void HeadlessWindows::centre_window(WindowHandle window) {
  HeadlessWindow* w = shared_.find(window);
  if (!w) return;
  const Rect r = centred_in(work_area(), w->spec.width, w->spec.height);
  w->spec.x = r.x;
  w->spec.y = r.y;
}

Rect HeadlessWindows::window_rect(WindowHandle window) {
  const HeadlessWindow* w = shared_.find(window);
  if (!w) return {};
  return {w->spec.x, w->spec.y, w->spec.width, w->spec.height};
}

Rect HeadlessWindows::client_rect(WindowHandle window) {
  const HeadlessWindow* w = shared_.find(window);
  if (!w) return {};
  return {0, 0, w->client_width(), w->client_height()};
}

void HeadlessWindows::set_focus(WindowHandle window, int control_id) {
  shared_.set_focus(window, control_id);
}

// Timers tick only when scripted input says so; the layer keeps which run.
void HeadlessWindows::start_timer(WindowHandle window, int timer_id, int interval_ms) {
  if (HeadlessWindow* w = shared_.find(window)) w->timers[timer_id] = interval_ms;
}

void HeadlessWindows::stop_timer(WindowHandle window, int timer_id) {
  if (HeadlessWindow* w = shared_.find(window)) w->timers.erase(timer_id);
}

Bitmap HeadlessWindows::last_picture() const {
  const WindowHandle target = shared_.target();
  if (const HeadlessWindow* w = shared_.find(target)) {
    return w->picture(shared_.focus_window == target ? shared_.focus_control : 0);
  }
  return closed_picture_;
}

WindowState HeadlessWindows::window_state(WindowHandle window) { return read_window_state(shared_, menus_, window); }

std::optional<WindowState> HeadlessWindows::last_window_state() {
  const WindowHandle target = shared_.target();
  if (target != no_window) return window_state(target);
  return closed_state_;
}

}  // namespace tarn::platform::headless
