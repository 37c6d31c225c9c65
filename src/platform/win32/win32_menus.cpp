// Menus of the Win32 layer: user32 menus behind the layer's handles.
#include "platform/win32/win32_layer.h"

namespace tarn::platform::win32 {

MenuHandle Win32Layer::create_menu() {
  HMENU menu = CreateMenu();
  if (!menu) return no_menu;
  menus_[next_menu_] = menu;
  return next_menu_++;
}

MenuHandle Win32Layer::create_popup_menu() {
  HMENU menu = CreatePopupMenu();
  if (!menu) return no_menu;
  menus_[next_menu_] = menu;
  return next_menu_++;
}

HMENU Win32Layer::native_menu(MenuHandle menu) const {
  auto it = menus_.find(menu);
  return it == menus_.end() ? nullptr : it->second;
}

void Win32Layer::append_menu_item(MenuHandle menu, int id, const std::string& text) {
  if (HMENU m = native_menu(menu)) AppendMenuA(m, MF_STRING, static_cast<UINT_PTR>(id), text.c_str());
}

void Win32Layer::append_submenu(MenuHandle menu, MenuHandle popup, const std::string& text) {
  HMENU m = native_menu(menu);
  HMENU p = native_menu(popup);
  if (m && p) AppendMenuA(m, MF_POPUP, reinterpret_cast<UINT_PTR>(p), text.c_str());
}

void Win32Layer::set_menu(WindowHandle window, MenuHandle menu) {
  const Window* w = find(window);
  if (!w || (menu != no_menu && !native_menu(menu))) return;
  SetMenu(w->hwnd, native_menu(menu));
  DrawMenuBar(w->hwnd);
}

}  // namespace tarn::platform::win32
