// The headless raster and text against pictures that Windows' GDI drew from
// the same command lists (tests/reference, made by make_references.sh with
// tests/wine/gdi_probe under Wine): figures must match pixel for pixel, texts
// must take the same room.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/raster.h"
#include "platform/headless/text_render.h"
#include "shared/png_file.h"

namespace tarn::test {
namespace {

using platform::FontSpec;
using namespace platform::headless;

// Ends in a slash because the tests append bare file names to it.
const std::string reference_dir = std::string(TARN_SOURCE_DIR) + "/tests/reference/";

using Picture = PngPicture;

// Red is in the low byte, as in a GDI colour value: rgb(255, 255, 0) is 0x00FFFF. Each part must
// be 0 to 255, or it spills into the next.
std::uint32_t rgb(int r, int g, int b) { return static_cast<std::uint32_t>(r + 256 * g + 65536 * b); }

// Keeps where a text was drawn and the room it took, so that the text test can compare it with
// GDI's figures afterwards.
struct TextBox {
  std::string text;
  int x = 0;
  int y = 0;
  TextExtent extent;
};

// Draws a command list as gdi_probe does, with the headless raster and text.
struct Drawing {
  // Has no pixels until a "size" command, which must therefore come before any drawing.
  Picture picture;
  std::uint32_t pen = 0;
  TextPaint paint;
  FontSpec font{"System", 10, 400, 0};
  std::vector<TextBox> texts;

  // Made anew for each command, because "size" replaces the pixel vector and a kept pointer would
  // dangle.
  Surface surface() { return {picture.pixels.data(), picture.width, picture.height}; }

  // Carries out one command. Pen, text colour and font stay in force for the lines that follow,
  // and an unknown word does nothing.
  void run(const std::string& line) {
    std::istringstream in(line);
    std::string op;
    in >> op;
    // Wide enough for coordinates beyond the int range, which the clipping of figures may be
    // given.
    long long a = 0, b = 0, c = 0, d = 0;
    int r = 0, g = 0, bl = 0;
    if (op == "size") {
      in >> a >> b;
      picture = {static_cast<int>(a), static_cast<int>(b),
                 std::vector<std::uint32_t>(static_cast<std::size_t>(a * b), 0xFFFFFF)};
    } else if (op == "pen") {
      in >> r >> g >> bl;
      // One command sets both colours, so texts are drawn in the current pen colour.
      pen = paint.colour = rgb(r, g, bl);
    } else if (op == "pixel") {
      in >> a >> b;
      set_pixel(surface(), a, b, pen);
    } else if (op == "line") {
      in >> a >> b >> c >> d;
      draw_line(surface(), a, b, c, d, pen);
    } else if (op == "rect" || op == "rectfill") {
      in >> a >> b >> c >> d >> r >> g >> bl;
      const std::uint32_t fill = rgb(r, g, bl);
      // A null fill draws the outline alone. A "rect" line may leave its fill colour out, since
      // the failed reads leave the zeros in place.
      draw_rectangle(surface(), a, b, c, d, pen, op == "rectfill" ? &fill : nullptr);
    } else if (op == "ellipse") {
      in >> a >> b >> c >> d;
      draw_ellipse(surface(), a, b, c, d, pen);
    } else if (op == "fill") {
      in >> a >> b >> r >> g >> bl;
      flood_fill_surface(surface(), a, b, rgb(r, g, bl));
    } else if (op == "font") {
      int italic = 0, underline = 0;
      in >> font.points >> font.weight >> italic >> underline;
      // The face comes last on the line because its name may contain spaces.
      std::getline(in >> std::ws, font.face);
      // Built from nothing each time, so italic or underline from an earlier font does not carry
      // over.
      font.style = (italic ? platform::font_style::italic : 0u) | (underline ? platform::font_style::underline : 0u);
    } else if (op == "text") {
      TextBox box;
      in >> box.x >> box.y;
      // Takes just the one space after y; further spaces belong to the text and count in its
      // extent.
      in.get();
      std::getline(in, box.text);
      box.extent = TextRenderer::shared().draw(surface(), box.x, box.y, font, box.text, paint);
      texts.push_back(box);
    }
  }

  void run_file(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line[0] != '#') run(line);
    }
  }
};

class RasterReference : public ::testing::TestWithParam<const char*> {};

TEST_P(RasterReference, SamePixelsAsGdi) {
  const std::string name = GetParam();
  const Picture gdi = read_png(reference_dir + name + ".png");
  ASSERT_GT(gdi.width, 0) << "no reference picture " << name << ".png";
  Drawing ours;
  ours.run_file(reference_dir + name + ".txt");
  // The sizes must agree before the loop below uses one index for both pictures.
  ASSERT_EQ(ours.picture.width, gdi.width);
  ASSERT_EQ(ours.picture.height, gdi.height);
  int differing = 0;
  std::string first;
  for (std::size_t i = 0; i < gdi.pixels.size(); ++i) {
    if (gdi.pixels[i] == ours.picture.pixels[i]) continue;
    // Counts every difference but names only the first five. In a picture 100 wide, index 205 is
    // reported as (5,2).
    if (++differing <= 5) {
      first += " (" + std::to_string(i % static_cast<std::size_t>(gdi.width)) + "," +
               std::to_string(i / static_cast<std::size_t>(gdi.width)) + ")";
    }
  }
  EXPECT_EQ(differing, 0) << "first at" << first;
}

// Each name needs a .txt command list and a .png picture in the reference directory. Texts have
// their own test, as their pixels need not match exactly.
INSTANTIATE_TEST_SUITE_P(Gdi, RasterReference,
                         ::testing::Values("lines", "rectangles", "circles", "clipping", "fills"));

// What GDI printed for each text: "text 'T' extent W H end X Y".
std::vector<TextExtent> gdi_extents(const std::string& path) {
  std::vector<TextExtent> out;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    // Searched from the end, so a text that itself contains "' extent " is still split at the
    // right place.
    const std::size_t at = line.rfind("' extent ");
    if (line.rfind("text '", 0) != 0 || at == std::string::npos) continue;
    // The marker is 9 characters long. From "text 'Hi' extent 14 16 end 19 21" this leaves "14 16
    // end 19 21", of which the first two numbers are kept.
    std::istringstream rest(line.substr(at + 9));
    TextExtent e;
    rest >> e.width >> e.height;
    out.push_back(e);
  }
  return out;
}

// Advances and heights must be GDI's; the glyphs' pixels may differ a little
// (smoothing), and the share that does is printed for the record.
TEST(TextReference, SameExtentsAsGdiAndFewDifferingPixels) {
  const Picture gdi = read_png(reference_dir + "text.png");
  ASSERT_GT(gdi.width, 0);
  Drawing ours;
  ours.run_file(reference_dir + "text.txt");
  const std::vector<TextExtent> expected = gdi_extents(reference_dir + "text.gdi");
  // Extents and texts are paired by position alone, so one missing on either side would shift all
  // later pairs.
  ASSERT_EQ(expected.size(), ours.texts.size());
  long inside = 0;
  long differing = 0;
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const TextBox& box = ours.texts[k];
    EXPECT_EQ(box.extent, expected[k]) << "'" << box.text << "' in text.txt's text number " << k + 1;
    // The box is GDI's extent, not ours, cut at the picture's right and bottom edges. Pixels where
    // boxes overlap count once for each box.
    for (int y = box.y; y < box.y + expected[k].height && y < gdi.height; ++y) {
      for (int x = box.x; x < box.x + expected[k].width && x < gdi.width; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(gdi.width) + static_cast<std::size_t>(x);
        ++inside;
        if (gdi.pixels[i] != ours.picture.pixels[i]) ++differing;
      }
    }
  }
  // With no pixels inside any box the share is 0 rather than a division by zero; 50 differing of
  // 400 give 12.5.
  const double share = inside ? 100.0 * static_cast<double>(differing) / static_cast<double>(inside) : 0;
  std::cout << "text boxes: " << differing << " of " << inside << " pixels differ from GDI (" << share << "%)\n";
  ::testing::Test::RecordProperty("differing_text_pixels_percent", std::to_string(share));
  // The share is over all texts together, so one badly drawn text can be hidden by many good ones;
  // extents are checked one by one.
  EXPECT_LT(share, 25.0);
}

}  // namespace
}  // namespace tarn::test
