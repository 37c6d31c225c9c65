// Menus: bars of drop-down menus in order, and the room a bar takes.
#include "contract_fixture.h"

namespace tarn::test {
namespace {

namespace kind = platform::event_kind;

using MenusContract = Contract;

TEST_F(MenusContract, BarsHoldDropDownsInOrder) {
  const platform::WindowHandle w = open_plain("menus");
  const platform::MenuHandle bar = layer.menus.create_menu();
  const platform::MenuHandle file = layer.menus.create_popup_menu();
  const platform::MenuHandle help = layer.menus.create_popup_menu();
  ASSERT_NE(bar, platform::no_menu);
  ASSERT_NE(file, platform::no_menu);
  EXPECT_NE(bar, file);
  layer.menus.append_menu_item(file, 11, "New");
  layer.menus.append_menu_item(file, 1, "Quit");
  layer.menus.append_menu_item(help, 9, "Help");
  layer.menus.append_submenu(bar, file, "&File");
  layer.menus.append_submenu(bar, help, "&Help");
  // An item for no menu and a drop-down that is no menu must both be ignored; the expected bar
  // below has neither.
  layer.menus.append_menu_item(platform::no_menu, 5, "nowhere");
  layer.menus.append_submenu(bar, platform::no_menu, "no drop-down");
  const platform::Rect before = layer.windows.client_rect(w);
  // Cleared here so that the sequence checked below holds only what setting the bar gives.
  events.clear();
  layer.menus.set_menu(w, bar);
  // An entry that opens a drop-down reports id 0; only the items inside carry the ids they were
  // appended with.
  const std::vector<MenuItemSeen> expected{{"&File", 0, {{"New", 11, {}}, {"Quit", 1, {}}}},
                                           {"&Help", 0, {{"Help", 9, {}}}}};
  EXPECT_EQ(driver->menu_bar(w), expected);
  EXPECT_EQ(layer.windows.client_rect(w).height, before.height - 19) << "the bar takes a row of the client area";
  // The test dispatches nothing after setting the bar, so the size event must come without a pass
  // of the message queue.
  EXPECT_SEQUENCE(events, {{kind::size_change}});
  // Setting no menu takes the bar off, and the client area gets its full height back.
  layer.menus.set_menu(w, platform::no_menu);
  EXPECT_EQ(driver->menu_bar(w), std::vector<MenuItemSeen>{});
  EXPECT_EQ(layer.windows.client_rect(w).height, before.height);
}

TEST_F(MenusContract, ADropDownIsInsertedAtItsPosition) {
  const platform::WindowHandle w = open_plain("insert");
  const platform::MenuHandle bar = layer.menus.create_menu();
  platform::MenuHandle drops[3];
  const char* titles[] = {"&A", "&B", "&C"};
  for (int i = 0; i < 3; ++i) {
    drops[i] = layer.menus.create_popup_menu();
    // Ids 10, 11 and 12 tell the drop-downs apart, so the check below catches a title joined to
    // the wrong one.
    layer.menus.append_menu_item(drops[i], 10 + i, "item");
  }
  // The bar goes from A to B A, since the second insert at 0 pushes A along, and then to B A C,
  // since 99 is past the end. The last insert changes nothing.
  layer.menus.insert_submenu(bar, 0, drops[0], titles[0]);
  layer.menus.insert_submenu(bar, 0, drops[1], titles[1]);   // before the first
  layer.menus.insert_submenu(bar, 99, drops[2], titles[2]);  // past the end: appended
  layer.menus.insert_submenu(bar, 0, bar, "itself");          // never inside itself
  layer.menus.set_menu(w, bar);
  const std::vector<MenuItemSeen> expected{{"&B", 0, {{"item", 11, {}}}},
                                           {"&A", 0, {{"item", 10, {}}}},
                                           {"&C", 0, {{"item", 12, {}}}}};
  EXPECT_EQ(driver->menu_bar(w), expected);
}

// The test puts no menu on the window: a pick is passed on with its numbers as posted, with no
// look-up of the id in a bar.
TEST_F(MenusContract, APickArrivesWithItsId) {
  const platform::WindowHandle w = open_plain("pick");
  events.clear();
  driver->post_menu_pick(w, 7, 0);
  driver->post_menu_pick(w, 6, 1);
  // Posting only queues the picks; this pass delivers them, in the order they were posted.
  layer.windows.dispatch_pending();
  EXPECT_SEQUENCE(events, {{kind::menu_pick, 7, 0}, {kind::menu_pick, 6, 1}});
}

}  // namespace
}  // namespace tarn::test
