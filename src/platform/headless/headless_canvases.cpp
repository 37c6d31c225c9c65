/*
 * Finds the canvas held inside a window's record, null for an unknown window.
 */
#include "platform/headless/headless_canvases.h"

namespace tarn::platform::headless {

Canvas* HeadlessCanvases::canvas(WindowHandle window) {
  HeadlessWindow* w = shared_.find(window);
  return w ? &w->canvas : nullptr;
}

}  // namespace tarn::platform::headless
