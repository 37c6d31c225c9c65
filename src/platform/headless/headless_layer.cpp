#include "platform/headless/headless_layer.h"

#include <chrono>

namespace tarn::platform::headless {

namespace {
constexpr std::size_t line_buffer = 254;  // characters the line source delivers
}

int HeadlessWindow::client_width() const {
  const int frame = (spec.flags & window_flag::no_caption) ? 0 : frame_width;
  const int w = spec.width - 2 * frame;
  return w < 0 ? 0 : (w > screen_width ? screen_width : w);
}

int HeadlessWindow::client_height() const {
  const bool captioned = !(spec.flags & window_flag::no_caption);
  const int h = spec.height - (captioned ? 2 * frame_width + caption_height : 0);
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
  out.clear();
  if (index < 0 || static_cast<std::size_t>(index) >= lines_.size()) return;
  const std::string& line = lines_[static_cast<std::size_t>(index)];
  out.assign(line, 0, line_buffer);
  out += "\r\n";
  if (out.size() > line_buffer) out.resize(line_buffer);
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
  return handle;
}

void HeadlessLayer::close_window(WindowHandle window) {
  auto it = windows_.find(window);
  if (it == windows_.end()) return;
  if (!(it->second.spec.flags & window_flag::hidden) && it->second.spec.parent == no_window) {
    closed_picture_ = picture_of(it->second);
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
    if (input.type == ScriptedInput::Type::event && target != no_window) deliver(target, input.event);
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

}  // namespace tarn::platform::headless
