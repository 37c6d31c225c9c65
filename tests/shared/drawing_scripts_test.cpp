// FRONTCOLOR, BACKCOLOR, FILLCOLOR, PSET, SETPOS, LINETO, LINE, RECT,
// CIRCLE, PRINT and MAINFONT as scripts on the layer under test: their
// messages and word rules, and the pixels they leave in the backing bitmap.
#include <gtest/gtest.h>

#include "platform/window_state.h"
#include "shared_harness.h"

namespace tarn::test {
namespace {

const std::string win = "WIN 0 0 400 300 WS_CAPTION \"Drawing\"\n";
// It has no newline of its own and goes last in a script. Its box proves that the statement before
// it neither failed nor ended the run.
const std::string went_on = "MESSAGEBOX \"t\" & \"went on\"";

// The exact text of the box a failing script shows. There is no space after the comma, and the
// line number counts from 1 over the whole script, WIN included.
std::string error_at(const std::string& text, int line) { return "[Error] " + text + ",line: " + std::to_string(line); }

// The three suites below share this one fixture and body. Only their prefixes (Colours, Figures,
// Print) differ, and those must stay distinct because the tests are registered under them.
class DrawingMessages : public ::testing::TestWithParam<WindowCase> {};
TEST_P(DrawingMessages, Run) { expect_window_case(GetParam()); }

// Each failing row fails on line 2, right after the WIN.
WindowCase fails(const char* name, const std::string& line, const std::string& text) {
  // The went_on line stands after the failing one on purpose. If the statement wrongly let the
  // script go on, a second box would appear and the one-element list would no longer match.
  return {name, win + line + "\n" + went_on, {error_at(text, 2)}, 1};
}
// Several statements may be passed in one text, separated by newlines. The single expected box
// means that none of them reported an error, but it says nothing about what they drew.
WindowCase goes_on(const char* name, const std::string& lines) {
  return {name, win + lines + "\n" + went_on, {"[t] went on"}, 0};
}

// The rows fix the order of the checks as well as the messages. FRONTCOLOR and BACKCOLOR compare
// before they truncate, so 255.5 fails while 254.9 passes, and a missing variable wins over an
// earlier component out of range, as in 300 green 0. FILLCOLOR has no range check, so -5 and 300
// go on. It looks up x before it looks for RGB, and that keyword must be in capitals although the
// statement name need not be.
INSTANTIATE_TEST_SUITE_P(
    Colours, DrawingMessages,
    ::testing::Values(
        WindowCase{"frontcolor_before_win", "FRONTCOLOR 1 2 3", {error_at("Error:Window is not open!", 1)}, 1},
        WindowCase{"fillcolor_before_win", "FILLCOLOR 1 2 RGB 1 2 3", {error_at("Error:Window is not open!", 1)}, 1},
        fails("frontcolor_two_words", "FRONTCOLOR 0 0", "Wrong number of parametars!"),
        fails("backcolor_two_words", "BACKCOLOR 0 0", "Wrong number of parametars!"),
        fails("frontcolor_256", "FRONTCOLOR 0 0 256", "Error:Value out of range!"),
        fails("backcolor_checks_before_truncating", "BACKCOLOR 255.5 0 0", "Error:Value out of range!"),
        fails("frontcolor_undeclared", "FRONTCOLOR 0 green 0", "Error:Variable not found!"),
        fails("undeclared_before_range", "FRONTCOLOR 300 green 0", "Error:Variable not found!"),
        goes_on("frontcolor_negative_and_other_words", "FRONTCOLOR -5 +5 #\nBACKCOLOR 254.9 0 0"),
        fails("fillcolor_five_words", "FILLCOLOR 12 60 RGB 100 160", "Error:Wrong number of parametars!"),
        fails("fillcolor_rgb_in_lower_case", "FillColor 12 60 rgb 100 160 100", "Error:Keyword 'RGB' not found!"),
        fails("fillcolor_reads_x_before_rgb", "FILLCOLOR x 60 rgb 100 160 100", "Error:Variable not found!"),
        fails("fillcolor_undeclared_component", "FILLCOLOR 1 1 RGB 1 g 3", "Error:Variable not found!"),
        goes_on("fillcolor_negative_literal", "FILLCOLOR 1 1 RGB -5 300 0")),
    row_name<::testing::TestParamInfo<WindowCase>>);

INSTANTIATE_TEST_SUITE_P(
    Figures, DrawingMessages,
    ::testing::Values(
        WindowCase{"drawing_before_win_goes_on",
                   "PSET 5 5\nSETPOS 1 1\nLINETO 9 9\nLINE 1 1 5 5\nRECT 1 1 5 5\nCIRCLE 5 5 5\n" + went_on,
                   {"[t] went on"},
                   0},
        WindowCase{"checks_before_win_still_apply", "PSET 5", {error_at("Error:Wrong number of parametars!", 1)}, 1},
        fails("pset_one_word", "PSET 5", "Error:Wrong number of parametars!"),
        fails("pset_undeclared", "PSET 5 y", "Error:Variable not found!"),
        fails("setpos_one_word", "SETPOS 5", "Error:Wrong number of parametars!"),
        fails("lineto_undeclared", "LINETO x 5", "Error:Variable not found!"),
        fails("line_three_words", "LINE 1 2 3", "Error:Wrong number of parametars!"),
        fails("line_rgb_too_few", "LINE 1 2 3 4 RGB 1 2", "Error:Missing parametars after 'RGB'!"),
        fails("line_undeclared_component", "LINE 1 2 3 4 RGB 1 2 b", "Error:Variable not found!"),
        fails("line_undeclared_before_rgb_check", "LINE 1 2 3 y2 RGB", "Error:Variable not found!"),
        goes_on("line_other_fifth_word", "LINE 1 2 3 4 rgb 1\nLINE 1 2 3 4 RGB -5 .5 9"),
        fails("rect_three_words", "RECT 1 2 3", "Error:Wrong number of parametars!"),
        fails("rect_rgb_five_components", "RECT 1 2 3 4 RGB 1 2 3 4 5", "Error:Missing parametars after 'RGB'!"),
        fails("rect_undeclared_height", "RECT 1 2 3 h", "Error:Variable not found!"),
        fails("circle_two_words", "CIRCLE 1 2", "Error:Wrong number of parametars!"),
        fails("circle_undeclared_centre", "CIRCLE 1 y 3", "Error:Variable not found!"),
        fails("circle_undeclared_radius", "CIRCLE 1 2 r", "Error:Variable not found! (after parametar 3)"),
        goes_on("circle_ignores_further_words", "CIRCLE 50 50 10 RGB 1 2 3\nCIRCLE 50 50 -10"),
        goes_on("sizes_far_beyond_the_bitmap",
                "CIRCLE 5 5 2000000000\nCIRCLE -2000000000 5 9\nRECT -2000000000 -2000000000 2147483647 2147483647 RGB 1 1 1 "
                "2 2 2\nLINE 2147483647 -2147483648 -2147483648 2147483647\nFILLCOLOR 3 3 RGB 1 2 3")),
    row_name<::testing::TestParamInfo<WindowCase>>);

const std::string vars = "DEFNUM v\nDEFSTR s$\nDEFNUM a.2\nDEFNUM i\nDEFINT k\n";

// What PRINT looks up depends on the kind of its third word. A number or string variable needs
// valid x and y words, a quoted text accepts the undeclared a and b, and the DEFINT variable k
// prints nothing and leaves x and y unreported. A word with a dot is taken as an element, which is
// why 3.5 gives the AE message. MAINFONT wants its flags in capitals and its face in quotes; an
// unquoted face passes without an error.
INSTANTIATE_TEST_SUITE_P(
    Print, DrawingMessages,
    ::testing::Values(
        WindowCase{"print_before_win", "PRINT 1 2 \"x\"", {error_at("Error:Window is not open!", 1)}, 1},
        fails("print_one_word", "PRINT 1", "Error:Wrong parametars after PRINT!"),
        fails("print_two_words", "PRINT 1 2", "Error:String missing or invalid!"),
        fails("print_unclosed_quote", "PRINT 1 2 \"abc", "Error:Invalid String!"),
        fails("print_literal_number_is_an_element", "PRINT 1 2 3.5", "Error(AE):Variable not found!'3.5'"),
        fails("print_undeclared_word", "PRINT 1 2 word", "Error:Variable not found!'word'"),
        WindowCase{"print_undeclared_index", win + vars + "PRINT 1 2 a.j", {error_at("Error(INDEX):Index Variable not found!'j'", 7)}, 1},
        WindowCase{"print_undeclared_element", win + vars + "i = 3\nPRINT 1 2 a.i", {error_at("Error(AE):Variable not found!'a.3'", 8)}, 1},
        WindowCase{"print_undeclared_x", win + vars + "PRINT x 2 v", {error_at("Error:Variable not found!'x'", 7)}, 1},
        WindowCase{"print_undeclared_y_of_a_string", win + vars + "PRINT 1 y s$", {error_at("Error:Variable not found!'y'", 7)}, 1},
        goes_on("print_forms", vars + "i = 2\nPRINT 1 2 v\nPRINT -1 .5 s$\nPRINT 1 2 a.2\nPRINT 1 2 a.i\nPRINT a b \"q\""),
        goes_on("print_other_kinds_print_nothing", vars + "PRINT x y k"),
        fails("mainfont_flag_in_lower_case", "MAINFONT 10 400 <italic> \"Arial\"", "Error:Invalid Font flag!'<italic>'"),
        fails("mainfont_without_face", "MAINFONT 10 400 0", "Error(SF):String missing or invalid!"),
        fails("mainfont_unclosed_face", "MAINFONT 10 400 <UNDERLINE> \"Arial", "Error:Invalid String!'\"Arial'"),
        goes_on("mainfont_unquoted_face_changes_nothing", "MAINFONT 10 400 0 Arial"),
        goes_on("font_sizes_from_nothing_to_far_too_large",
                "MAINFONT 100000 400 0 \"Arial\"\nPRINT 0 0 \"Wide\"\nMAINFONT -5 700 0 \"Tahoma\"\nPRINT 0 0 \"x\"\n"
                "MAINFONT 0 400 <UNDERLINE> \"MS Sans Serif\"\nPRINT 0 0 \"x\""),
        WindowCase{"mainfont_before_win", "MAINFONT 10 400 0 \"Arial\"", {error_at("Error:Window is not open!", 1)}, 1}),
    row_name<::testing::TestParamInfo<WindowCase>>);

// A box of pixels that must all have a colour, must hold it somewhere, or
// must not hold it anywhere.
struct PixelCheck {
  // Bitmap pixels with x and y at the top left. The box covers x to x + width - 1 and y to y +
  // height - 1, so {44, 30, 280, 1} ends at column 323.
  int x, y, width, height;
  std::uint32_t colour;
  // The default lets a row leave the rule out, as nearly all boxes do. The looser some is for
  // text, whose exact pixels depend on the font.
  enum class Rule { all, some, none } rule = Rule::all;
};

struct PixelCase {
  // It also becomes the test's name, so it has to be unique in the table and made of letters,
  // digits and underscores.
  const char* name;
  std::string lines;  // after WIN and a grey window
  std::vector<PixelCheck> checks;
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name in a
// failure; without it the report would be a dump of the struct's bytes.
void PrintTo(const PixelCase& c, std::ostream* os) { *os << c.name; }

// Red is the lowest byte and blue the third, the reverse of the usual RRGGBB notation, so red is
// 0x0000FF and blue 0xFF0000. Grey is 200 in each byte, matching the MAINCOLOR that the test puts
// before each row.
constexpr std::uint32_t black = 0, white = 0xFFFFFF, red = 0x0000FF, blue = 0xFF0000, grey = 0xC8C8C8;
// Built as red + 256 * green + 65536 * blue, so the script's 240 240 220 gives 0xDCF0F0.
constexpr std::uint32_t cream = 240 + 256 * 240 + 65536 * 220, green = 100 + 256 * 160 + 65536 * 100;
using R = PixelCheck::Rule;

class DrawingPixels : public ::testing::TestWithParam<PixelCase> {};

TEST_P(DrawingPixels, Run) {
  const PixelCase& c = GetParam();
  Session s;
  // MAINCOLOR gives untouched pixels a known colour, which is how rows show that something was not
  // drawn. The closing WAIT keeps the window and its bitmap there to be read.
  s.start(win + "MAINCOLOR 200 200 200\n" + c.lines + "\nWAIT");
  // A script error shows a box, so this stops the test with the message itself rather than with a
  // series of wrong pixels.
  ASSERT_EQ(s.box_lines(), std::vector<std::string>{});
  const auto w = s.machine.run.script_window;
  for (const PixelCheck& k : c.checks) {
    const std::vector<std::uint32_t> box = s.driver->bitmap(w, k.x, k.y, k.width, k.height);
    const auto count = std::count(box.begin(), box.end(), k.colour);
    // One row checks several boxes and a failed expectation does not stop the loop, so each
    // failure has to name its own box.
    const std::string where = "box " + std::to_string(k.x) + "," + std::to_string(k.y) + " " +
                              std::to_string(k.width) + "x" + std::to_string(k.height);
    switch (k.rule) {
      // count is signed and size() is not; the cast avoids comparing the two kinds.
      case R::all: EXPECT_EQ(count, static_cast<long>(box.size())) << where; break;
      case R::some: EXPECT_GT(count, 0) << where; break;
      case R::none: EXPECT_EQ(count, 0) << where; break;
    }
  }
  s.close_by_user();
}

// RECT takes a width and height: 44 30 280 70 ends at column 323 and row 99, and column 324 and
// row 100 stay grey. Lines leave out their last pixel, which the next LINETO then draws as its
// first. Coordinates truncate toward zero, so -0.5 draws in row 0 but -7.9 falls outside.
// Components are summed without a limit: 256 as red becomes green 1, and 300 as blue keeps 300 -
// 256 = 44.
INSTANTIATE_TEST_SUITE_P(
    Table, DrawingPixels,
    ::testing::Values(
        PixelCase{"filled_rectangle_excludes_right_and_bottom",
                  "RECT 44 30 280 70 RGB 0 0 0 240 240 220",
                  {{44, 30, 280, 1, black}, {44, 30, 1, 70, black}, {323, 30, 1, 70, black}, {44, 99, 280, 1, black},
                   {45, 31, 278, 68, cream}, {324, 30, 1, 71, grey}, {44, 100, 281, 1, grey}}},
        PixelCase{"outline_keeps_the_inside",
                  "FRONTCOLOR 255 0 0\nRECT 60 30 20 70",
                  {{60, 30, 20, 1, red}, {79, 30, 1, 70, red}, {61, 31, 18, 68, grey}}},
        PixelCase{"circle_and_fill_inside_it",
                  "CIRCLE 15 62 10\nFillColor 15 62 RGB 100 160 100",
                  {{12, 52, 6, 1, black}, {5, 59, 1, 6, black}, {10, 58, 10, 8, green}, {0, 0, 60, 40, green, R::none}}},
        PixelCase{"fill_of_an_open_figure_takes_the_window",
                  "LINE 10 10 60 10\nFILLCOLOR 30 30 RGB 0 0 255\nFILLCOLOR 20 10 RGB 0 0 255",
                  {{0, 0, 100, 10, blue}, {10, 10, 50, 1, blue}, {0, 11, 100, 20, blue}}},
        PixelCase{"pset_in_the_front_colour_with_truncated_coordinates",
                  "PSET 7.9 3\nFRONTCOLOR 0 0 255\nPSET -7.9 5\nPSET .5 6\nPSET 9 -0.5",
                  {{7, 3, 1, 1, black}, {8, 3, 1, 1, grey}, {0, 6, 1, 1, blue}, {9, 0, 1, 1, blue}, {0, 5, 1, 1, grey}}},
        PixelCase{"line_rgb_keeps_the_front_colour",
                  "FRONTCOLOR 255 0 0\nLINE 0 20 50 20 RGB 0 0 255\nLINETO 50 30\nLINE 0 40 10 40 rgb 0 0 0",
                  {{0, 20, 50, 1, blue}, {50, 20, 1, 1, red}, {50, 21, 1, 9, red}, {50, 30, 1, 1, grey},
                   {0, 40, 10, 1, red}}},
        PixelCase{"lineto_from_setpos_leaves_out_its_end",
                  "SETPOS 5 50\nLINETO 5 60\nLINETO 15 60",
                  {{5, 50, 1, 10, black}, {5, 60, 10, 1, black}, {15, 60, 1, 1, grey}}},
        PixelCase{"components_above_255_carry",
                  "RECT 100 100 10 10 RGB 256 0 0 0 0 300",
                  {{100, 100, 10, 1, 256}, {101, 101, 8, 8, 65536 * 44}}},
        PixelCase{"print_is_opaque_in_the_colours",
                  "FRONTCOLOR 255 0 0\nBACKCOLOR 255 255 255\nPRINT 20 150 \"WWWW\"\nBACKCOLOR 0 0 255\nPRINT 20 150 \".\"",
                  {{20, 150, 2, 2, blue}, {40, 150, 10, 10, red, R::some}, {40, 150, 10, 10, white, R::some},
                   {19, 150, 1, 10, grey}}}),
    [](const ::testing::TestParamInfo<PixelCase>& row) { return std::string(row.param.name); });

TEST(Drawing, PrintMovesThePositionToTheEndOfTheText) {
  Session s;
  s.start(win + "DEFNUM v\nv = 2.5\nPRINT 30 40 v\nWAIT");
  const auto w = s.machine.run.script_window;
  const auto [x, y] = s.driver->position(w);
  // The width depends on the font, so this is only a lower bound that rules out a position left at
  // the start of the text.
  EXPECT_GT(x, 30 + 10) << "' 2.50' is wider than 10 pixels";
  EXPECT_EQ(y, 40);
  // Runs on the window that is still waiting. The line can only start at the x read above if PRINT
  // really moved the drawing position there.
  s.run_lines("LINETO 300 40");
  EXPECT_EQ(s.driver->pixel(w, x, 40), 0u) << "LINETO starts where the text ended";
  s.close_by_user();
}

TEST(Drawing, MainfontAndColoursAreTheWindowsState) {
  Session s;
  s.start(win + "MAINFONT 12 700 <ITALIC> \"Courier New\"\nFRONTCOLOR 1 2 3\nBACKCOLOR 4 5 6\nWAIT");
  const platform::WindowState state = s.driver->window_state(s.machine.run.script_window);
  // The reads below dereference the optional, so the test has to stop here when no font is set.
  ASSERT_TRUE(state.font.has_value());
  EXPECT_EQ(state.font->face, "Courier New");
  EXPECT_EQ(state.font->points, 12);
  EXPECT_EQ(state.font->weight, 700);
  EXPECT_TRUE(state.font->italic);
  EXPECT_FALSE(state.font->underline);
  // The components 1, 2 and 3 go from the lowest byte up, which makes 0x030201. Three different
  // values would show up a swapped order.
  EXPECT_EQ(state.text_colour, 0x030201u);
  EXPECT_EQ(state.text_background, 0x060504u);
  s.close_by_user();
}

}  // namespace
}  // namespace tarn::test
