// Menus of the Win32 layer: user32 menus behind the layer's handles.
#include "platform/win32/win32_menus.h"

namespace tarn::platform::win32 {

Win32Menus::~Win32Menus() {
  for (const auto& [handle, menu] : menus_) {
    if (IsMenu(menu)) DestroyMenu(menu);
  }
}

MenuHandle Win32Menus::add(HMENU menu) {
  if (!menu) return no_menu;
  menus_[next_menu_] = menu;
  return next_menu_++;
}

MenuHandle Win32Menus::create_menu() { return add(CreateMenu()); }

MenuHandle Win32Menus::create_popup_menu() { return add(CreatePopupMenu()); }

HMENU Win32Menus::native_menu(MenuHandle menu) const {
  auto it = menus_.find(menu);
  return it == menus_.end() ? nullptr : it->second;
}

void Win32Menus::append_menu_item(MenuHandle menu, int id, const std::string& text) {
  if (HMENU m = native_menu(menu)) AppendMenuA(m, MF_STRING, static_cast<UINT_PTR>(id), text.c_str());
}

void Win32Menus::append_submenu(MenuHandle menu, MenuHandle popup, const std::string& text) {
  insert_submenu(menu, -1, popup, text);
}

void Win32Menus::insert_submenu(MenuHandle menu, int position, MenuHandle popup, const std::string& text) {
  HMENU m = native_menu(menu);
  HMENU p = native_menu(popup);
  if (!m || !p || menu_holds(p, m)) return;
  // As an unsigned position, -1 lies past the end: the popup is appended.
  InsertMenuA(m, static_cast<UINT>(position), MF_BYPOSITION | MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(p),
              text.c_str());
}

// Whether inner is menu or a drop-down inserted into it at any depth.
bool Win32Menus::menu_holds(HMENU menu, HMENU inner) {
  if (menu == inner) return true;
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    HMENU sub = GetSubMenu(menu, i);
    if (sub && menu_holds(sub, inner)) return true;
  }
  return false;
}

// Takes keep out of menu's tree, so that destroying the tree spares it.
void Win32Menus::detach_menu(HMENU menu, HMENU keep) {
  for (int i = GetMenuItemCount(menu) - 1; i >= 0; --i) {
    HMENU sub = GetSubMenu(menu, i);
    if (sub == keep) {
      RemoveMenu(menu, static_cast<UINT>(i), MF_BYPOSITION);
    } else if (sub) {
      detach_menu(sub, keep);
    }
  }
}

void Win32Menus::forget_menu_tree(HMENU menu) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    if (HMENU sub = GetSubMenu(menu, i)) forget_menu_tree(sub);
  }
  std::erase_if(menus_, [menu](const auto& entry) { return entry.second == menu; });
}

// GetMenu for the old bar, SetMenu with the new one, DestroyMenu of the old
// one (sparing the new bar should it lie inside it), DrawMenuBar.
void Win32Menus::set_menu(WindowHandle window, MenuHandle menu) {
  const WindowRecord* w = shared_.find(window);
  if (!w || (menu != no_menu && !native_menu(menu))) return;
  HMENU old = GetMenu(w->hwnd);
  HMENU bar = native_menu(menu);
  SetMenu(w->hwnd, bar);
  if (old && old != bar) {
    if (bar) detach_menu(old, bar);
    forget_menu_tree(old);
    DestroyMenu(old);
  }
  DrawMenuBar(w->hwnd);
}

}  // namespace tarn::platform::win32
