// The headless canvas makes its bitmap only when its pixels are needed, and
// what was drawn before then still shows, in order, once they are.
#include <gtest/gtest.h>

#include "platform/headless/headless_canvas.h"

namespace tarn::platform::headless {
namespace {

constexpr std::uint32_t grey = 0xC0B6B6;
constexpr std::uint32_t pink = 0xE7DDE7;

TEST(HeadlessCanvas, LinesBeforeTheBitmapAreNotedAndShowWhenRead) {
  HeadlessCanvas c;
  c.set_pen(grey, 1);
  c.move_to(0, 30);
  c.line_to(400, 30);
  EXPECT_FALSE(c.has_bitmap()) << "a line alone makes no bitmap";
  EXPECT_EQ(c.pixel(10, 30), grey);
  EXPECT_EQ(c.pixel(400, 30), system_colour::window) << "the end point is left out";
  EXPECT_TRUE(c.has_bitmap());
}

TEST(HeadlessCanvas, ANewWindowColourCoversTheNotedLines) {
  HeadlessCanvas c;
  c.set_pen(grey, 1);
  c.move_to(0, 30);
  c.line_to(400, 30);
  c.set_window_colour(pink);
  EXPECT_EQ(c.pixel(10, 30), pink);
  EXPECT_FALSE(c.has_bitmap()) << "the colour alone is all the bitmap would hold";
}

TEST(HeadlessCanvas, NotedLinesComeBeforeLaterDrawing) {
  HeadlessCanvas c;
  c.set_pen(grey, 1);
  for (int i = 0; i < 100; ++i) {  // more than are noted: the rest draw on the bitmap
    c.move_to(0, i);
    c.line_to(5, i);
  }
  c.set_pixel(2, 3, pink);
  EXPECT_EQ(c.pixel(2, 3), pink);
  EXPECT_EQ(c.pixel(2, 99), grey);
  EXPECT_EQ(c.pixel(2, 0), grey);
}

}  // namespace
}  // namespace tarn::platform::headless
