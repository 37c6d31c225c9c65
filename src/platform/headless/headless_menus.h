// The menus of the headless layer: the menu model (menu_model.h) behind the
// layer's handles, and the bar each window shows.
#pragma once

#include <string>

#include "platform/headless/headless_shared.h"
#include "platform/headless/menu_model.h"
#include "platform/menus.h"

namespace tarn::platform::headless {

class HeadlessMenus final : public Menus {
 public:
  explicit HeadlessMenus(HeadlessShared& shared) : shared_(shared) {}

  MenuHandle create_menu() override;
  MenuHandle create_popup_menu() override;
  void append_menu_item(MenuHandle menu, int id, const std::string& text) override;
  void append_submenu(MenuHandle menu, MenuHandle popup, const std::string& text) override;
  void insert_submenu(MenuHandle menu, int position, MenuHandle popup, const std::string& text) override;
  void set_menu(WindowHandle window, MenuHandle menu) override;

  const HeadlessMenu* menu(MenuHandle handle) const { return model_.find(handle); }
  // Whether the window's menu bar holds a command item with this id, at any depth.
  bool menu_bar_holds(WindowHandle window, int id) const;
  // The window is closing and takes its menu bar with it.
  void window_closing(WindowHandle window);

 private:
  HeadlessShared& shared_;
  MenuModel model_;
};

}  // namespace tarn::platform::headless
