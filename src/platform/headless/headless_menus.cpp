// Menus of the headless layer: the menu model behind the layer's handles.
#include "platform/headless/headless_menus.h"

namespace tarn::platform::headless {

MenuHandle HeadlessMenus::create_menu() { return model_.create(true); }

MenuHandle HeadlessMenus::create_popup_menu() { return model_.create(false); }

void HeadlessMenus::append_menu_item(MenuHandle menu, int id, const std::string& text) {
  model_.append_item(menu, id, text);
}

void HeadlessMenus::append_submenu(MenuHandle menu, MenuHandle popup, const std::string& text) {
  model_.insert_popup(menu, -1, popup, text);
}

void HeadlessMenus::insert_submenu(MenuHandle menu, int position, MenuHandle popup, const std::string& text) {
  model_.insert_popup(menu, position, popup, text);
}

// A menu bar takes room from the client area, which the window then learns
// when it changed.
void HeadlessMenus::set_menu(WindowHandle window, MenuHandle menu) {
  HeadlessWindow* w = shared_.find(window);
  if (!w || (menu != no_menu && !model_.find(menu))) return;
  const int width = w->client_width();
  const int height = w->client_height();
  const MenuHandle old = w->menu;
  w->menu = menu;
  if (old != menu) model_.destroy(old, menu);
  shared_.deliver_size_if_changed(window, width, height);
}

bool HeadlessMenus::menu_bar_holds(WindowHandle window, int id) const {
  const HeadlessWindow* w = shared_.find(window);
  return w && model_.holds_item(w->menu, id);
}

void HeadlessMenus::window_closing(WindowHandle window) {
  if (const HeadlessWindow* w = shared_.find(window)) model_.destroy(w->menu);
}

}  // namespace tarn::platform::headless
