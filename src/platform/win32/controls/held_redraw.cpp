#include "platform/win32/controls/held_redraw.h"

namespace tarn::platform::win32::held_redraw {

namespace {

// One list at a time: the layer's windows live on one thread.
HWND held = nullptr;

}  // namespace

void hold(HWND control) {
  if (held == control) return;
  release();
  if (!(GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE)) return;
  SendMessageA(control, WM_SETREDRAW, FALSE, 0);
  held = control;
}

void release() {
  if (!held) return;
  HWND control = held;
  held = nullptr;
  if (!IsWindow(control)) return;
  SendMessageA(control, WM_SETREDRAW, TRUE, 0);
  RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

bool holds(HWND control) { return held != nullptr && held == control; }

}  // namespace tarn::platform::win32::held_redraw
