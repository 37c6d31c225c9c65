// The shared window tests on the headless layer.
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include <gtest/gtest.h>

#include "events_file.h"
#include "platform/headless/headless_layer.h"
#include "shared/layer_driver.h"

namespace tarn::test {

namespace {

using platform::WindowHandle;
using platform::headless::HeadlessLayer;
using platform::headless::HeadlessMenu;

class HeadlessDriver final : public LayerDriver {
 public:
  // An empty path means that no test asked for a scratch folder, so there is nothing to remove.
  // The error code keeps a failed removal from throwing out of the destructor.
  ~HeadlessDriver() override {
    std::error_code ec;
    if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ec);
  }

  platform::WindowLayer& layer() override { return interfaces_; }

  std::vector<BoxSeen> boxes() override {
    std::vector<BoxSeen> seen;
    for (const auto& b : layer_.message_boxes()) seen.push_back({b.caption, b.text, b.flags});
    return seen;
  }

  void while_box_shown(std::function<void(const BoxSeen&)> action) override {
    // The action is captured by copy because the layer calls it after this method has returned.
    layer_.on_message_box([action](const platform::headless::RecordedBox& b) { action({b.caption, b.text, b.flags}); });
  }

  std::string caption(WindowHandle window) override {
    return layer_.windows().caption(window);
  }
  std::uint32_t style(WindowHandle window) override {
    const auto* w = layer_.window(window);
    // A handle the layer does not know gives 0, and the queries below likewise answer with a plain
    // default instead of failing.
    return w ? w->style() : 0;
  }
  bool topmost(WindowHandle window) override {
    const auto* w = layer_.window(window);
    return w && (w->spec.flags & platform::window_flag::topmost);
  }
  bool visible(WindowHandle window) override {
    const auto* w = layer_.window(window);
    return w && !(w->spec.flags & platform::window_flag::hidden);
  }
  std::uint32_t pixel(WindowHandle window, int x, int y) override {
    // 0xFFFFFFFF stands for a window that has no canvas.
    platform::Canvas* c = layer_.canvases().canvas(window);
    return c ? c->pixel(x, y) : 0xFFFFFFFF;
  }
  std::uint32_t shown_pixel(WindowHandle window, int x, int y) override { return pixel(window, x, y); }
  // Pixels come row by row from the top left, so the one at column c and row r of the area is
  // entry r * width + c: in an area 3 wide, column 1 of row 1 is entry 4. A width or height of 0
  // gives an empty list.
  std::vector<std::uint32_t> bitmap(WindowHandle window, int x, int y, int width, int height) override {
    std::vector<std::uint32_t> out;
    for (int row = y; row < y + height; ++row) {
      for (int col = x; col < x + width; ++col) out.push_back(pixel(window, col, row));
    }
    return out;
  }
  std::pair<int, int> position(WindowHandle window) override {
    const auto* w = layer_.window(window);
    return w ? std::pair{w->canvas.current_x(), w->canvas.current_y()} : std::pair{0, 0};
  }
  platform::WindowState window_state(WindowHandle window) override { return layer_.window_state(window); }
  // The screenshot's pixel: the window's own picture with its controls over it.
  std::uint32_t control_pixel(WindowHandle window, int id, int x, int y) override {
    // The last picture is taken to show the target window only, so a question about another window
    // gets 0xFFFFFFFF.
    if (layer_.target_window() != layer_.window(window)) return 0xFFFFFFFF;
    const platform::Rect r = layer_.controls().control_rect(window, id);
    const auto picture = layer_.last_picture();
    // x and y count from the control's corner: for a control at 10, 40 the point 2, 3 is read at
    // 12, 43 of the picture. A point outside the picture is never read.
    return picture.contains(r.x + x, r.y + y) ? picture.at(r.x + x, r.y + y) : 0xFFFFFFFF;
  }
  bool has_focus(WindowHandle window, int control_id) override {
    return layer_.focus_window() == window && layer_.focus_control() == control_id;
  }
  std::vector<MenuItemSeen> menu_bar(WindowHandle window) override {
    const auto* w = layer_.window(window);
    return w ? items_of(w->menu) : std::vector<MenuItemSeen>{};
  }

  void post_close(WindowHandle window) override { post(window, platform::event_kind::close_request, 0, 0); }
  // Only queues the inputs; they take effect at the next dispatch. A parse error is recorded as a
  // failure, but the method goes on and queues whatever was parsed.
  void queue_events(const std::string& text) override {
    std::vector<platform::headless::ScriptedInput> inputs;
    tool::EventsFileError bad;
    EXPECT_TRUE(tool::parse_events(text, inputs, bad)) << "events line " << bad.line << ": " << bad.message;
    for (auto& i : inputs) layer_.queue_input(std::move(i));
  }
  // Unlike the post methods, this dispatches at once, so the click's effects are there when it
  // returns.
  void click(WindowHandle window, int control_id) override {
    platform::headless::ScriptedInput input;
    input.type = platform::headless::ScriptedInput::Type::click;
    input.window = window;
    input.control_id = control_id;
    layer_.queue_input(input);
    layer_.windows().dispatch_pending();
  }
  void let_time_pass(WindowHandle window) override {
    const auto* w = layer_.window(window);
    if (!w) return;
    // Gives each running timer one tick without waiting for its interval. The ticks are all queued
    // before the dispatch, because a handler that starts or stops a timer during the loop would
    // change the list being walked.
    for (const auto& [id, interval] : w->timers) {
      platform::headless::ScriptedInput tick;
      tick.window = window;
      tick.event.kind = platform::event_kind::timer;
      tick.event.code = id;
      layer_.queue_input(tick);
    }
    layer_.windows().dispatch_pending();
  }
  void post_menu_pick(WindowHandle window, int id, int code) override {
    post(window, platform::event_kind::menu_pick, id, code);
  }
  void post_event(WindowHandle window, const platform::Event& event) override {
    platform::headless::ScriptedInput input;
    input.window = window;
    input.event = event;
    layer_.queue_input(input);
  }
  void answer_dialog(std::string path) override { layer_.answer_file_dialog(std::move(path)); }
  std::vector<std::string> dialog_titles() override { return layer_.dialog_titles(); }
  // The program's directory follows its path, as on Windows.
  void set_program_path(std::string path) override {
    // The directory has to be taken before the path is moved from below. "/a/b/prog" gives
    // "/a/b/"; without a slash, npos + 1 wraps to 0 and the directory is empty.
    layer_.set_start_directory(path.substr(0, path.find_last_of('/') + 1));
    layer_.set_program_path(std::move(path));
  }

  std::string scratch_directory() override {
    // The folder is made on the first call and reused afterwards. The process id keeps test
    // programs running side by side apart, and the counter does the same for drivers within one
    // program.
    if (scratch_.empty()) {
      static std::atomic<int> counter{0};
      scratch_ = std::filesystem::temp_directory_path() /
                 ("tarn_shared_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
      std::filesystem::create_directories(scratch_);
    }
    return scratch_.string() + "/";
  }

 private:
  // Puts the values into the event and leaves it in the queue, so the caller still has to
  // dispatch. The type of the input stays at its default, as in the other methods that pass on an
  // event.
  void post(WindowHandle window, int kind, int menu_id, int code) {
    platform::headless::ScriptedInput input;
    input.window = window;
    input.event.kind = kind;
    input.event.menu_id = menu_id;
    input.event.notify_code = code;
    layer_.queue_input(input);
  }

  std::vector<MenuItemSeen> items_of(platform::MenuHandle handle) const {
    std::vector<MenuItemSeen> items;
    const HeadlessMenu* menu = layer_.menu(handle);
    // This ends the recursion: an item without a submenu passes a handle that finds no menu and
    // gets an empty list.
    if (!menu) return items;
    for (const auto& item : menu->items) {
      // An item that opens a submenu is reported with id 0, whatever id the layer holds for it.
      items.push_back({item.text, item.submenu ? 0 : item.id, items_of(item.submenu)});
    }
    return items;
  }

  // Must be declared before `interfaces_`, which is initialised from it.
  HeadlessLayer layer_;
  platform::WindowLayer interfaces_ = layer_.interfaces();
  std::filesystem::path scratch_;
};

}  // namespace

std::unique_ptr<LayerDriver> make_driver() { return std::make_unique<HeadlessDriver>(); }

}  // namespace tarn::test
