// The menus of the headless window system: menu bars and drop-down menus with
// Win32's lifetime rules. Destroying a menu destroys the drop-downs inserted
// into it; a destroyed menu's handle is never reused and refers to nothing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/window_layer.h"

namespace tarn::platform::headless {

struct HeadlessMenu {
  struct Item {
    int id = 0;  // 0 for a drop-down
    std::string text;
    MenuHandle submenu = no_menu;
  };
  bool bar = false;
  std::vector<Item> items;
};

class MenuModel {
 public:
  // All menus together hold at most this many items; an item past it is not
  // added, as when the window system refuses one, so a script that adds in
  // a loop keeps its memory bounded.
  static constexpr std::size_t max_menu_items = 65536;

  MenuHandle create(bool bar);
  const HeadlessMenu* find(MenuHandle menu) const;
  void append_item(MenuHandle menu, int id, const std::string& text);
  // At the 0-based position; a position past the end, or below 0, appends.
  // A drop-down is never inserted into itself or into a menu it holds.
  void insert_popup(MenuHandle menu, int position, MenuHandle popup, const std::string& text);
  // The menu and, at any depth, the drop-downs inserted into it, except keep
  // (which is taken out of it first).
  void destroy(MenuHandle menu, MenuHandle keep = no_menu);
  // Whether the menu or a drop-down in it, at any depth, has a command item
  // with this id.
  bool holds_item(MenuHandle menu, int id) const;

 private:
  bool contains(MenuHandle menu, MenuHandle inner) const;

  std::map<MenuHandle, HeadlessMenu> menus_;
  MenuHandle next_ = 1;
  std::size_t items_ = 0;  // in all menus that exist
};

}  // namespace tarn::platform::headless
