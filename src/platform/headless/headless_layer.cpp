#include "platform/headless/headless_layer.h"

namespace tarn::platform::headless {

HeadlessLayer::HeadlessLayer() = default;

HeadlessLayer::~HeadlessLayer() { close_all_files(); }

HeadlessWindow* HeadlessLayer::find(WindowHandle window) {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

const HeadlessWindow* HeadlessLayer::window(WindowHandle handle) const {
  auto it = windows_.find(handle);
  return it == windows_.end() ? nullptr : &it->second;
}

Canvas* HeadlessLayer::canvas(WindowHandle window) {
  HeadlessWindow* w = find(window);
  return w ? &w->canvas : nullptr;
}

}  // namespace tarn::platform::headless
