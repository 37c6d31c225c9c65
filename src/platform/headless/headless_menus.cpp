// Menus of the headless layer: the menu model behind the layer's handles.
#include "platform/headless/headless_layer.h"

namespace tarn::platform::headless {

MenuHandle HeadlessLayer::create_menu() { return menus_.create(true); }

MenuHandle HeadlessLayer::create_popup_menu() { return menus_.create(false); }

void HeadlessLayer::append_menu_item(MenuHandle menu, int id, const std::string& text) {
  menus_.append_item(menu, id, text);
}

void HeadlessLayer::append_submenu(MenuHandle menu, MenuHandle popup, const std::string& text) {
  menus_.insert_popup(menu, -1, popup, text);
}

void HeadlessLayer::insert_submenu(MenuHandle menu, int position, MenuHandle popup, const std::string& text) {
  menus_.insert_popup(menu, position, popup, text);
}

// A menu bar takes room from the client area, which the window then learns.
void HeadlessLayer::set_menu(WindowHandle window, MenuHandle menu) {
  HeadlessWindow* w = find(window);
  if (!w || (menu != no_menu && !menus_.find(menu))) return;
  const MenuHandle old = w->menu;
  w->menu = menu;
  if (old != menu) menus_.destroy(old, menu);
  deliver_size(window);
}

bool HeadlessLayer::menu_bar_holds(WindowHandle window, int id) const {
  auto it = windows_.find(window);
  return it != windows_.end() && menus_.holds_item(it->second.menu, id);
}

}  // namespace tarn::platform::headless
