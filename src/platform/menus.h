// Menus: menu bars, drop-down menus and their items, and the bar of a window.
#pragma once

#include <string>

#include "platform/layer_types.h"

namespace tarn::platform {

class Menus {
 public:
  virtual ~Menus() = default;

  virtual MenuHandle create_menu() = 0;        // a menu bar
  virtual MenuHandle create_popup_menu() = 0;  // a drop-down menu
  // A command item; picking it sends a menu pick with the id.
  virtual void append_menu_item(MenuHandle menu, int id, const std::string& text) = 0;
  // The drop-down menu opens from an item of the menu.
  virtual void append_submenu(MenuHandle menu, MenuHandle popup, const std::string& text) = 0;
  // The same at the 0-based position among the menu's entries; a position
  // past the end, or below 0, appends. A menu is never put inside itself.
  virtual void insert_submenu(MenuHandle menu, int position, MenuHandle popup, const std::string& text) = 0;
  // The window shows the bar (no_menu: none); the client area shrinks or
  // grows by the bar's height and the window learns its new size. The bar it
  // replaces is destroyed with the drop-downs inserted into it (sparing the
  // new bar should it be one of them), and their handles refer to nothing
  // from then on; so is a window's bar when the window closes.
  virtual void set_menu(WindowHandle window, MenuHandle menu) = 0;
};

}  // namespace tarn::platform
