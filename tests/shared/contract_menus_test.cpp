// Menus: bars of drop-down menus in order, and the room a bar takes.
#include "contract_fixture.h"

namespace tarn::test {
namespace {

namespace kind = platform::event_kind;

using MenusContract = Contract;

TEST_F(MenusContract, BarsHoldDropDownsInOrder) {
  const platform::WindowHandle w = open_plain("menus");
  const platform::MenuHandle bar = layer.create_menu();
  const platform::MenuHandle file = layer.create_popup_menu();
  const platform::MenuHandle help = layer.create_popup_menu();
  ASSERT_NE(bar, platform::no_menu);
  ASSERT_NE(file, platform::no_menu);
  EXPECT_NE(bar, file);
  layer.append_menu_item(file, 11, "New");
  layer.append_menu_item(file, 1, "Quit");
  layer.append_menu_item(help, 9, "Help");
  layer.append_submenu(bar, file, "&File");
  layer.append_submenu(bar, help, "&Help");
  layer.append_menu_item(platform::no_menu, 5, "nowhere");
  layer.append_submenu(bar, platform::no_menu, "no drop-down");
  const platform::Rect before = layer.client_rect(w);
  events.clear();
  layer.set_menu(w, bar);
  const std::vector<MenuItemSeen> expected{{"&File", 0, {{"New", 11, {}}, {"Quit", 1, {}}}},
                                           {"&Help", 0, {{"Help", 9, {}}}}};
  EXPECT_EQ(driver->menu_bar(w), expected);
  EXPECT_EQ(layer.client_rect(w).height, before.height - 19) << "the bar takes a row of the client area";
  EXPECT_SEQUENCE(events, {{kind::size_change}});
  layer.set_menu(w, platform::no_menu);
  EXPECT_EQ(driver->menu_bar(w), std::vector<MenuItemSeen>{});
  EXPECT_EQ(layer.client_rect(w).height, before.height);
}

TEST_F(MenusContract, APickArrivesWithItsId) {
  const platform::WindowHandle w = open_plain("pick");
  events.clear();
  driver->post_menu_pick(w, 7, 0);
  driver->post_menu_pick(w, 6, 1);
  layer.dispatch_pending();
  EXPECT_SEQUENCE(events, {{kind::menu_pick, 7, 0}, {kind::menu_pick, 6, 1}});
}

}  // namespace
}  // namespace tarn::test
