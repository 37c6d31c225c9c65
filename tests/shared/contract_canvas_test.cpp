// The canvas of a window: its drawing state read back, and what each
// primitive leaves in the backing bitmap and on the screen.
#include "contract_fixture.h"
#include "shared_harness.h"

namespace tarn::test {
namespace {

using platform::Canvas;
using platform::WindowHandle;

// The bytes are blue, green, red from high to low, so the strong part, C8, is the red one.
constexpr std::uint32_t red = 0x1E1EC8;
constexpr std::uint32_t white = 0xFFFFFF;

// Opens a fresh window for each test and fetches its canvas by the window's handle. A null canvas
// fails in SetUp, and googletest then skips the test body, so the tests use c unchecked.
class CanvasContract : public Contract {
 protected:
  void SetUp() override {
    w = open_plain("canvas");
    c = layer.canvases.canvas(w);
    ASSERT_NE(c, nullptr);
  }
  WindowHandle w = platform::no_window;
  Canvas* c = nullptr;
};

TEST_F(CanvasContract, ANewWindowHasTheStartingState) {
  EXPECT_EQ(c->window_colour(), white) << "the system window colour";
  EXPECT_EQ(c->pixel(3, 3), white);
  EXPECT_EQ(c->text_background(), white);
  // The answer has its top byte set, so it cannot be taken for white, 0x00FFFFFF.
  EXPECT_EQ(c->pixel(-1, 0), 0xFFFFFFFFu) << "outside the bitmap";
  // The pen is black, one pixel wide, at 0,0.
  c->line_to(3, 0);
  EXPECT_EQ(c->pixel(0, 0), 0u);
  // The line from 0,0 to 3,0 covers x 0 to 2, so this is its last pixel.
  EXPECT_EQ(c->pixel(2, 0), 0u);
  EXPECT_EQ(c->pixel(2, 1), white);
}

TEST_F(CanvasContract, WindowColourFillsTheWholeBitmapAndShows) {
  c->set_window_colour(red);
  EXPECT_EQ(c->window_colour(), red);
  const platform::Rect client = layer.windows.client_rect(w);
  EXPECT_EQ(c->pixel(0, 0), red);
  EXPECT_EQ(c->pixel(client.width - 1, client.height - 1), red);
  // The window is opened 300 by 200, so this point lies in a part of the bitmap that the window
  // does not show.
  EXPECT_EQ(c->pixel(1000, 700), red) << "beyond the client area too";
  // Reads what is on the screen instead of the bitmap, so the fill must have reached the window
  // without a further call.
  EXPECT_EQ(driver->shown_pixel(w, 5, 5), red);
}

TEST_F(CanvasContract, TextBackgroundAndFontReadBack) {
  c->set_text_background(red);
  EXPECT_EQ(c->text_background(), red);
  // The two fonts differ in face, size, weight and style, so anything left over from the first
  // would show in the second comparison.
  const platform::FontSpec courier{"Courier New", 9, 700, platform::font_style::italic};
  c->set_font(courier);
  EXPECT_EQ(c->font(), courier);
  const platform::FontSpec sans{"Microsoft Sans serif", 8, 400, platform::font_style::underline};
  c->set_font(sans);
  EXPECT_EQ(c->font(), sans) << "a second font replaces the first";
}

TEST_F(CanvasContract, LinesLeaveOutTheirEndPoint) {
  c->set_pen(red, 1);
  c->move_to(0, 30);
  c->line_to(20, 30);
  for (int x = 0; x < 20; ++x) EXPECT_EQ(c->pixel(x, 30), red) << "x " << x;
  EXPECT_EQ(c->pixel(20, 30), white);
  EXPECT_EQ(c->pixel(5, 29), white);
  EXPECT_EQ(c->pixel(5, 31), white);
  // The end point is the new current position.
  c->line_to(20, 40);
  // Starts at y 30: the first line left 20,30 white, and the second draws it as its own first
  // pixel.
  for (int y = 30; y < 40; ++y) EXPECT_EQ(c->pixel(20, y), red) << "y " << y;
  EXPECT_EQ(c->pixel(20, 40), white);
  c->move_to(50, 50);
  c->line_to(60, 60);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(c->pixel(50 + i, 50 + i), red) << "i " << i;
  // A one pixel diagonal touches one pixel in each column, so the neighbour of a step stays white.
  EXPECT_EQ(c->pixel(51, 50), white);
  EXPECT_EQ(c->pixel(60, 60), white);
  EXPECT_EQ(driver->shown_pixel(w, 5, 30), red);
  // A line far beyond the bitmap draws what of it falls inside, at once.
  c->move_to(-2000000000, 100);
  // The ends are 4,000,000,000 apart, more than a signed 32-bit integer holds, so the clipping
  // must not take their difference in one. Walking the line pixel by pixel would also take far too
  // long.
  c->line_to(2000000000, 100);
  EXPECT_EQ(c->pixel(0, 100), red);
  EXPECT_EQ(c->pixel(1023, 100), red);
}

TEST_F(CanvasContract, APenOfAnyWidthBelowOneIsOnePixelWide) {
  c->set_pen(red, 0);
  c->move_to(10, 10);
  c->line_to(30, 10);
  EXPECT_EQ(c->pixel(15, 10), red);
  EXPECT_EQ(c->pixel(15, 9), white);
  EXPECT_EQ(c->pixel(15, 11), white);
  c->set_pen(red, 3);
  c->move_to(10, 50);
  c->line_to(30, 50);
  // Three pixels wide lies evenly about the line: y 49, 50 and 51, with 48 and 52 left white.
  for (int y = 49; y <= 51; ++y) EXPECT_EQ(c->pixel(20, y), red) << "y " << y;
  EXPECT_EQ(c->pixel(20, 48), white);
  EXPECT_EQ(c->pixel(20, 52), white);
}

// Images live in the layer's table: loaded, drawn any number of times,
// released; a reference to nothing, or of the other kind, draws nothing.
TEST_F(CanvasContract, ImagesAreLoadedDrawnAndReleased) {
  using platform::ImageKind;
  // The picture is copied to the driver's scratch directory first, and the layer loads it from
  // there.
  const std::string dir = driver->scratch_directory();
  ASSERT_TRUE(write_bytes(dir + "picture.bmp", read_bytes(std::string(TARN_SOURCE_DIR) + "/tests/shared/images/picture.bmp")));
  // A load that fails gives no_image, for a file and for a resource alike.
  EXPECT_EQ(layer.canvases.load_image_file(dir + "missing.bmp", ImageKind::picture), platform::no_image);
  EXPECT_EQ(layer.canvases.load_image_resource("NOSUCHIMAGE", ImageKind::picture), platform::no_image);
  const platform::ImageRef picture = layer.canvases.load_image_file(dir + "picture.bmp", ImageKind::picture);
  ASSERT_NE(picture, platform::no_image);
  c->set_window_colour(red);
  // The reference is valid but the kind is wrong, and the kind given must match the one it was
  // loaded as.
  layer.canvases.draw_image(w, picture, ImageKind::icon, 10, 10, 0, 0);
  EXPECT_EQ(c->pixel(10, 10), red) << "a picture is no icon";
  layer.canvases.draw_image(w, picture, ImageKind::picture, 10, 10, 0, 0);
  EXPECT_NE(c->pixel(10, 10), red) << "the picture is drawn at its place";
  EXPECT_EQ(c->pixel(9, 9), red) << "and nowhere before it";
  layer.canvases.release_image(picture, ImageKind::picture);
  // Wipes the picture drawn above; without this, 10,10 would still hold its pixel and the last
  // check could not tell whether the released image was drawn.
  c->set_window_colour(red);
  layer.canvases.draw_image(w, picture, ImageKind::picture, 10, 10, 0, 0);
  EXPECT_EQ(c->pixel(10, 10), red) << "a released image draws nothing";
}

}  // namespace
}  // namespace tarn::test
