#include "platform/win32/win32_canvases.h"

namespace tarn::platform::win32 {

// A window has its canvas from its first message on.
Canvas* Win32Canvases::canvas(WindowHandle window) {
  WindowRecord* w = shared_.find(window);
  return w && w->hwnd ? w->canvas.get() : nullptr;
}

}  // namespace tarn::platform::win32
