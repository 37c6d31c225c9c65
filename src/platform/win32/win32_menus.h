// Menus of the Win32 layer: user32 menus behind the layer's handles.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <map>
#include <string>

#include "platform/menus.h"
#include "platform/win32/win32_shared.h"

namespace tarn::platform::win32 {

class Win32Menus final : public Menus {
 public:
  explicit Win32Menus(Win32Shared& shared) : shared_(shared) {}
  ~Win32Menus() override;
  Win32Menus(const Win32Menus&) = delete;
  Win32Menus& operator=(const Win32Menus&) = delete;

  MenuHandle create_menu() override;
  MenuHandle create_popup_menu() override;
  void append_menu_item(MenuHandle menu, int id, const std::string& text) override;
  void append_submenu(MenuHandle menu, MenuHandle popup, const std::string& text) override;
  void insert_submenu(MenuHandle menu, int position, MenuHandle popup, const std::string& text) override;
  void set_menu(WindowHandle window, MenuHandle menu) override;

  HMENU native_menu(MenuHandle menu) const;
  // The system destroys a menu with its drop-downs and may hand the same
  // values out again: the layer forgets the handles of the whole tree.
  void forget_menu_tree(HMENU menu);

 private:
  MenuHandle add(HMENU menu);
  static bool menu_holds(HMENU menu, HMENU inner);
  static void detach_menu(HMENU menu, HMENU keep);

  Win32Shared& shared_;
  std::map<MenuHandle, HMENU> menus_;
  MenuHandle next_menu_ = 1;
};

}  // namespace tarn::platform::win32
