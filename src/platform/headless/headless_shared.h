// What the headless layer's interface objects share: the open windows (each
// with its handler, canvas, controls, menu bar, timers and own bars) and
// where the keyboard focus is. Everything else an interface keeps to itself.
#pragma once

#include <cstdint>
#include <map>

#include "platform/control_registry.h"
#include "platform/headless/bitmap.h"
#include "platform/headless/controls/control.h"
#include "platform/headless/headless_canvas.h"
#include "platform/headless/window_bar.h"
#include "platform/window_layer.h"

namespace tarn::platform::headless {

// Frame metrics of the classic Windows look, used to derive the client area.
constexpr int caption_height = 19;
constexpr int frame_width = 3;         // fixed frame of a captioned window
constexpr int sizing_frame_width = 4;  // frame of a window with a sizing border
constexpr int border_width = 1;
constexpr int menu_bar_height = 19;

struct HeadlessWindow {
  WindowSpec spec;  // spec.x .. spec.height is the outer rectangle now
  Handler handler;
  HeadlessCanvas canvas;
  bool close_requested = false;
  ControlRegistry<Control> controls;  // in creation order
  MenuHandle menu = no_menu;
  std::map<int, int> timers;  // id -> interval
  // The window's own bars, which open_window ties to the window, and
  // whether the system keeps their values yet.
  WindowBar horizontal_bar;
  WindowBar vertical_bar;
  bool bars_kept = false;

  std::uint32_t style() const { return style_of_flags(spec.flags); }
  int frame() const;
  int client_width() const;
  int client_height() const;
  Control* control(int id) const { return controls.find(id); }
  // The client area: the bitmap with the controls painted over it.
  // With the control that has the keyboard focus (0: none of them).
  Bitmap picture(int focused_control) const;
};

class HeadlessShared {
 public:
  HeadlessWindow* find(WindowHandle window);
  const HeadlessWindow* find(WindowHandle window) const;
  // The control of an open window; null for either missing.
  Control* control(WindowHandle window, int id);
  // The top-level window that scripted input goes to: the newest visible
  // one; no_window when none is open.
  WindowHandle target() const;

  // The event to the window's handler, which may close the window.
  void deliver(WindowHandle window, const Event& event);
  // A size change event with the client area's size now.
  void deliver_size(WindowHandle window);
  // A size change event only when the client area's size is no longer
  // width x height: Windows sends WM_SIZE after a move, a resize or a new
  // frame only when the client area changed.
  void deliver_size_if_changed(WindowHandle window, int width, int height);
  // Moves and sizes the window (outer rectangle, brought into the window
  // system's range), then tells it its size: always for the user's resize
  // (changed_only false), only when it changed for the program's.
  void resize(WindowHandle window, const Rect& outer, bool changed_only = false);
  // Keyboard focus to the window (control_id 0) or one of its controls;
  // nothing for a window or control that is not there.
  void set_focus(WindowHandle window, int control_id);

  std::map<WindowHandle, HeadlessWindow> windows;
  WindowHandle next_handle = 1;
  // Where the keyboard focus is: window and control id (0 the window itself).
  WindowHandle focus_window = no_window;
  int focus_control = 0;
};

}  // namespace tarn::platform::headless
