/*
 * Finds window and control records by layer handle and reads text and rectangles from native
 * windows. live_window and live_record only read the records, while the other lookups call
 * held_redraw::release first and then go through them. A handle or id without a record gives null.
 */
#include "platform/win32/win32_shared.h"

#include <algorithm>

#include "platform/win32/controls/held_redraw.h"

namespace tarn::platform::win32 {

WindowRecord* Win32Shared::find(WindowHandle window) const {
  held_redraw::release();
  return live_window(window);
}

WindowRecord* Win32Shared::live_window(WindowHandle window) const {
  auto it = windows.find(window);
  return it == windows.end() ? nullptr : it->second.get();
}

// Every child of a layer window is a control the layer made and keeps a
// record of, so the record answers without the system's search of the
// window's children.
HWND Win32Shared::control(WindowHandle window, int id) const {
  const WindowRecord* w = find(window);
  if (!w || !w->hwnd) return nullptr;
  if (id == 0) return w->hwnd;
  const Win32Control* c = w->controls.find(id);
  // The record alone does not prove the control is still there, so IsWindow is asked before its
  // HWND goes out.
  return c && IsWindow(c->hwnd()) ? c->hwnd() : nullptr;
}

Win32Control* Win32Shared::control_record(WindowHandle window, int id) const {
  held_redraw::release();
  return live_record(window, id);
}

Win32Control* Win32Shared::live_record(WindowHandle window, int id) const {
  const WindowRecord* w = live_window(window);
  if (!w) return nullptr;
  Win32Control* c = w->controls.find(id);
  return c && IsWindow(c->hwnd()) ? c : nullptr;
}

HWND Win32Shared::native_window(WindowHandle window) const {
  const WindowRecord* w = find(window);
  return w ? w->hwnd : nullptr;
}

// Edges become origin and size: 10, 20, 110, 70 gives x 10, y 20, width 100, height 50.
Rect rect_of(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

std::string window_text(HWND hwnd) {
  const int n = GetWindowTextLengthA(hwnd);
  if (n <= 0) return {};
  // One byte more than the length, for the terminator GetWindowTextA writes; the resize below
  // drops it.
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  const int got = GetWindowTextA(hwnd, text.data(), n + 1);
  text.resize(static_cast<std::size_t>(std::max(got, 0)));
  return text;
}

}  // namespace tarn::platform::win32
