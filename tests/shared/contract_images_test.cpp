// Images: the layer's table of loaded pictures and icons, and menus' handles
// once the bar they belonged to is gone.
#include "contract_fixture.h"
#include "shared_harness.h"

namespace tarn::test {
namespace {

using platform::ImageKind;

const std::string images = std::string(TARN_SOURCE_DIR) + "/tests/shared/images/";

using ImagesContract = Contract;
using MenuLifetimeContract = Contract;

TEST_F(ImagesContract, ReferencesCountUpKeepTheirKindAndStayEmptyOnceReleased) {
  const platform::WindowHandle w = open_plain("images");
  const std::string dir = driver->scratch_directory();
  write_bytes(dir + "p.bmp", read_bytes(images + "picture.bmp"));
  write_bytes(dir + "i.ico", read_bytes(images + "masked.ico"));
  EXPECT_EQ(layer.load_image_file(dir + "missing.bmp", ImageKind::picture), platform::no_image);
  EXPECT_EQ(layer.load_image_resource("NOSUCHIMAGE", ImageKind::picture), platform::no_image);
  EXPECT_EQ(layer.load_image_resource("NOSUCHICON", ImageKind::icon), platform::no_image);
  const platform::ImageRef picture = layer.load_image_file(dir + "p.bmp", ImageKind::picture);
  const platform::ImageRef icon = layer.load_image_file(dir + "i.ico", ImageKind::icon);
  EXPECT_EQ(picture, 1);
  EXPECT_EQ(icon, 2);

  const std::uint32_t before = driver->pixel(w, 5, 5);
  layer.draw_image(w, picture, ImageKind::icon, 0, 0, 0, 0);
  layer.draw_image(w, icon, ImageKind::picture, 0, 0, 0, 0);
  layer.draw_image(w, picture, ImageKind::picture, 0, 0, 10, 0);
  layer.draw_image(w, 99, ImageKind::picture, 0, 0, 0, 0);
  EXPECT_EQ(driver->pixel(w, 5, 5), before) << "another kind, one size 0 or an unknown number draw nothing";

  layer.draw_image(w, icon, ImageKind::icon, 0, 0, 0, 0);
  EXPECT_NE(driver->pixel(w, 20, 20), before) << "an icon is drawn at 32 x 32";
  EXPECT_EQ(driver->pixel(w, 32, 32), before);
  layer.release_image(icon, ImageKind::icon);
  layer.release_image(icon, ImageKind::icon);
  layer.draw_image(w, icon, ImageKind::icon, 40, 40, 0, 0);
  EXPECT_EQ(driver->pixel(w, 60, 60), before) << "a released entry draws nothing";
  EXPECT_EQ(layer.load_image_file(dir + "i.ico", ImageKind::icon), 3) << "a released number is not given again";
}

TEST_F(MenuLifetimeContract, AReplacedBarAndItsDropDownsAreGone) {
  const platform::WindowHandle w = open_plain("menus");
  const platform::MenuHandle first = layer.create_menu();
  const platform::MenuHandle file = layer.create_popup_menu();
  layer.append_menu_item(file, 5, "Open");
  layer.insert_submenu(first, 0, file, "&File");
  layer.set_menu(w, first);
  const platform::MenuHandle second = layer.create_menu();
  const platform::MenuHandle kept = layer.create_popup_menu();
  layer.insert_submenu(second, 0, kept, "&Kept");
  layer.set_menu(w, second);
  // The old handles must not reach the new menus, whatever the system reuses.
  for (int i = 0; i < 4; ++i) layer.create_popup_menu();
  layer.append_menu_item(file, 6, "Late");
  layer.insert_submenu(second, 1, file, "&Old");
  layer.insert_submenu(second, 1, first, "&First");
  layer.set_menu(w, second);
  EXPECT_EQ(driver->menu_bar(w), (std::vector<MenuItemSeen>{{"&Kept", 0, {}}}));
}

}  // namespace
}  // namespace tarn::test
