// The pixel tables of the canvas: each primitive drawn on a fresh window and
// compared pixel for pixel with what the window system's own GDI drew, kept
// as small reference pictures in tests/shared/pixels/. Run the Wine tests
// with TARN_WRITE_PIXELS=1 to draw the references anew with GDI.
#include <cstdlib>
#include <functional>

#include "contract_fixture.h"
#include "pixel_file.h"

namespace tarn::test {
namespace {

using platform::Canvas;
using platform::Rect;

constexpr std::uint32_t red = 0x1E1EC8;
constexpr std::uint32_t green = 0x00A000;

struct PixelRow {
  const char* name;
  Rect region;  // the part of the client area compared
  std::function<void(Canvas&)> draw;
};

void PrintTo(const PixelRow& row, std::ostream* os) { *os << row.name; }

const PixelRow pixel_rows[] = {
    {"line_horizontal", {0, 0, 16, 5}, [](Canvas& c) { c.move_to(1, 2); c.line_to(14, 2); }},
    {"line_vertical", {0, 0, 5, 16}, [](Canvas& c) { c.move_to(2, 14); c.line_to(2, 1); }},
    {"line_shallow", {0, 0, 20, 10},
     [](Canvas& c) {
       c.set_pen(red, 1);
       c.move_to(1, 1);
       c.line_to(18, 7);
     }},
    {"line_steep_backwards", {0, 0, 10, 20},
     [](Canvas& c) {
       c.set_pen(green, 1);
       c.move_to(8, 18);
       c.line_to(2, 1);
     }},
    {"line_joined", {0, 0, 16, 16},
     [](Canvas& c) {
       c.set_pen(red, 1);
       c.move_to(2, 2);
       c.line_to(13, 2);
       c.line_to(13, 13);
       c.line_to(2, 2);
     }},
    {"window_colour_then_line", {0, 0, 8, 8},
     [](Canvas& c) {
       c.set_window_colour(green);
       c.set_pen(red, 1);
       c.move_to(0, 7);
       c.line_to(7, 0);
     }},
};

std::string reference_path(const char* name) {
  std::string root = TARN_SOURCE_DIR;
#ifdef _WIN32
  if (!root.empty() && root.front() == '/') root = "Z:" + root;  // Wine's drive of the Unix root
#endif
  return root + "/tests/shared/pixels/" + name + ".ppm";
}

class CanvasPixels : public Contract, public ::testing::WithParamInterface<PixelRow> {};

TEST_P(CanvasPixels, AsGdiDrawsIt) {
  const PixelRow& row = GetParam();
  const platform::WindowHandle w = open_plain(row.name);
  Canvas* c = layer.canvases.canvas(w);
  ASSERT_NE(c, nullptr);
  row.draw(*c);
  Picture drawn{row.region.width, row.region.height, {}};
  for (int y = row.region.y; y < row.region.y + row.region.height; ++y) {
    for (int x = row.region.x; x < row.region.x + row.region.width; ++x) drawn.pixels.push_back(c->pixel(x, y));
  }
  const std::string path = reference_path(row.name);
#ifdef _WIN32
  if (std::getenv("TARN_WRITE_PIXELS")) {
    ASSERT_TRUE(write_ppm(path, drawn)) << path;
    return;
  }
#endif
  Picture reference;
  ASSERT_TRUE(read_ppm(path, reference)) << "no reference picture " << path;
  EXPECT_EQ(picture_difference(reference, drawn), "") << row.name;
}

std::string row_title(const ::testing::TestParamInfo<PixelRow>& row) { return row.param.name; }

INSTANTIATE_TEST_SUITE_P(Primitives, CanvasPixels, ::testing::ValuesIn(pixel_rows), row_title);

}  // namespace
}  // namespace tarn::test
