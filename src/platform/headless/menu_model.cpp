/*
 * Keeps menus in a map by handle; a drop-down is an item naming another menu's handle, not owning
 * it. Several items may name one menu, and an item may name a menu already destroyed, so the walks
 * over submenus remember the handles seen and skip those find no longer knows. A running item
 * total over all the menus enforces the limit.
 */
#include "platform/headless/menu_model.h"

#include <algorithm>
#include <set>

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
  if (it == menus_.end() || items_ >= max_menu_items) return;
  it->second.items.push_back({id, text, no_menu});
  ++items_;
}

void MenuModel::insert_popup(MenuHandle menu, int position, MenuHandle popup, const std::string& text) {
  auto it = menus_.find(menu);
  // contains also answers true when popup and menu are the same, so this one test refuses
  // self-insertion as well as longer cycles.
  if (it == menus_.end() || items_ >= max_menu_items || !menus_.count(popup) || contains(popup, menu)) return;
  std::vector<HeadlessMenu::Item>& items = it->second.items;
  // With 3 items, position 1 lands before the second, while 7 and -1 both give 3, the end.
  const std::size_t at = position < 0 ? items.size() : std::min(static_cast<std::size_t>(position), items.size());
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), {0, text, popup});
  ++items_;
}

// Each menu once, however many menus share it: a drop-down held twice by
// each level would otherwise be walked once for every path to it.
bool MenuModel::contains(MenuHandle menu, MenuHandle inner) const {
  std::set<MenuHandle> seen{menu};
  std::vector<MenuHandle> to_visit{menu};
  while (!to_visit.empty()) {
    const MenuHandle at = to_visit.back();
    to_visit.pop_back();
    if (at == inner) return true;
    const HeadlessMenu* m = find(at);
    if (!m) continue;
    for (const HeadlessMenu::Item& i : m->items) {
      if (i.submenu != no_menu && seen.insert(i.submenu).second) to_visit.push_back(i.submenu);
    }
  }
  return false;
}

void MenuModel::destroy(MenuHandle menu, MenuHandle keep) {
  auto it = menus_.find(menu);
  if (it == menus_.end() || menu == keep) return;
  // Moving the items out and erasing the menu before recursing means a drop-down met again through
  // a second item is no longer found, so its items leave the total once.
  std::vector<HeadlessMenu::Item> items = std::move(it->second.items);
  items_ -= items.size();
  menus_.erase(it);
  for (const HeadlessMenu::Item& i : items) {
    if (i.submenu != no_menu) destroy(i.submenu, keep);
  }
}

bool MenuModel::holds_item(MenuHandle menu, int id) const {
  std::set<MenuHandle> seen{menu};
  std::vector<MenuHandle> to_visit{menu};
  while (!to_visit.empty()) {
    const HeadlessMenu* m = find(to_visit.back());
    to_visit.pop_back();
    if (!m) continue;
    for (const HeadlessMenu::Item& i : m->items) {
      // Drop-downs are descended into, never matched, so their id 0 cannot answer a search for id
      // 0.
      if (i.submenu != no_menu) {
        if (seen.insert(i.submenu).second) to_visit.push_back(i.submenu);
      } else if ((i.id & 0xFFFF) == (id & 0xFFFF)) {
        return true;  // a pick carries the low 16 bits of the item's id
      }
    }
  }
  return false;
}

}  // namespace tarn::platform::headless
