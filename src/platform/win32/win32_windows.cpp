// Windows of the Win32 layer: opening and closing them, their geometry,
// focus and timers, and the message wait.
#include <algorithm>

#include "platform/win32/win32_layer.h"

namespace tarn::platform::win32 {

namespace {

void pump_one(MSG& msg) {
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
}

}  // namespace

WindowHandle Win32Layer::open_window(const WindowSpec& spec, Handler handler) {
  const WindowHandle handle = next_window_++;
  auto record = std::make_unique<Window>();
  record->layer = this;
  record->handle = handle;
  record->handler = std::move(handler);
  record->canvas = std::make_unique<Win32Canvas>();
  Window* w = record.get();
  windows_[handle] = std::move(record);
  const DWORD ex_style = (spec.flags & window_flag::topmost) ? WS_EX_TOPMOST : 0;
  const Window* parent = find(spec.parent);
  const Rect r = window_geometry({spec.x, spec.y, spec.width, spec.height});
  HWND hwnd = CreateWindowExA(ex_style, layer_window_class, spec.caption.c_str(), style_of_flags(spec.flags), r.x, r.y,
                              r.width, r.height, parent ? parent->hwnd : nullptr, nullptr, GetModuleHandleA(nullptr), w);
  if (!hwnd) {
    release(handle);
    return no_window;
  }
  return handle;
}

void Win32Layer::close_window(WindowHandle window) {
  Window* w = find(window);
  if (!w) return;
  if (w->hwnd && IsWindow(w->hwnd)) {
    // The window takes its menu bar with it.
    if (HMENU bar = GetMenu(w->hwnd)) forget_menu_tree(bar);
    DestroyWindow(w->hwnd);  // WM_NCDESTROY releases the record
  }
  release(window);
}

bool Win32Layer::window_exists(WindowHandle window) {
  const Window* w = find(window);
  return w && w->hwnd && IsWindow(w->hwnd);
}

// One pass: block for a message, then dispatch everything queued. False once
// the queue was told to quit.
bool Win32Layer::wait() {
  MSG msg;
  if (quit_seen_) return false;
  if (hooks_.idle && !PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) hooks_.idle();
  const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
  if (got == 0 || got == -1) {
    quit_seen_ = true;
    return false;
  }
  pump_one(msg);
  dispatch_pending();
  return !quit_seen_;
}

void Win32Layer::dispatch_pending() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      quit_seen_ = true;
      return;
    }
    pump_one(msg);
  }
}

void Win32Layer::set_caption(WindowHandle window, const std::string& caption) {
  if (const Window* w = find(window)) SetWindowTextA(w->hwnd, caption.c_str());
}

std::string Win32Layer::caption(WindowHandle window) {
  const Window* w = find(window);
  return w && w->hwnd ? window_text(w->hwnd) : std::string();
}

void Win32Layer::set_window_size(WindowHandle window, const Rect& outer) {
  const Window* w = find(window);
  if (!w) return;
  if (IsIconic(w->hwnd) || IsZoomed(w->hwnd)) ShowWindow(w->hwnd, SW_RESTORE);
  const Rect r = window_geometry(outer);
  MoveWindow(w->hwnd, r.x, r.y, r.width, r.height, TRUE);
}

void Win32Layer::centre_window(WindowHandle window) {
  const Window* w = find(window);
  if (!w) return;
  RECT r;
  GetWindowRect(w->hwnd, &r);
  const Rect c = centred_in(work_area(), r.right - r.left, r.bottom - r.top);
  SetWindowPos(w->hwnd, nullptr, c.x, c.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Rect Win32Layer::window_rect(WindowHandle window) {
  const Window* w = find(window);
  RECT r{};
  if (!w || !GetWindowRect(w->hwnd, &r)) return {};
  return rect_of(r);
}

Rect Win32Layer::client_rect(WindowHandle window) {
  const Window* w = find(window);
  RECT r{};
  if (!w || !GetClientRect(w->hwnd, &r)) return {};
  return rect_of(r);
}

Rect Win32Layer::work_area() {
  RECT r{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0);
  return rect_of(r);
}

void Win32Layer::set_focus(WindowHandle window, int control_id) {
  if (HWND target = control(window, control_id)) SetFocus(target);
}

void Win32Layer::start_timer(WindowHandle window, int timer_id, int interval_ms) {
  if (const Window* w = find(window)) {
    SetTimer(w->hwnd, static_cast<UINT_PTR>(timer_id), static_cast<UINT>(std::max(interval_ms, 0)), nullptr);
  }
}

void Win32Layer::stop_timer(WindowHandle window, int timer_id) {
  if (const Window* w = find(window)) KillTimer(w->hwnd, static_cast<UINT_PTR>(timer_id));
}

}  // namespace tarn::platform::win32
