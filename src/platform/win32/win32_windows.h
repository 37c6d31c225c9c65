// Windows of the Win32 layer: the window class, the window procedure that
// turns messages into the handler's events, opening and closing windows,
// their geometry, focus and timers, and the message wait.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "platform/window_system.h"
#include "platform/win32/win32_shared.h"

namespace tarn::platform::win32 {

class Win32Controls;
class Win32Menus;
class Win32SourceEditor;

class Win32Windows final : public WindowSystem {
 public:
  // The other interfaces that answer a window's messages with it: the
  // source editor hears of its changes, the controls answer their colour
  // and drawing requests, the menus forget a bar that goes with its window.
  Win32Windows(Win32Shared& shared, Win32SourceEditor& source, Win32Controls& controls, Win32Menus& menus);
  ~Win32Windows() override;
  Win32Windows(const Win32Windows&) = delete;
  Win32Windows& operator=(const Win32Windows&) = delete;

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
  Rect work_area() override;
  void set_focus(WindowHandle window, int control_id) override;
  void start_timer(WindowHandle window, int timer_id, int interval_ms) override;
  void stop_timer(WindowHandle window, int timer_id) override;

  // The newest visible top-level window, the one a user would close.
  WindowHandle newest_visible_window() const;

 private:
  static LRESULT CALLBACK window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT on_message(WindowRecord& w, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  void release(WindowHandle handle);

  Win32Shared& shared_;
  Win32SourceEditor& source_;
  Win32Controls& controls_;
  Win32Menus& menus_;
  WindowHandle next_window_ = 1;
  bool quit_seen_ = false;
};

}  // namespace tarn::platform::win32
