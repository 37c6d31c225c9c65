#include "platform/headless/menu_model.h"

#include <algorithm>

namespace tarn::platform::headless {

MenuHandle MenuModel::create(bool bar) {
  const MenuHandle handle = next_++;
  menus_[handle].bar = bar;
  return handle;
}

const HeadlessMenu* MenuModel::find(MenuHandle menu) const {
  auto it = menus_.find(menu);
  return it == menus_.end() ? nullptr : &it->second;
}

void MenuModel::append_item(MenuHandle menu, int id, const std::string& text) {
  auto it = menus_.find(menu);
  if (it != menus_.end()) it->second.items.push_back({id, text, no_menu});
}

void MenuModel::insert_popup(MenuHandle menu, int position, MenuHandle popup, const std::string& text) {
  auto it = menus_.find(menu);
  if (it == menus_.end() || !menus_.count(popup) || contains(popup, menu)) return;
  std::vector<HeadlessMenu::Item>& items = it->second.items;
  const std::size_t at = position < 0 ? items.size() : std::min(static_cast<std::size_t>(position), items.size());
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), {0, text, popup});
}

// Depth-first; the guard in insert_popup keeps the menus a forest, so the
// walk ends.
bool MenuModel::contains(MenuHandle menu, MenuHandle inner) const {
  if (menu == inner) return true;
  const HeadlessMenu* m = find(menu);
  if (!m) return false;
  return std::any_of(m->items.begin(), m->items.end(),
                     [&](const HeadlessMenu::Item& i) { return i.submenu != no_menu && contains(i.submenu, inner); });
}

void MenuModel::destroy(MenuHandle menu, MenuHandle keep) {
  auto it = menus_.find(menu);
  if (it == menus_.end() || menu == keep) return;
  std::vector<HeadlessMenu::Item> items = std::move(it->second.items);
  menus_.erase(it);
  for (const HeadlessMenu::Item& i : items) {
    if (i.submenu != no_menu) destroy(i.submenu, keep);
  }
}

bool MenuModel::holds_item(MenuHandle menu, int id) const {
  const HeadlessMenu* m = find(menu);
  if (!m) return false;
  return std::any_of(m->items.begin(), m->items.end(), [&](const HeadlessMenu::Item& i) {
    // A pick carries the low 16 bits of the item's id.
    return i.submenu != no_menu ? holds_item(i.submenu, id) : (i.id & 0xFFFF) == (id & 0xFFFF);
  });
}

}  // namespace tarn::platform::headless
