// A window layer under test with what a test needs beside it: what the
// window system shows (captions, styles, pixels, focus, menus) and what a
// user does (closing a window, picking a menu item, answering a dialog).
// One implementation per backend; the shared tests run on either.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/window_layer.h"
#include "platform/window_state.h"

namespace tarn::test {

struct BoxSeen {
  std::string caption;
  std::string text;
  unsigned flags = 0;
};

struct MenuItemSeen {
  std::string text;
  int id = 0;                        // 0 for a drop-down menu
  std::vector<MenuItemSeen> items;   // of a drop-down menu
  bool operator==(const MenuItemSeen&) const = default;
};

class LayerDriver {
 public:
  virtual ~LayerDriver() = default;
  virtual platform::WindowLayer& layer() = 0;

  // Message boxes shown so far, each answered with OK.
  virtual std::vector<BoxSeen> boxes() = 0;
  // Runs while each box is shown (as the box's own message loop would run).
  virtual void while_box_shown(std::function<void(const BoxSeen&)> action) = 0;

  virtual std::string caption(platform::WindowHandle window) = 0;
  // The Win32 style the window has (without the clip-siblings bit Windows
  // gives every top-level window).
  virtual std::uint32_t style(platform::WindowHandle window) = 0;
  virtual bool topmost(platform::WindowHandle window) = 0;
  virtual bool visible(platform::WindowHandle window) = 0;
  // A pixel of the window's backing bitmap, and of what the window shows.
  virtual std::uint32_t pixel(platform::WindowHandle window, int x, int y) = 0;
  virtual std::uint32_t shown_pixel(platform::WindowHandle window, int x, int y) = 0;
  // The part of the backing bitmap from (x, y), width by height, row-major.
  virtual std::vector<std::uint32_t> bitmap(platform::WindowHandle window, int x, int y, int width, int height) = 0;
  // The window's current position for drawing and text.
  virtual std::pair<int, int> position(platform::WindowHandle window) = 0;
  virtual bool has_focus(platform::WindowHandle window, int control_id) = 0;
  virtual std::vector<MenuItemSeen> menu_bar(platform::WindowHandle window) = 0;
  // The window and its controls as the window system holds them.
  virtual platform::WindowState window_state(platform::WindowHandle window) = 0;
  // A pixel of what control id shows, in the control's own coordinates.
  virtual std::uint32_t control_pixel(platform::WindowHandle window, int id, int x, int y) = 0;

  // A user's input, delivered by the following passes of the wait.
  virtual void post_close(platform::WindowHandle window) = 0;
  // The user's input of an events file of tarn run, delivered by the
  // following passes of the wait; a bad line fails the test.
  virtual void queue_events(const std::string& text) = 0;
  // The user clicks the control, and the click is handled to its end.
  virtual void click(platform::WindowHandle window, int control_id) = 0;
  // Time passes until the window's running timers have ticked at least once,
  // and the ticks are dispatched (a bounded wait: no tick when none runs).
  virtual void let_time_pass(platform::WindowHandle window) = 0;
  virtual void post_menu_pick(platform::WindowHandle window, int id, int code) = 0;
  // The window message of an event kind (key down, timer, mouse, scroll, a
  // control's notification), posted as the window system would post it.
  virtual void post_event(platform::WindowHandle window, const platform::Event& event) = 0;
  // The next file dialog is answered with this path (empty: cancelled).
  virtual void answer_dialog(std::string path) = 0;
  virtual std::vector<std::string> dialog_titles() = 0;
  virtual void set_program_path(std::string path) = 0;

  // A fresh directory for the test's files, with its trailing separator.
  virtual std::string scratch_directory() = 0;
};

std::unique_ptr<LayerDriver> make_driver();

}  // namespace tarn::test
