// Windows of the headless layer: geometry in the classic look, the focus,
// timers that tick when the scripted input says so, and the message wait,
// which delivers the user's scripted input one at a time. A top-level
// window's picture and state are kept as it closes, for tarn run.
#pragma once

#include <optional>
#include <string>

#include "platform/headless/bitmap.h"
#include "platform/headless/headless_input.h"
#include "platform/headless/headless_menus.h"
#include "platform/headless/headless_shared.h"
#include "platform/headless/headless_source_editor.h"
#include "platform/window_state.h"
#include "platform/window_system.h"

namespace tarn::platform::headless {

class HeadlessWindows final : public WindowSystem {
 public:
  HeadlessWindows(HeadlessShared& shared, HeadlessInput& input, HeadlessMenus& menus, HeadlessSourceEditor& source)
      : shared_(shared), input_(input), menus_(menus), source_(source) {}

  WindowHandle open_window(const WindowSpec& spec, Handler handler) override;
  void close_window(WindowHandle window) override;
  bool window_exists(WindowHandle window) override;
  bool wait() override;
  void dispatch_pending() override;
  void set_caption(WindowHandle window, const std::string& caption) override;
  std::string caption(WindowHandle window) override;
  void set_window_size(WindowHandle window, const Rect& outer) override;
  void centre_window(WindowHandle window) override;
  Rect window_rect(WindowHandle window) override;
  Rect client_rect(WindowHandle window) override;
  Rect work_area() override { return {0, 0, screen_width, screen_height}; }
  void set_focus(WindowHandle window, int control_id) override;
  void start_timer(WindowHandle window, int timer_id, int interval_ms) override;
  void stop_timer(WindowHandle window, int timer_id) override;

  // The client area of the target window, controls painted over its bitmap,
  // as it was when it was last closed or is now; empty when no window was
  // ever opened.
  Bitmap last_picture() const;
  // The window's state (headless_window_state.h), and the state of the
  // target window as last_picture gives its picture.
  WindowState window_state(WindowHandle window);
  std::optional<WindowState> last_window_state();

 private:
  HeadlessShared& shared_;
  HeadlessInput& input_;
  HeadlessMenus& menus_;
  HeadlessSourceEditor& source_;
  Bitmap closed_picture_;
  std::optional<WindowState> closed_state_;
};

}  // namespace tarn::platform::headless
