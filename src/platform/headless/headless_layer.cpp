#include "platform/headless/headless_layer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace tarn::platform::headless {

namespace {
constexpr std::size_t line_buffer = 254;  // characters the line source delivers
}

// The frame of the window's style, as the classic look draws it: a sizing
// border, else the fixed frame that comes with a caption, else a thin border.
int HeadlessWindow::frame() const {
  const std::uint32_t s = style();
  if (s & native_style::sizing_border) return sizing_frame_width;
  if (s & native_style::dialog_frame) return frame_width;
  if (s & native_style::border) return border_width;
  return 0;
}

int HeadlessWindow::client_width() const {
  const int w = spec.width - 2 * frame();
  return w < 0 ? 0 : (w > screen_width ? screen_width : w);
}

int HeadlessWindow::client_height() const {
  const bool captioned = (style() & native_style::caption) == native_style::caption;
  const int h = spec.height - 2 * frame() - (captioned ? caption_height : 0) - (menu != no_menu ? menu_bar_height : 0);
  return h < 0 ? 0 : (h > screen_height ? screen_height : h);
}

// Like an edit control: every line break (CR LF, LF or a lone CR) ends a line,
// and the text after the last break is a line too, so the count is at least 1.
void HeadlessLayer::set_source_text(const std::string& text) {
  ++source_revision_;
  lines_.clear();
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines_.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  lines_.push_back(line);
  delivered_.clear();
  delivered_.reserve(lines_.size());
  for (const std::string& l : lines_) {
    std::string d = l.substr(0, line_buffer);
    d += "\r\n";
    if (d.size() > line_buffer) d.resize(line_buffer);
    delivered_.push_back(std::move(d));
  }
}

std::string HeadlessLayer::source_text() {
  std::string text;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i) text += "\r\n";
    text += lines_[i];
  }
  return text;
}

int HeadlessLayer::source_line_count() { return static_cast<int>(lines_.size()); }

void HeadlessLayer::source_line(int index, std::string& out) {
  if (index < 0 || static_cast<std::size_t>(index) >= delivered_.size()) {
    out.clear();
    return;
  }
  out = delivered_[static_cast<std::size_t>(index)];
}

WindowHandle HeadlessLayer::open_window(const WindowSpec& spec, Handler handler) {
  const WindowHandle handle = next_handle_++;
  HeadlessWindow& w = windows_[handle];
  w.spec = spec;
  w.handler = std::move(handler);
  w.pixels.assign(static_cast<std::size_t>(screen_width) * screen_height, w.colour);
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

void HeadlessLayer::message_box(WindowHandle, const std::string& text, const std::string& caption,
                                unsigned flags) {
  boxes_.push_back({caption, text, flags == 0 ? box_flag::ok_exclamation : flags});
  if (box_observer_) box_observer_(boxes_.back());
}

HeadlessWindow* HeadlessLayer::find(WindowHandle window) {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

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

// One pass: the next scripted input, or once the inputs have run out a close
// request to the script window; after that nothing more can happen.
bool HeadlessLayer::wait() {
  const WindowHandle target = target_handle();
  if (!inputs_.empty()) {
    ScriptedInput input = std::move(inputs_.front());
    inputs_.pop_front();
    const WindowHandle to = input.window != no_window ? input.window : target;
    if (input.type == ScriptedInput::Type::event && to != no_window) deliver(to, input.event);
    return true;
  }
  HeadlessWindow* w = find(target);
  if (!w || w->close_requested) return false;
  w->close_requested = true;
  Event close;
  close.kind = event_kind::close_request;
  deliver(target, close);
  return true;
}

std::uint32_t HeadlessLayer::tick_count() {
  using namespace std::chrono;
  return static_cast<std::uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::string HeadlessLayer::start_directory() { return start_directory_; }

HeadlessLayer::Picture HeadlessLayer::picture_of(const HeadlessWindow& w) const {
  Picture p;
  p.width = w.client_width();
  p.height = w.client_height();
  p.pixels.reserve(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
  for (int y = 0; y < p.height; ++y) {
    const auto row = w.pixels.begin() + static_cast<std::ptrdiff_t>(y) * screen_width;
    p.pixels.insert(p.pixels.end(), row, row + p.width);
  }
  return p;
}

HeadlessLayer::Picture HeadlessLayer::last_picture() const {
  if (const HeadlessWindow* w = target_window()) return picture_of(*w);
  return closed_picture_;
}

// Whole files.

std::int64_t HeadlessLayer::file_size(FileHandle handle) {
  OpenFile* f = file(handle);
  if (!f) return -1;
  const long here = std::ftell(f->stream);
  if (std::fseek(f->stream, 0, SEEK_END) != 0) return -1;
  const long size = std::ftell(f->stream);
  std::fseek(f->stream, here, SEEK_SET);
  return size;
}

bool HeadlessLayer::read_file_at(FileHandle handle, std::int64_t offset, std::size_t length, std::string& out) {
  out.clear();
  OpenFile* f = file(handle);
  if (!f || offset < 0 || std::fseek(f->stream, static_cast<long>(offset), SEEK_SET) != 0) return false;
  out.resize(length);
  const std::size_t got = std::fread(out.data(), 1, length, f->stream);
  out.resize(got);
  return got > 0 || length == 0;
}

// A window as a whole.

const HeadlessWindow* HeadlessLayer::window(WindowHandle handle) const {
  auto it = windows_.find(handle);
  return it == windows_.end() ? nullptr : &it->second;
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

void HeadlessLayer::set_caption(WindowHandle window, const std::string& caption) {
  if (HeadlessWindow* w = find(window)) w->spec.caption = caption;
}

void HeadlessLayer::set_window_size(WindowHandle window, const Rect& outer) {
  HeadlessWindow* w = find(window);
  if (!w) return;
  w->spec.x = outer.x;
  w->spec.y = outer.y;
  w->spec.width = outer.width < 0 ? 0 : outer.width;
  w->spec.height = outer.height < 0 ? 0 : outer.height;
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

void HeadlessLayer::set_window_colour(WindowHandle window, std::uint32_t colour) {
  HeadlessWindow* w = find(window);
  if (!w) return;
  w->colour = colour;
  std::fill(w->pixels.begin(), w->pixels.end(), colour);
}

void HeadlessLayer::set_text_background(WindowHandle window, std::uint32_t colour) {
  if (HeadlessWindow* w = find(window)) w->text_background = colour;
}

void HeadlessLayer::set_font(WindowHandle window, int control_id, const FontSpec& font) {
  if (control_id == 0) {
    if (HeadlessWindow* w = find(window)) w->font = font;
  } else if (HeadlessControl* c = find_control(window, control_id)) {
    c->font = font;
  }
}

void HeadlessLayer::set_focus(WindowHandle window, int control_id) {
  if (!find(window) || (control_id != 0 && !find_control(window, control_id))) return;
  focus_window_ = window;
  focus_control_ = control_id;
}

// Drawing.

void HeadlessLayer::set_pen(WindowHandle window, std::uint32_t colour, int width) {
  HeadlessWindow* w = find(window);
  if (!w) return;
  w->pen_colour = colour;
  w->pen_width = width < 1 ? 1 : width;
}

void HeadlessLayer::move_to(WindowHandle window, int x, int y) {
  HeadlessWindow* w = find(window);
  if (!w) return;
  w->pen_x = x;
  w->pen_y = y;
}

// A pen wider than one pixel covers a square around each point of the line.
void HeadlessLayer::plot(HeadlessWindow& w, int x, int y) {
  const int half = (w.pen_width - 1) / 2;
  for (int py = y - half; py < y - half + w.pen_width; ++py) {
    for (int px = x - half; px < x - half + w.pen_width; ++px) {
      if (px < 0 || py < 0 || px >= screen_width || py >= screen_height) continue;
      w.pixels[static_cast<std::size_t>(py) * screen_width + static_cast<std::size_t>(px)] = w.pen_colour;
    }
  }
}

namespace {

// Liang-Barsky: the part of the segment inside the rectangle [lo, hi] on both
// axes, rounded to whole pixels; false when none is.
bool clip_segment(double& x0, double& y0, double& x1, double& y1, double lo, double hi) {
  double t0 = 0;
  double t1 = 1;
  const double dx = x1 - x0;
  const double dy = y1 - y0;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {x0 - lo, hi - x0, y0 - lo, hi - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  const double ax = x0 + t0 * dx;
  const double ay = y0 + t0 * dy;
  x1 = std::round(x0 + t1 * dx);
  y1 = std::round(y0 + t1 * dy);
  x0 = std::round(ax);
  y0 = std::round(ay);
  return true;
}

}  // namespace

// Bresenham's line from the current position, leaving out the end point as
// GDI does. A line reaching far beyond the bitmap is first cut to a margin
// round it, so that no line takes longer than the bitmap's own size.
void HeadlessLayer::line_to(WindowHandle window, int x, int y) {
  HeadlessWindow* w = find(window);
  if (!w) return;
  std::int64_t x0 = w->pen_x;
  std::int64_t y0 = w->pen_y;
  std::int64_t x1 = x;
  std::int64_t y1 = y;
  w->pen_x = x;
  w->pen_y = y;
  constexpr std::int64_t margin = 2 * (screen_width + screen_height);
  const auto far = [](std::int64_t v) { return v < -margin || v > margin; };
  bool include_end = false;
  if (far(x0) || far(y0) || far(x1) || far(y1)) {
    double cx0 = static_cast<double>(x0), cy0 = static_cast<double>(y0);
    double cx1 = static_cast<double>(x1), cy1 = static_cast<double>(y1);
    if (!clip_segment(cx0, cy0, cx1, cy1, -static_cast<double>(margin), static_cast<double>(margin))) return;
    include_end = cx1 != static_cast<double>(x1) || cy1 != static_cast<double>(y1);
    x0 = static_cast<std::int64_t>(cx0);
    y0 = static_cast<std::int64_t>(cy0);
    x1 = static_cast<std::int64_t>(cx1);
    y1 = static_cast<std::int64_t>(cy1);
  }
  const std::int64_t dx = x1 > x0 ? x1 - x0 : x0 - x1;
  const std::int64_t dy = y1 > y0 ? y0 - y1 : y1 - y0;  // negative
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  std::int64_t error = dx + dy;
  while (x0 != x1 || y0 != y1) {
    plot(*w, static_cast<int>(x0), static_cast<int>(y0));
    const std::int64_t e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      error += dx;
      y0 += sy;
    }
  }
  if (include_end) plot(*w, static_cast<int>(x1), static_cast<int>(y1));
}

// Controls.

HeadlessControl* HeadlessLayer::find_control(WindowHandle window, int id) {
  HeadlessWindow* w = find(window);
  if (!w) return nullptr;
  auto it = w->controls.find(id);
  return it == w->controls.end() ? nullptr : &it->second;
}

bool HeadlessLayer::is_source_editor(WindowHandle window, int id) const {
  return editor_window_ != no_window && editor_window_ == window && editor_id_ == id;
}

bool HeadlessLayer::create_control(WindowHandle window, const ControlSpec& spec) {
  HeadlessWindow* w = find(window);
  if (!w || w->controls.count(spec.id)) return false;
  HeadlessControl& c = w->controls[spec.id];
  c.spec = spec;
  return true;
}

bool HeadlessLayer::control_exists(WindowHandle window, int id) { return find_control(window, id) != nullptr; }

void HeadlessLayer::set_control_rect(WindowHandle window, int id, const Rect& rect) {
  if (HeadlessControl* c = find_control(window, id)) c->spec.rect = rect;
}

Rect HeadlessLayer::control_rect(WindowHandle window, int id) {
  const HeadlessControl* c = find_control(window, id);
  return c ? c->spec.rect : Rect{};
}

void HeadlessLayer::set_control_text(WindowHandle window, int id, const std::string& text) {
  HeadlessControl* c = find_control(window, id);
  if (!c) return;
  if (is_source_editor(window, id)) {
    set_source_text(text);
  } else {
    c->spec.text = text;
  }
}

std::string HeadlessLayer::control_text(WindowHandle window, int id) {
  const HeadlessControl* c = find_control(window, id);
  if (!c) return {};
  return is_source_editor(window, id) ? source_text() : c->spec.text;
}

void HeadlessLayer::set_edit_margins(WindowHandle window, int id, int left, int right) {
  HeadlessControl* c = find_control(window, id);
  if (!c) return;
  c->margin_left = left;
  c->margin_right = right;
}

void HeadlessLayer::set_edit_background(WindowHandle window, int id, std::uint32_t colour) {
  if (HeadlessControl* c = find_control(window, id)) c->background = colour;
}

void HeadlessLayer::set_edit_text_colour(WindowHandle window, int id, std::uint32_t colour) {
  if (HeadlessControl* c = find_control(window, id)) c->text_colour = colour;
}

// The control's text becomes the line source; from now on the text lives in
// the line table, and the control reads and writes it there.
void HeadlessLayer::attach_source_editor(WindowHandle window, int id) {
  HeadlessControl* c = find_control(window, id);
  if (!c) return;
  editor_window_ = window;
  editor_id_ = id;
  set_source_text(c->spec.text);
  c->spec.text.clear();
}

// Menus.

MenuHandle HeadlessLayer::create_menu() { return menus_.create(true); }

MenuHandle HeadlessLayer::create_popup_menu() { return menus_.create(false); }

void HeadlessLayer::append_menu_item(MenuHandle menu, int id, const std::string& text) {
  menus_.append_item(menu, id, text);
}

void HeadlessLayer::append_submenu(MenuHandle menu, MenuHandle popup, const std::string& text) {
  menus_.insert_popup(menu, -1, popup, text);
}

void HeadlessLayer::insert_submenu(MenuHandle menu, int position, MenuHandle popup, const std::string& text) {
  menus_.insert_popup(menu, position, popup, text);
}

// The bar it replaces is destroyed with its drop-downs (all but the new bar,
// should it be one of them); a menu bar takes room from the client area,
// which the window then learns.
void HeadlessLayer::set_menu(WindowHandle window, MenuHandle menu) {
  HeadlessWindow* w = find(window);
  if (!w || (menu != no_menu && !menus_.find(menu))) return;
  const MenuHandle old = w->menu;
  w->menu = menu;
  if (old != menu) menus_.destroy(old, menu);
  deliver_size(window);
}

bool HeadlessLayer::menu_bar_holds(WindowHandle window, int id) const {
  auto it = windows_.find(window);
  return it != windows_.end() && menus_.holds_item(it->second.menu, id);
}

// Timers tick only when scripted input says so; the layer keeps which run.

void HeadlessLayer::start_timer(WindowHandle window, int timer_id, int interval_ms) {
  if (HeadlessWindow* w = find(window)) w->timers[timer_id] = interval_ms;
}

void HeadlessLayer::stop_timer(WindowHandle window, int timer_id) {
  if (HeadlessWindow* w = find(window)) w->timers.erase(timer_id);
}

// Dialogs.

std::string HeadlessLayer::answer_dialog(const FileDialogSpec& spec) {
  dialog_titles_.push_back(spec.title);
  if (dialog_answers_.empty()) return {};
  std::string answer = std::move(dialog_answers_.front());
  dialog_answers_.pop_front();
  return answer;
}

std::string HeadlessLayer::open_file_dialog(WindowHandle, const FileDialogSpec& spec) { return answer_dialog(spec); }

std::string HeadlessLayer::save_file_dialog(WindowHandle, const FileDialogSpec& spec) { return answer_dialog(spec); }

// Everything queued, without the close request that ends the inputs.
void HeadlessLayer::dispatch_pending() {
  while (!inputs_.empty()) {
    ScriptedInput input = std::move(inputs_.front());
    inputs_.pop_front();
    const WindowHandle to = input.window != no_window ? input.window : target_handle();
    if (input.type == ScriptedInput::Type::event && to != no_window) deliver(to, input.event);
  }
}

}  // namespace tarn::platform::headless
