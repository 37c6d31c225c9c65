// Images: the layer's table of loaded pictures and icons, and menus' handles
// once the bar they belonged to is gone.
#include "contract_fixture.h"
#include "shared_harness.h"

namespace tarn::test {
namespace {

using platform::ImageKind;

// The trailing slash lets the tests append a bare file name.
const std::string images = std::string(TARN_SOURCE_DIR) + "/tests/shared/images/";

using ImagesContract = Contract;
using MenuLifetimeContract = Contract;

TEST_F(ImagesContract, ReferencesCountUpKeepTheirKindAndStayEmptyOnceReleased) {
  const platform::WindowHandle w = open_plain("images");
  const std::string dir = driver->scratch_directory();
  write_bytes(dir + "p.bmp", read_bytes(images + "picture.bmp"));
  write_bytes(dir + "i.ico", read_bytes(images + "masked.ico"));
  // These three loads fail and must use up no number: the first good load below still gets 1.
  EXPECT_EQ(layer.canvases.load_image_file(dir + "missing.bmp", ImageKind::picture), platform::no_image);
  EXPECT_EQ(layer.canvases.load_image_resource("NOSUCHIMAGE", ImageKind::picture), platform::no_image);
  EXPECT_EQ(layer.canvases.load_image_resource("NOSUCHICON", ImageKind::icon), platform::no_image);
  const platform::ImageRef picture = layer.canvases.load_image_file(dir + "p.bmp", ImageKind::picture);
  const platform::ImageRef icon = layer.canvases.load_image_file(dir + "i.ico", ImageKind::icon);
  EXPECT_EQ(picture, 1);
  // Pictures and icons share one count, so the first icon gets 2 and not 1.
  EXPECT_EQ(icon, 2);

  // The colour before any drawing is the reference for the checks that follow, both for pixels
  // that must change and for those that must not.
  const std::uint32_t before = driver->pixel(w, 5, 5);
  layer.canvases.draw_image(w, picture, ImageKind::icon, 0, 0, 0, 0);
  layer.canvases.draw_image(w, icon, ImageKind::picture, 0, 0, 0, 0);
  // A width of 10 with a height of 0 draws nothing; only when both are 0 is the image drawn at a
  // size of its own.
  layer.canvases.draw_image(w, picture, ImageKind::picture, 0, 0, 10, 0);
  layer.canvases.draw_image(w, 99, ImageKind::picture, 0, 0, 0, 0);
  EXPECT_EQ(driver->pixel(w, 5, 5), before) << "another kind, one size 0 or an unknown number draw nothing";

  layer.canvases.draw_image(w, icon, ImageKind::icon, 0, 0, 0, 0);
  EXPECT_NE(driver->pixel(w, 20, 20), before) << "an icon is drawn at 32 x 32";
  // Drawn from 0, 0, the icon covers 0 to 31 each way, so 32, 32 is the first pixel past its
  // corner.
  EXPECT_EQ(driver->pixel(w, 32, 32), before);
  layer.canvases.release_image(icon, ImageKind::icon);
  // The second release of the same number must do no harm and must not free the number for the
  // next load.
  layer.canvases.release_image(icon, ImageKind::icon);
  layer.canvases.draw_image(w, icon, ImageKind::icon, 40, 40, 0, 0);
  // With the icon at 40, 40 this pixel would be its 20, 20, the one that visibly changed when the
  // icon was drawn before.
  EXPECT_EQ(driver->pixel(w, 60, 60), before) << "a released entry draws nothing";
  // Numbers 1 and 2 have been given, so the same file loaded again gets 3. An old reference to 2
  // can therefore never reach a newer image.
  EXPECT_EQ(layer.canvases.load_image_file(dir + "i.ico", ImageKind::icon), 3) << "a released number is not given again";
}

// The first bar is put on the window and then replaced, which ends the life of both the bar and
// the drop-down inside it. The old handles are then used as if they were still good, and the
// second bar must not change.
TEST_F(MenuLifetimeContract, AReplacedBarAndItsDropDownsAreGone) {
  const platform::WindowHandle w = open_plain("menus");
  const platform::MenuHandle first = layer.menus.create_menu();
  const platform::MenuHandle file = layer.menus.create_popup_menu();
  layer.menus.append_menu_item(file, 5, "Open");
  layer.menus.insert_submenu(first, 0, file, "&File");
  layer.menus.set_menu(w, first);
  const platform::MenuHandle second = layer.menus.create_menu();
  const platform::MenuHandle kept = layer.menus.create_popup_menu();
  layer.menus.insert_submenu(second, 0, kept, "&Kept");
  layer.menus.set_menu(w, second);
  // The old handles must not reach the new menus, whatever the system reuses.
  for (int i = 0; i < 4; ++i) layer.menus.create_popup_menu();
  layer.menus.append_menu_item(file, 6, "Late");
  // Position 1 is just after "&Kept", so a stale handle that was still accepted would show as a
  // second entry.
  layer.menus.insert_submenu(second, 1, file, "&Old");
  layer.menus.insert_submenu(second, 1, first, "&First");
  // The bar is set again so that a wrongly accepted change would be on the window when it is read.
  layer.menus.set_menu(w, second);
  EXPECT_EQ(driver->menu_bar(w), (std::vector<MenuItemSeen>{{"&Kept", 0, {}}}));
}

}  // namespace
}  // namespace tarn::test
