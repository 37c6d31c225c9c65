// The bounds of the headless window system: menus that share drop-downs are
// walked once each, and menus and lists hold a bounded number of entries.
#include <gtest/gtest.h>

#include "platform/headless/controls/list_box.h"
#include "platform/headless/menu_model.h"
#include "platform/win32_values.h"

namespace tarn::test {
namespace {

using platform::headless::MenuModel;

// Drop-down k holds drop-down k - 1 twice: 2^40 paths lead to the item at
// the bottom, and each question about it must still be answered at once.
TEST(HeadlessBounds, SharedDropDownsAreWalkedOnce) {
  MenuModel model;
  platform::MenuHandle below = model.create(false);
  model.append_item(below, 5, "Open");
  for (int level = 0; level < 40; ++level) {
    const platform::MenuHandle above = model.create(false);
    model.insert_popup(above, -1, below, "&A");
    model.insert_popup(above, -1, below, "&B");
    below = above;
  }
  const platform::MenuHandle bar = model.create(true);
  model.insert_popup(bar, 0, below, "&File");
  EXPECT_TRUE(model.holds_item(bar, 5));
  EXPECT_FALSE(model.holds_item(bar, 6));
  model.insert_popup(below, 0, bar, "cycle");
  EXPECT_EQ(model.find(below)->items.size(), 2u) << "a menu never goes into a drop-down it holds";
  model.destroy(bar);
  EXPECT_EQ(model.find(below), nullptr);
}

TEST(HeadlessBounds, MenusHoldABoundedNumberOfItems) {
  MenuModel model;
  const platform::MenuHandle a = model.create(false);
  const platform::MenuHandle b = model.create(false);
  for (std::size_t i = 0; i < MenuModel::max_menu_items; ++i) model.append_item(i % 2 ? a : b, 5, "x");
  model.append_item(a, 6, "one too many");
  model.insert_popup(a, -1, b, "nor a drop-down");
  EXPECT_EQ(model.find(a)->items.size() + model.find(b)->items.size(), MenuModel::max_menu_items);
  model.destroy(b);
  model.append_item(a, 7, "room again");
  EXPECT_EQ(model.find(a)->items.back().id, 7) << "a destroyed menu gives its room back";
}

TEST(HeadlessBounds, ListsHoldABoundedNumberOfRows) {
  platform::ControlSpec spec;
  spec.kind = platform::ControlClass::list_box;
  spec.id = 100;
  platform::headless::ListBoxControl list(spec);
  for (std::size_t i = 0; i < platform::max_list_rows; ++i) ASSERT_GE(list.add_item("row"), 0) << i;
  EXPECT_EQ(list.add_item("one too many"), platform::list_error);
  EXPECT_EQ(static_cast<std::size_t>(list.item_count()), platform::max_list_rows);
}

}  // namespace
}  // namespace tarn::test
