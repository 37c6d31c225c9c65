// The raster's line walks the row memory itself; it must set exactly the
// pixels of the shared rule (line_pixels, which both layers draw by) and
// report exactly the box they span, however the line meets the bitmap.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/raster.h"
#include "platform/line_pixels.h"

namespace tarn::test {
namespace {

using platform::headless::Surface;
using platform::headless::Touched;

constexpr int width = 13;
constexpr int height = 9;
constexpr std::uint32_t paper = 0xFFFFFF;
constexpr std::uint32_t ink = 0x123456;

struct Line {
  std::int64_t x0, y0, x1, y1;
};

std::string describe(const Line& l) {
  return std::string("(").append(std::to_string(l.x0)).append(",").append(std::to_string(l.y0)).append(")-(") +
         std::to_string(l.x1) + "," + std::to_string(l.y1) + ")";
}

// The line by the shared rule, and by the raster; the pictures and the
// touched boxes must be the same.
void expect_same_as_rule(const Line& l) {
  std::vector<std::uint32_t> expected(width * height, paper);
  Touched expected_box;
  platform::line_pixels(l.x0, l.y0, l.x1, l.y1, width, height, [&](int x, int y) {
    expected[static_cast<std::size_t>(y * width + x)] = ink;
    expected_box.add(x, y);
  });
  std::vector<std::uint32_t> drawn(width * height, paper);
  const Touched box = platform::headless::draw_line(Surface{drawn.data(), width, height}, l.x0, l.y0, l.x1, l.y1, ink);
  ASSERT_EQ(drawn, expected) << describe(l);
  ASSERT_EQ(box.empty(), expected_box.empty()) << describe(l);
  if (!box.empty()) {
    EXPECT_EQ(box.left, expected_box.left) << describe(l);
    EXPECT_EQ(box.top, expected_box.top) << describe(l);
    EXPECT_EQ(box.right, expected_box.right) << describe(l);
    EXPECT_EQ(box.bottom, expected_box.bottom) << describe(l);
  }
}

// Every line between points of a grid around and over the bitmap: all
// directions, ties, lines entering and leaving through each side and
// through corners, single steps and lines missing the bitmap.
TEST(RasterLine, SamePixelsAsTheRuleForEveryShortLine) {
  for (std::int64_t x0 = -4; x0 <= width + 4; x0 += 2) {
    for (std::int64_t y0 = -4; y0 <= height + 4; y0 += 2) {
      for (std::int64_t x1 = -5; x1 <= width + 5; ++x1) {
        for (std::int64_t y1 = -5; y1 <= height + 5; ++y1) expect_same_as_rule({x0, y0, x1, y1});
      }
    }
  }
}

// Lines from far outside, where the walk starts deep into the line and
// only a few of its steps, if any, are on the bitmap.
TEST(RasterLine, SamePixelsAsTheRuleForFarLines) {
  constexpr std::int64_t far = std::int64_t{1} << 33;
  const Line lines[] = {
      {-far, 4, far, 5},          {far, 3, -far, 7},          {6, -far, 7, far},      {3, far, 9, -far},
      {-far, -far, far, far},     {-far, far, far, -far},     {-far, -far + 3, far, far},
      {-far, 0, 0, far / 1000},   {0, 0, far, 1},             {-far, height, far, -1}, {width, -far, -1, far},
      {-far, -far, -far + 1, far}, {-1, -far, -1, far},       {width, 0, width, far},
  };
  for (const Line& l : lines) expect_same_as_rule(l);
}

}  // namespace
}  // namespace tarn::test
