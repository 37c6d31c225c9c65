// Drawing scripts whose pictures must be the same on both layers: the Win32
// layer's backing bitmap under Wine was saved as tests/reference/scripts/
// NAME.png (run the Wine tests with TARN_WRITE_REFERENCES=DIR to make them
// again), and each layer's bitmap is compared with it. Figures must match
// pixel for pixel; printed text must end where Windows ends it, and the share
// of its pixels that differ is printed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "png_file.h"
#include "shared_harness.h"

namespace tarn::test {
namespace {

// Runs drawing scripts on a white window, copies part of its bitmap and holds it against a saved
// picture. The figure scripts are partly generated by loops and must not differ in a single pixel,
// while for texts the pen's advance must match and pixel differences are merely counted. When
// TARN_WRITE_REFERENCES is set, both tests write their results to that directory and skip the
// comparison, so such a run proves nothing about parity.
const std::string reference_dir = std::string(TARN_SOURCE_DIR) + "/tests/reference/scripts/";
const std::string win = "WIN 0 0 400 300 WS_CAPTION \"Parity\"\nMAINCOLOR 255 255 255\n";

// Where the Wine tests write the pictures when asked to, else empty.
std::string write_directory() {
  const char* dir = std::getenv("TARN_WRITE_REFERENCES");
  return dir ? std::string(dir) + "/" : std::string();
}

struct ParityCase {
  const char* name;
  std::string lines;
  platform::Rect area{0, 0, 220, 160};  // of the backing bitmap
};

// Found by GoogleTest through the type's namespace; it prints a case by name in place of its bytes
// or long script.
void PrintTo(const ParityCase& c, std::ostream* os) { *os << c.name; }

std::string lines_of_every_octant() {
  std::ostringstream s;
  for (int k = 0; k < 32; ++k) {
    // Steps of 11.25 degrees round the point 110,80. At k = 4 the offset is 70 * 0.7071 = 49.5,
    // just under the half, so the line ends at 159,129.
    const double a = 2 * 3.14159265358979 * k / 32;
    s << "LINE 110 80 " << 110 + std::lround(70 * std::cos(a)) << " " << 80 + std::lround(70 * std::sin(a)) << "\n";
  }
  // Short lines and slopes with ties, lengths 0 and 1 in each direction.
  s << "LINE 0 0 7 3\nLINE 7 3 0 0\nLINE 0 159 9 150\nLINE 219 0 210 4\nLINE 219 159 214 150\n"
       "LINE 5 150 5 150\nLINE 8 150 9 150\nLINE 12 150 12 151\nLINE 15 150 16 151\nLINE 19 151 18 150\n"
       "LINE 22 150 21 150\nLINE 25 151 25 150\nFRONTCOLOR 0 0 200\nSETPOS 150 10\nLINETO 200 30\n"
       "LINETO 160 60\nLINETO 215 5\nLINETO 150 10\nLINE 30 20 90 40 RGB 200 0 0\nPSET 3 100\nPSET 4.9 100\n";
  return s.str();
}

std::string rectangles_of_every_size() {
  std::ostringstream s;
  for (int h = -3; h <= 3; ++h) {
    for (int w = -3; w <= 3; ++w) {
      // Cells 14 pixels apart hold sizes from -3 to 3, so neighbours cannot touch. The coloured
      // copies start 110 further right, which takes x to 202 and stays within the 220 pixels
      // compared.
      const int x = 8 + (w + 3) * 14, y = 8 + (h + 3) * 14;
      s << "RECT " << x << " " << y << " " << w << " " << h << "\n";
      s << "RECT " << x + 110 << " " << y << " " << w << " " << h << " RGB 0 0 0 255 0 0\n";
    }
  }
  s << "RECT 10 110 200 40 RGB 0 128 0 240 240 220\nRECT 20 120 -5 -5 RGB 0 0 255 0 255 0\n";
  return s.str();
}

std::string circles_of_radius_0_to_50() {
  std::ostringstream s;
  // Even radii share one centre and odd radii another, which leaves a gap between neighbouring
  // circles and lets an error in one outline be seen.
  for (int r = 0; r <= 50; r += 2) s << "CIRCLE 60 60 " << r << "\n";
  s << "FRONTCOLOR 200 0 0\n";
  for (int r = 1; r <= 50; r += 2) s << "CIRCLE 165 85 " << r << "\n";
  for (int k = 0; k < 13; ++k) s << "CIRCLE " << 5 + k * 17 << " 150 " << k % 7 << "\n";
  s << "CIRCLE 110 140 -7\n";
  return s.str();
}

const std::string fills =
    "RECT 5 5 40 40\nFILLCOLOR 20 20 RGB 255 0 0\n"
    "CIRCLE 80 40 30\nFILLCOLOR 80 40 RGB 0 128 0\nFILLCOLOR 80 40 RGB 0 128 0\n"
    "LINE 0 100 60 159\nLINE 60 159 110 100\nFILLCOLOR 55 150 RGB 0 0 255\n"
    "FRONTCOLOR 0 0 255\nLINE 120 100 160 150\nFILLCOLOR 125 102 RGB 255 255 0\n"
    "CIRCLE 180 40 20\nLINE 160 40 200 40\nFILLCOLOR 180 30 RGB 0 200 200\n"
    "FILLCOLOR 215 155 RGB 230 230 230\nFILLCOLOR 215 155 RGB 200 100 50\nFILLCOLOR 500 5000 RGB 1 2 3\n";

// The ends at two thousand million each fit a 32-bit int, but their distance of 4000000000 does
// not, so these lines test the arithmetic as well as the clipping.
const std::string top_left_edges =
    "LINE -50 -20 100 60\nLINE -2000000000 30 2000000000 31\nLINE 40 -2000000000 41 2000000000\n"
    "RECT -10 -10 30 30 RGB 0 0 0 255 0 0\nCIRCLE 0 0 25\nCIRCLE 100 -5 30\nCIRCLE -20 120 45\n"
    "PSET -1 -1\nPSET 0 0\nFRONTCOLOR 0 0 255\nRECT -2000000000 140 2100000000 10\nCIRCLE 200 100 1000000\n"
    "FILLCOLOR 5 5 RGB 0 200 0\n";

// The bitmap's right and bottom edges are the screen's, 1024 by 768.
const std::string bottom_right_edges =
    "LINE 960 700 1100 800\nLINE 1023 767 1023 700\nLINE 2000000000 740 900 740\nRECT 1000 750 100 100 RGB 0 0 0 255 0 0\n"
    "CIRCLE 1024 768 40\nCIRCLE 1010 710 20\nFILLCOLOR 1020 760 RGB 0 0 255\nPSET 1023 767\nPSET 1024 768\n";

class DrawingParity : public ::testing::TestWithParam<ParityCase> {};

TEST_P(DrawingParity, SamePixelsAsWindows) {
  const ParityCase& c = GetParam();
  Session s;
  s.start(win + c.lines + "WAIT");
  // A script error would stop the drawing early; here it fails by its message before any pixels
  // are compared.
  ASSERT_EQ(s.box_lines(), std::vector<std::string>{});
  const auto w = s.machine.run.script_window;
  const platform::Rect& a = c.area;
  // The bitmap is copied before the window is closed on the next line.
  const PngPicture ours{a.width, a.height, s.driver->bitmap(w, a.x, a.y, a.width, a.height)};
  s.close_by_user();
  if (!write_directory().empty()) {
    ASSERT_TRUE(write_png(write_directory() + c.name + ".png", ours));
    return;
  }
  const PngPicture windows = read_png(reference_dir + c.name + ".png");
  // The two size checks are fatal because the loop below indexes both pictures with the same i.
  ASSERT_EQ(windows.width, a.width) << "no reference picture for " << c.name;
  ASSERT_EQ(windows.height, a.height);
  int differing = 0;
  std::string first;
  for (std::size_t i = 0; i < ours.pixels.size(); ++i) {
    if (ours.pixels[i] == windows.pixels[i]) continue;
    if (++differing <= 5) {
      // Turns the index back into bitmap coordinates: in an area 80 wide at 944,688, pixel 85 is
      // column 5 of row 1 and is reported as (949,689). Five are listed, all are counted.
      first += " (" + std::to_string(a.x + static_cast<int>(i) % a.width) + "," +
               std::to_string(a.y + static_cast<int>(i) / a.width) + ")";
    }
  }
  EXPECT_EQ(differing, 0) << "differing pixels, the first at" << first;
}

// The last case moves its area to 944,688, so that its 80 by 80 pixels end exactly at the 1024 by
// 768 corner.
INSTANTIATE_TEST_SUITE_P(
    Scripts, DrawingParity,
    ::testing::Values(ParityCase{"lines", lines_of_every_octant()}, ParityCase{"rectangles", rectangles_of_every_size()},
                      ParityCase{"circles", circles_of_radius_0_to_50()}, ParityCase{"fills", fills},
                      ParityCase{"top_left_edges", top_left_edges},
                      ParityCase{"bottom_right_edges", bottom_right_edges, {944, 688, 80, 80}}),
    [](const ::testing::TestParamInfo<ParityCase>& row) { return std::string(row.param.name); });

// Texts in the fonts scripts use, each printed alone on a grey window, so
// that the white box behind it shows.
struct TextRow {
  const char* font;  // a MAINFONT line, or empty for WIN's own font
  const char* print;
};

// The pictures are numbered by position in this table, so a row put in the middle shifts the names
// of those after it and their references must be written again.
const TextRow text_rows[] = {
    {"", "PRINT 4 4 \"Hello, World 123\""},
    {"", "PRINT 4 4 v"},
    {"MAINFONT 10 700 0 \"Microsoft Sans serif\"", "PRINT 4 4 \"Resistor Colors: BLACK\""},
    {"MAINFONT 8 400 0 \"MS Sans Serif\"", "PRINT 4 4 \"The quick brown fox\""},
    {"MAINFONT 10 700 <UNDERLINE> \"MS Sans Serif\"", "PRINT 4 4 \"Tank level 75 %\""},
    {"MAINFONT 12 400 <ITALIC> \"Arial\"", "PRINT 4 4 \"jumps over 13 dogs\""},
    {"MAINFONT 9 400 0 \"Tahoma\"", "PRINT 4 4 \"Tahoma 9: gauge\""},
    {"MAINFONT 14 400 0 \"Courier New\"", "PRINT 4 4 \"x = 42\""},
};

TEST(DrawingParity, TextEndsWhereWindowsEndsIt) {
  std::map<std::string, int> expected;
  std::ifstream in(reference_dir + "text_advances.txt");
  for (std::string line; std::getline(in, line);) {
    // The key holds blanks and quotes, so the number is split off at the last tab.
    const std::size_t tab = line.rfind('\t');
    if (tab != std::string::npos) expected[line.substr(0, tab)] = std::stoi(line.substr(tab + 1));
  }
  std::ofstream written;
  if (!write_directory().empty()) written.open(write_directory() + "text_advances.txt");
  long inside = 0;
  long differing = 0;
  int k = 0;
  for (const TextRow& row : text_rows) {
    const std::string name = "text_" + std::to_string(++k);
    Session s;
    s.start(win + "MAINCOLOR 200 200 200\nBACKCOLOR 255 255 255\nDEFNUM v\nv = 2.5\n" + row.font + "\n" + row.print + "\nWAIT");
    const auto w = s.machine.run.script_window;
    // Printing starts at x = 4, so the pen's position less 4 is the width the text took.
    const int advance = s.driver->position(w).first - 4;
    const PngPicture ours{300, 40, s.driver->bitmap(w, 0, 0, 300, 40)};
    s.close_by_user();
    const std::string key = std::string(row.font) + " " + row.print;
    if (written.is_open()) {
      written << key << "\t" << advance << "\n";
      write_png(write_directory() + name + ".png", ours);
      continue;
    }
    // A key not in the file reads as 0 from the map, so a row without a saved advance fails here.
    EXPECT_EQ(advance, expected[key]) << key;
    // The text's box is what its opaque white background covers.
    const PngPicture windows = read_png(reference_dir + name + ".png");
    ASSERT_EQ(windows.width, 300) << "no reference picture " << name;
    for (std::size_t i = 0; i < windows.pixels.size(); ++i) {
      // 0xC8C8C8 is the grey 200 of the window. A pixel counts when either picture departs from
      // it, so a box wider on one side is counted in full.
      const bool in_box = windows.pixels[i] != 0xC8C8C8 || ours.pixels[i] != 0xC8C8C8;
      if (!in_box) continue;
      ++inside;
      if (windows.pixels[i] != ours.pixels[i]) ++differing;
    }
  }
  // Stays 0 when references are being written, which also keeps the division below from running.
  if (inside > 0) {
    const double share = 100.0 * static_cast<double>(differing) / static_cast<double>(inside);
    std::cout << "printed text: " << differing << " of " << inside << " pixels in the text boxes differ ("
              << share << "%)\n";
    ::testing::Test::RecordProperty("differing_text_pixels_percent", std::to_string(share));
  }
}

}  // namespace
}  // namespace tarn::test
