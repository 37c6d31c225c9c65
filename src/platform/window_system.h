// Windows as a whole: opening and closing them, their geometry and caption,
// the keyboard focus, window timers and the message wait.
#pragma once

#include <cstdint>
#include <string>

#include "platform/layer_types.h"
#include "platform/win32_values.h"

namespace tarn::platform {

// Flag bits of open_window beyond the Win32 style bits.
namespace window_flag {
constexpr std::uint32_t no_caption = 0x40;
constexpr std::uint32_t topmost = 0x400;
constexpr std::uint32_t hidden = 0x800;
}  // namespace window_flag

struct WindowSpec {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::uint32_t flags = 0;
  WindowHandle parent = no_window;
  std::string caption;
};

// The Win32 style a window opened with these flags has: a popup that clips
// its children, visible unless hidden, with caption and system menu unless
// no_caption; the layer's own bits are not styles and are left out.
constexpr std::uint32_t style_of_flags(std::uint32_t flags) {
  const std::uint32_t own = window_flag::no_caption | window_flag::topmost | window_flag::hidden;
  std::uint32_t style = (flags & ~own) | window_style::popup | window_style::clip_children;
  if (!(flags & window_flag::hidden)) style |= window_style::visible;
  if (!(flags & window_flag::no_caption)) style |= window_style::caption | window_style::system_menu;
  return style;
}

// The window system's range for a window's place and size: its messages
// carry both in 16 bits. A script's numbers beyond it are brought to its
// ends before any arithmetic, which is done in a wider type besides.
constexpr std::int64_t min_window_position = -32768;
constexpr std::int64_t max_window_extent = 32767;

constexpr int clamped(std::int64_t v, std::int64_t low, std::int64_t high) {
  return static_cast<int>(v < low ? low : (v > high ? high : v));
}

// The outer rectangle a window can have for the one asked for.
constexpr Rect window_geometry(const Rect& asked) {
  return {clamped(asked.x, min_window_position, max_window_extent),
          clamped(asked.y, min_window_position, max_window_extent), clamped(asked.width, 0, max_window_extent),
          clamped(asked.height, 0, max_window_extent)};
}

// A window of the given outer size centred in the work area, kept inside it
// at the top and left so that its caption stays reachable.
constexpr Rect centred_in(const Rect& work, int width, int height) {
  const Rect size = window_geometry({0, 0, width, height});
  const std::int64_t x = std::int64_t{work.x} + (std::int64_t{work.width} - size.width) / 2;
  const std::int64_t y = std::int64_t{work.y} + (std::int64_t{work.height} - size.height) / 2;
  return {clamped(x, work.x, max_window_extent), clamped(y, work.y, max_window_extent), size.width, size.height};
}

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // The create event, then a size change, reach the handler before
  // open_window returns. no_window when the window cannot be made.
  virtual WindowHandle open_window(const WindowSpec& spec, Handler handler) = 0;
  // Destroys the window with its controls; its handle is never given again.
  virtual void close_window(WindowHandle window) = 0;
  virtual bool window_exists(WindowHandle window) = 0;

  // One pass of the message wait: block for a message, then dispatch all queued
  // ones. Returns false when no message can ever arrive again (the program is
  // then over whatever its flags say).
  virtual bool wait() = 0;
  // A pass of the message wait that does not block: dispatches what is queued.
  virtual void dispatch_pending() = 0;

  // Outer rectangles are in screen coordinates; the client rectangle starts
  // at the client area's own origin.
  virtual void set_caption(WindowHandle window, const std::string& caption) = 0;
  virtual std::string caption(WindowHandle window) = 0;
  // Restores a minimised or maximised window, then moves and sizes it (outer
  // size) and repaints it.
  virtual void set_window_size(WindowHandle window, const Rect& outer) = 0;
  virtual void centre_window(WindowHandle window) = 0;
  virtual Rect window_rect(WindowHandle window) = 0;
  virtual Rect client_rect(WindowHandle window) = 0;
  // The screen without the task bar, where windows are centred.
  virtual Rect work_area() = 0;

  // Keyboard focus to the window itself (control_id 0) or one of its controls.
  virtual void set_focus(WindowHandle window, int control_id) = 0;

  // Window timers: ticks arrive as timer events with the id as code until the
  // timer is stopped or the window closes.
  virtual void start_timer(WindowHandle window, int timer_id, int interval_ms) = 0;
  virtual void stop_timer(WindowHandle window, int timer_id) = 0;
};

}  // namespace tarn::platform
