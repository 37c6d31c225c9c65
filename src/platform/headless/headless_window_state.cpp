// The window's state as tarn run --window-state writes it: the window's own
// fields, then each control's as its class describes it.
#include "platform/headless/headless_window_state.h"

namespace tarn::platform::headless {

namespace {

FontState font_state(const FontSpec& f) {
  return {f.face, f.points, f.weight, (f.style & font_style::italic) != 0, (f.style & font_style::underline) != 0};
}

// A drop-down shared by several menus is written at each place it is, as the
// window system lists it, but only up to as many entries as all menus may
// hold: past that (a drop-down held twice by each of many levels has more
// paths than items), the rest is left out.
std::vector<MenuEntryState> menu_state(const HeadlessMenus& menus, MenuHandle handle, std::size_t& room) {
  std::vector<MenuEntryState> entries;
  const HeadlessMenu* m = menus.menu(handle);
  if (!m) return entries;
  for (const HeadlessMenu::Item& item : m->items) {
    if (room == 0) break;
    --room;
    const bool drop = item.submenu != no_menu;
    entries.push_back({drop, drop ? 0 : item.id, item.text,
                       drop ? menu_state(menus, item.submenu, room) : std::vector<MenuEntryState>{}});
  }
  return entries;
}

}  // namespace

WindowState read_window_state(HeadlessShared& shared, const HeadlessMenus& menus, WindowHandle handle) {
  WindowState s;
  HeadlessWindow* w = shared.find(handle);
  if (!w) return s;
  s.caption = w->spec.caption;
  s.style = w->style();
  s.client_width = w->client_width();
  s.client_height = w->client_height();
  s.colour = w->canvas.window_colour();
  s.text_colour = w->canvas.text_colour();
  s.text_background = w->canvas.text_background();
  const FontSpec font = w->canvas.font();
  if (!font.face.empty()) s.font = font_state(font);
  s.focus = shared.focus_window == handle ? shared.focus_control : -1;
  if (auto t = w->timers.find(1); t != w->timers.end()) s.timer = {true, t->second};
  std::size_t room = MenuModel::max_menu_items;
  s.menu = menu_state(menus, w->menu, room);
  // Before the system keeps the bars' values they are the ones it starts with.
  s.horizontal = w->horizontal_bar.values();
  s.vertical = w->vertical_bar.values();
  for (const auto& c : w->controls) {
    ControlState cs;
    c->describe(cs);
    s.controls.push_back(std::move(cs));
  }
  return s;
}

}  // namespace tarn::platform::headless
