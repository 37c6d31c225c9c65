// Menus of the headless layer: bars and drop-down menus as item lists.
#include "platform/headless/headless_layer.h"

namespace tarn::platform::headless {

const HeadlessMenu* HeadlessLayer::menu(MenuHandle handle) const {
  auto it = menus_.find(handle);
  return it == menus_.end() ? nullptr : &it->second;
}

MenuHandle HeadlessLayer::create_menu() {
  const MenuHandle handle = next_menu_++;
  menus_[handle].bar = true;
  return handle;
}

MenuHandle HeadlessLayer::create_popup_menu() {
  const MenuHandle handle = next_menu_++;
  menus_[handle].bar = false;
  return handle;
}

void HeadlessLayer::append_menu_item(MenuHandle menu, int id, const std::string& text) {
  auto it = menus_.find(menu);
  if (it != menus_.end()) it->second.items.push_back({id, text, no_menu});
}

void HeadlessLayer::append_submenu(MenuHandle menu, MenuHandle popup, const std::string& text) {
  auto it = menus_.find(menu);
  if (it != menus_.end() && menus_.count(popup)) it->second.items.push_back({0, text, popup});
}

// A menu bar takes room from the client area, which the window then learns.
void HeadlessLayer::set_menu(WindowHandle window, MenuHandle menu) {
  HeadlessWindow* w = find(window);
  if (!w || (menu != no_menu && !menus_.count(menu))) return;
  w->menu = menu;
  deliver_size(window);
}

}  // namespace tarn::platform::headless
