// LOADIMAGE@STARTPATH and SHOWIMAGE as scripts: each format drawn at its own
// size and stretched, compared with what Windows' own picture and icon
// drawing gave (reference pictures made under Wine by this test), and the
// files that load nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "data/variables.h"
#include "platform/image_table.h"
#include "png_file.h"
#include "shared_harness.h"

namespace tarn::test {
namespace {

const std::string images = std::string(TARN_SOURCE_DIR) + "/tests/shared/images/";
// The MAINCOLOR that ImageSession sets, 0x50A028 with red in the low byte. Change the two
// together, or untouched() fails on a blank window.
constexpr std::uint32_t background = 40 + 256 * 160 + 65536 * 80;
// The compared part of the window has to hold the largest picture drawn: 45 x 37 at 3, 2 ends at
// 48, 39. The reference files hold 48 * 40 = 1920 pixels each, so another size means writing them
// anew.
constexpr int area_width = 48;
constexpr int area_height = 40;

// A session whose program lies in a scratch folder holding the test images.
class ImageSession {
 public:
  ImageSession() {
    dir = s.driver->scratch_directory();
    // Only the folder of this path matters, since STARTPATH loads look there; no such program file
    // is written.
    s.driver->set_program_path(dir + "ScriptRunner.exe");
    for (const char* f : {"picture.bmp", "picture.gif", "picture.jpg", "photo.jpg", "picture.png", "masked.ico", "alpha.ico",
                          "png.ico"}) {
      write_bytes(dir + f, read_bytes(images + f));
    }
    // Three files that exist but hold no whole picture: one without bytes, one that begins as a
    // GIF and breaks off after 40 bytes, and one with plain text under a picture's extension.
    write_bytes(dir + "empty.bmp", "");
    write_bytes(dir + "cut.gif", read_bytes(images + "picture.gif").substr(0, 40));
    write_bytes(dir + "text.jpg", "not a picture at all");
    // The script stops at WAIT with its window open and its variables declared, which load() and
    // show() need for the lines they run later.
    s.start("WIN 0 0 200 150 WS_CAPTION \"images\"\nMAINCOLOR 40 160 80\nDEFNUM img x y w h\nDEFSTR f$\nWAIT");
  }
  // Being in the destructor, this also closes the window when an ASSERT ends a test early.
  ~ImageSession() { s.close_by_user(); }

  // The command takes the name of a string variable, so the file name goes in through f$. A load
  // that stores nothing leaves img as it was, and the result is then the earlier value.
  float load(const std::string& file, const std::string& kind) {
    data::store_string(s.machine, "f$", file);
    s.run_lines("LOADIMAGE@STARTPATH img " + kind + " f$");
    return *data::find_number(s.machine, "img");
  }
  // SHOWIMAGE takes variable names and no literal numbers, so the values are stored first. A
  // negative w leaves the size out of the command, while 0 is passed on as a size.
  void show(const std::string& kind, int x, int y, int w = -1, int h = -1) {
    data::store_number(s.machine, "x", x);
    data::store_number(s.machine, "y", y);
    data::store_number(s.machine, "w", w);
    data::store_number(s.machine, "h", h);
    s.run_lines("SHOWIMAGE img " + kind + (w < 0 ? " x y" : " x y w h"));
  }
  // Pixels go row by row from the top left, so x, y is at index y * area_width + x; the reference
  // files and the failure message in MatchWindows rely on this order.
  std::vector<std::uint32_t> area() {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < area_height; ++y) {
      for (int x = 0; x < area_width; ++x) pixels.push_back(s.driver->pixel(s.machine.run.script_window, x, y));
    }
    return pixels;
  }
  // Looks at the 48 x 40 area only, so tests that use it draw at 0, 0.
  bool untouched() {
    for (std::uint32_t p : area()) {
      if (p != background) return false;
    }
    return true;
  }

  Session s;
  std::string dir;
};

// One picture drawn one way. The name is also the name of its reference file, so it has to be
// unique, and renaming a row means renaming that file. A tolerance of 0 asks for equal pixels.
struct ImageRow {
  const char* name;
  const char* file;
  const char* kind;
  int width;  // -1: SHOWIMAGE without a size
  int height;
  int tolerance;  // per colour channel
};

void PrintTo(const ImageRow& r, std::ostream* os) { *os << r.name; }

std::string reference_path(const std::string& name) { return images + "reference/" + name + ".txt"; }

// Reads hexadecimal words parted by any white space. A missing file gives an empty list, which
// callers notice as a difference in size or content.
std::vector<std::uint32_t> read_reference(const std::string& name) {
  std::ifstream in(reference_path(name));
  std::vector<std::uint32_t> pixels;
  std::string word;
  while (in >> word) pixels.push_back(static_cast<std::uint32_t>(std::stoul(word, nullptr, 16)));
  return pixels;
}

// Run with TARN_WRITE_IMAGE_REFERENCES set under Wine, the test writes what
// Windows drew instead of comparing.
void write_reference(const std::string& name, const std::vector<std::uint32_t>& pixels, int row_length) {
  std::ofstream out(reference_path(name));
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    // Room for the six digits of a 24-bit colour and the closing zero.
    char hex[8];
    std::snprintf(hex, sizeof hex, "%06X", pixels[i]);
    // A line ends after each row_length pixels, for people reading the file; the reader treats
    // spaces and line ends alike.
    out << hex << ((i + 1) % static_cast<std::size_t>(row_length) ? ' ' : '\n');
  }
}

// Only the presence of the variable counts, not its value.
bool writing_references() { return std::getenv("TARN_WRITE_IMAGE_REFERENCES") != nullptr; }

// The largest difference in any one of the three colour bytes: 0x102030 and 0x122430 differ by 0,
// 4 and 2, so the result is 4. The bytes become int before the subtraction, as an unsigned
// difference would wrap below zero.
int channel_difference(std::uint32_t a, std::uint32_t b) {
  int most = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
  }
  return most;
}

class ImagePixels : public ::testing::TestWithParam<ImageRow> {};

TEST_P(ImagePixels, MatchWindows) {
  const ImageRow& r = GetParam();
  ImageSession is;
  ASSERT_GT(is.load(r.file, r.kind), 0.0f);
  // Drawn away from the corner, so background is compared on the left and top as well and a
  // shifted picture shows.
  is.show(r.kind, 3, 2, r.width, r.height);
  const std::vector<std::uint32_t> got = is.area();
  // In writing mode the picture drawn becomes the reference and nothing is compared.
  if (writing_references()) return write_reference(r.name, got, area_width);
  const std::vector<std::uint32_t> want = read_reference(r.name);
  // Has to stop the test, since the loop below indexes both lists by the size of one.
  ASSERT_EQ(want.size(), got.size()) << reference_path(r.name);
  int worst = 0;
  // The list's size means no bad pixel yet. The message is printed only on a failure, when a real
  // index has replaced it.
  std::size_t first_bad = want.size();
  for (std::size_t i = 0; i < want.size(); ++i) {
    const int d = channel_difference(want[i], got[i]);
    if (d > r.tolerance && first_bad == want.size()) first_bad = i;
    // The worst difference may lie at another pixel than the first bad one: the check reports how
    // far off the picture is and where it starts to differ.
    worst = std::max(worst, d);
  }
  // The index is turned back into a place: 100 is x 100 % 48 = 4, y 100 / 48 = 2.
  EXPECT_LE(worst, r.tolerance) << "first at x " << first_bad % area_width << " y " << first_bad / area_width;
}

// The JPEG decoders differ in how they upsample colour and round: measured,
// a channel is off by up to 3 in a picture with full colour resolution and
// up to 20 in one with its colour at half resolution. Shrinking ANDs pixels
// bit by bit, which such small differences can change wholesale, so JPEG
// rows only enlarge.
constexpr int jpeg_tolerance = 24;

INSTANTIATE_TEST_SUITE_P(
    Table, ImagePixels,
    ::testing::Values(ImageRow{"bmp_own_size", "picture.bmp", "<BITMAP>", -1, -1, 0},
                      ImageRow{"bmp_enlarged", "picture.bmp", "<BITMAP>", 29, 20, 0},
                      ImageRow{"bmp_shrunk", "picture.bmp", "<BITMAP>", 6, 4, 0},
                      ImageRow{"bmp_wide_and_flat", "picture.bmp", "<BITMAP>", 40, 3, 0},
                      ImageRow{"bmp_to_one_pixel", "picture.bmp", "<BITMAP>", 1, 1, 0},
                      ImageRow{"bmp_zero_sizes_are_its_own", "picture.bmp", "<BITMAP>", 0, 0, 0},
                      ImageRow{"gif_own_size", "picture.gif", "<BITMAP>", -1, -1, 0},
                      ImageRow{"gif_enlarged", "picture.gif", "<BITMAP>", 31, 17, 0},
                      ImageRow{"gif_shrunk", "picture.gif", "<BITMAP>", 5, 4, 0},
                      ImageRow{"png_own_size", "picture.png", "<BITMAP>", -1, -1, 0},
                      ImageRow{"png_enlarged", "picture.png", "<BITMAP>", 20, 13, 0},
                      ImageRow{"jpeg_own_size", "picture.jpg", "<BITMAP>", -1, -1, jpeg_tolerance},
                      ImageRow{"jpeg_stretched", "picture.jpg", "<BITMAP>", 37, 9, jpeg_tolerance},
                      ImageRow{"jpeg_subsampled_photo", "photo.jpg", "<BITMAP>", -1, -1, jpeg_tolerance},
                      ImageRow{"jpeg_subsampled_photo_enlarged", "photo.jpg", "<BITMAP>", 45, 37, jpeg_tolerance},
                      ImageRow{"masked_icon_as_picture", "masked.ico", "<BITMAP>", -1, -1, 0},
                      ImageRow{"masked_icon_as_picture_stretched", "masked.ico", "<BITMAP>", 21, 9, 0},
                      ImageRow{"alpha_icon_as_picture_takes_the_32_wide", "alpha.ico", "<BITMAP>", -1, -1, 0},
                      ImageRow{"masked_icon", "masked.ico", "<ICON>", -1, -1, 0},
                      ImageRow{"alpha_icon", "alpha.ico", "<ICON>", -1, -1, 0},
                      ImageRow{"icon_with_a_size_keeps_its_own", "masked.ico", "<ICON>", 5, 5, 0},
                      // An icon file may hold a PNG in place of a bitmap; its alpha is partly see-through.
                      ImageRow{"png_icon", "png.ico", "<ICON>", -1, -1, 0},
                      ImageRow{"png_icon_as_picture", "png.ico", "<BITMAP>", -1, -1, 0}),
    row_name<::testing::TestParamInfo<ImageRow>>);

TEST(Images, FilesThatLoadNothingGiveZeroAndDrawNothing) {
  ImageSession is;
  for (const char* file : {"missing.bmp", "empty.bmp", "cut.gif", "text.jpg", "picture.png.gone"}) {
    EXPECT_EQ(is.load(file, "<BITMAP>"), 0.0f) << file;
    // After a failed load img holds 0, and showing that reference has to draw nothing and raise no
    // box, with or without a size.
    is.show("<BITMAP>", 0, 0);
    is.show("<BITMAP>", 0, 0, 20, 20);
  }
  EXPECT_EQ(is.load("picture.bmp", "<ICON>"), 0.0f) << "a bitmap is no icon";
  EXPECT_EQ(is.load("picture", "<BITMAP>"), 0.0f) << "no resource of that name";
  EXPECT_TRUE(is.untouched());
  EXPECT_TRUE(is.s.box_lines().empty());
}

// All images held together have one budget of pixels: a script that loads
// in a loop gets 0 once it is spent, as for a file that loads nothing,
// instead of memory without end.
TEST(Images, LoadsPastTheBudgetOfAllImagesGiveZero) {
  ImageSession is;
  // One colour compresses to a small file, but the budget counts pixels: 1024 * 768 = 786432 for
  // each load.
  PngPicture screen{1024, 768, std::vector<std::uint32_t>(1024 * 768, 0x00FF00)};
  ASSERT_TRUE(write_png(is.dir + "screen.png", screen));
  // The division rounds down, so after this many loads less than one picture's worth is left and
  // the next load has to fail.
  const int fit = static_cast<int>(platform::ImageTable<int>::pixel_budget / (1024 * 768));
  // References count up from 1 and nothing is released here, so load i gives i.
  for (int i = 1; i <= fit; ++i) ASSERT_EQ(is.load("screen.png", "<BITMAP>"), static_cast<float>(i)) << i;
  EXPECT_EQ(is.load("screen.png", "<BITMAP>"), 0.0f) << "the budget holds " << fit << " of them";
  EXPECT_TRUE(is.s.box_lines().empty());
}

TEST(Images, KindWordsAreExactAndReferencesStayWithTheirKind) {
  ImageSession is;
  // img still has its starting 0, as the unknown kind word stored nothing.
  EXPECT_EQ(is.load("picture.bmp", "<bitmap>"), 0.0f) << "nothing loaded, nothing stored";
  const float picture = is.load("picture.bmp", "<BITMAP>");
  // The ignored load above used up no reference.
  EXPECT_EQ(picture, 1.0f);
  is.show("<bitmap>", 0, 0);
  // The reference is valid but belongs to a bitmap, so asking for it as an icon draws nothing.
  is.show("<ICON>", 0, 0);
  is.s.run_lines("SHOWIMAGE img <BITMAP> x y w");
  EXPECT_TRUE(is.untouched()) << "another kind word, or five words, draw nothing";
  // Bitmaps and icons share one count: the first icon gets 2 because the bitmap has 1.
  EXPECT_EQ(is.load("masked.ico", "<ICON>"), 2.0f) << "references count up from 1";
  EXPECT_TRUE(is.s.box_lines().empty());
}

TEST(Images, AnIconShownWithASizeIsReleased) {
  ImageSession is;
  ASSERT_GT(is.load("masked.ico", "<ICON>"), 0.0f);
  is.show("<ICON>", 0, 0, 16, 16);
  // Shows that the sized call did draw before its entry was emptied.
  EXPECT_FALSE(is.untouched());
  // Setting the colour again wipes the drawn icon, so that untouched() below sees only what the
  // later calls draw.
  is.s.run_lines("MAINCOLOR 40 160 80");
  is.show("<ICON>", 0, 0);
  is.show("<ICON>", 0, 0, 16, 16);
  EXPECT_TRUE(is.untouched()) << "its entry is empty";
  EXPECT_GT(is.load("masked.ico", "<ICON>"), 0.0f) << "loading it again gives a new entry";
}

// The example picture viewer, its File menu picked as a user would, seen
// through a grid of every eighth pixel of its client area.
TEST(ViewerExample, DrawsTheHillsWhereWindowsDraws) {
  Session s;
  const std::string dir = s.driver->scratch_directory();
  s.driver->set_program_path(dir + "viewer.exe");
  // The picture has to lie in the program's folder before the script starts, because the first
  // grid is taken without any pick.
  write_bytes(dir + "hills.gif", read_bytes(std::string(TARN_SOURCE_DIR) + "/examples/hills.gif"));
  s.start(read_bytes(std::string(TARN_SOURCE_DIR) + "/examples/viewer.rvo"));
  const platform::WindowHandle w = s.machine.run.script_window;
  // Samples columns and rows 0, 8, 16 and so on, row by row, reading the client size anew at each
  // call.
  const auto grid = [&] {
    std::vector<std::uint32_t> pixels;
    const platform::Rect client = s.layer.windows.client_rect(w);
    for (int y = 0; y < client.height; y += 8) {
      for (int x = 0; x < client.width; x += 8) pixels.push_back(s.driver->pixel(w, x, y));
    }
    return pixels;
  };
  const auto pick = [&](int id) {
    s.driver->post_menu_pick(w, id, 0);
    s.layer.windows.dispatch_pending();
  };
  EXPECT_EQ(s.driver->menu_bar(w),
            (std::vector<MenuItemSeen>{
                {"&File", 0, {{"&Original", 1, {}}, {"&Stretched", 2, {}}, {"&Clear", 3, {}}, {"&About", 4, {}}}}}));
  // Samples in one grid row, rounded up as the loop does: a width of 200 gives 25, and 201 gives
  // 26.
  const int row = (s.layer.windows.client_rect(w).width + 7) / 8;
  // Before any pick the viewer has to show the picture at its own size.
  const std::vector<std::uint32_t> own = grid();
  pick(2);
  const std::vector<std::uint32_t> stretched = grid();
  pick(3);
  const std::vector<std::uint32_t> cleared = grid();
  pick(4);
  // Checked before the window closes and in both modes, so a run that writes references still
  // tests the menu.
  EXPECT_EQ(s.box_lines(), (std::vector<std::string>{"[About] A Tarn example: menus and pictures."}));
  s.close_by_user();
  if (writing_references()) {
    write_reference("viewer_own_size", own, row);
    write_reference("viewer_stretched", stretched, row);
    return;
  }
  EXPECT_EQ(own, read_reference("viewer_own_size"));
  EXPECT_EQ(stretched, read_reference("viewer_stretched"));
  // Grey 240 in each channel, 0xF0F0F0. ASSERT stops at the first wrong pixel instead of reporting
  // each one.
  for (std::uint32_t p : cleared) ASSERT_EQ(p, 240u * 0x010101u);
}

class ImageScripts : public ::testing::TestWithParam<WindowCase> {};
TEST_P(ImageScripts, Run) { expect_window_case(GetParam()); }

const std::string win = "WIN 0 0 200 150 WS_CAPTION \"images\"\nDEFNUM img x y\nDEFSTR f$\n";

INSTANTIATE_TEST_SUITE_P(
    Table, ImageScripts,
    ::testing::Values(
        WindowCase{"load_guard", "LOADIMAGE@STARTPATH img <BITMAP> f$", {"[Error] Error:Window is not open!,line: 1"}, 1},
        WindowCase{"show_guard", "SHOWIMAGE img <BITMAP> x y", {"[Error] Error:Window is not open!,line: 1"}, 1},
        WindowCase{"load_undeclared_name", win + "LOADIMAGE@STARTPATH img <BITMAP> g$",
                   {"[Error] Error:String Variable Not Found!'g$',line: 4"}, 1},
        WindowCase{"load_undeclared_reference", win + "LOADIMAGE@STARTPATH other <BITMAP> f$",
                   {"[Error] Error:Variable not found!,line: 4"}, 1},
        WindowCase{"load_other_kind_stores_nothing", win + "LOADIMAGE@STARTPATH other <PICTURE> f$\nSTOP",
                   {"[Error] Message:Program STOP!,line: 5"}, 1},
        WindowCase{"show_literal_reference", win + "SHOWIMAGE 1 <BITMAP> x y",
                   {"[Error] Error:Variable not found!'1',line: 4"}, 1},
        WindowCase{"show_undeclared_y", win + "SHOWIMAGE img <BITMAP> x 10",
                   {"[Error] Error:Variable not found!'10',line: 4"}, 1},
        WindowCase{"show_undeclared_height", win + "SHOWIMAGE img <ICON> x y x hh",
                   {"[Error] Error:Variable not found!'hh',line: 4"}, 1},
        WindowCase{"show_unloaded_reference", win + "SHOWIMAGE img <BITMAP> x y x y\nSTOP",
                   {"[Error] Message:Program STOP!,line: 5"}, 1}),
    row_name<::testing::TestParamInfo<WindowCase>>);

}  // namespace
}  // namespace tarn::test
