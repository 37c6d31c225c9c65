// Struck-out and underlined text: the rows of the line through the text and
// of the line under it, as GDI draws them under Wine, for faces with outline
// metrics at several sizes and a bitmap face. A text of blanks leaves only
// the lines in its box.
#include <string>

#include "contract_fixture.h"

namespace tarn::test {
namespace {

namespace fs = platform::font_style;
constexpr std::uint32_t ink = 0x000000;

// The rows below top (as offsets) that the text colour fills from left for width.
std::string rows_across(platform::Canvas& c, int top, int left, int width) {
  std::string rows;
  for (int y = top; y < top + 95; ++y) {
    bool across = true;
    for (int x = left; x < left + width && across; ++x) across = c.pixel(x, y) == ink;
    if (across) rows.append(rows.empty() ? "" : " ").append(std::to_string(y - top));
  }
  return rows;
}

class TextLines : public Contract {};

TEST_F(TextLines, StrikeoutAndUnderlineRows) {
  struct Row {
    const char* face;
    int points;
    int weight;
    unsigned style;
    const char* rows;
  };
  const Row rows[] = {
      {"MS Sans Serif", 8, 400, fs::strikeout, "6"},
      {"MS Sans Serif", 8, 400, fs::underline, "11"},
      {"Microsoft Sans serif", 8, 400, fs::strikeout, "7"},
      {"Arial", 10, 400, fs::strikeout, "9"},
      {"Arial", 20, 700, fs::strikeout, "18"},
      {"Arial", 20, 700, fs::underline, "26"},
      {"Arial", 30, 400, fs::underline, "37 38"},
      {"Arial", 48, 400, fs::strikeout, "41 42 43"},
      {"Arial", 48, 400, fs::underline, "59 60 61"},
      {"Courier New", 12, 400, fs::strikeout | fs::underline, "11 15"},
      {"Tahoma", 9, 400, fs::strikeout, "8"},
      {"Tahoma", 20, 400, fs::underline, "27 28"},
      {"Tahoma", 36, 700, fs::strikeout, "31 32 33"},
      {"Tahoma", 36, 700, fs::underline, "49 50 51"},
  };
  const platform::WindowHandle w = open_plain("lines");
  platform::Canvas& c = *layer.canvases.canvas(w);
  c.set_text_colour(ink);
  c.set_text_background(0xFFFFFF);
  int i = 0;
  for (const Row& r : rows) {
    const int x = 10 + (i / 7) * 400, y = (i % 7) * 100;
    ++i;
    c.set_font({r.face, r.points, r.weight, r.style});
    c.move_to(x, y);
    c.print_text("          ");
    EXPECT_EQ(rows_across(c, y, x + 2, 20), r.rows) << r.face << " " << r.points << " " << r.weight << " " << r.style;
  }
  layer.windows.close_window(w);
}

}  // namespace
}  // namespace tarn::test
