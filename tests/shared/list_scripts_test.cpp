// ADDSTRING, GETSTRING, GETSELECTED, the scroll-bar statements, GETSTATE,
// GETLINECOUNT, GETLINE and GETAREASIZE, as scripts on the layer under test.
#include <gtest/gtest.h>

#include "data/variables.h"
#include "shared_harness.h"
#include "data/data_state.h"

namespace tarn::test {
namespace {

// One control of each class the statements read, and the variables the rows use.
const std::string form =
    "WIN 0 0 400 300 WS_CAPTION \"Lists\"\n"
    "DEFNUM n id i lo hi\n"
    "DEFSTR s$ t$\n"
    "SETDECIMALS 0\n"
    "wControl WLISTBOX 10 10 100 80 LSTANDARD 100\n"
    "wControl WLISTBOX 120 10 100 80 LSORT 101\n"
    "wControl WCOMBOBOX 230 10 100 120 DROPLIST 102\n"
    "wControl WSCROLLBAR 340 10 16 100 VSCROLL 103\n"
    "wControl WCHECKBOX 10 100 100 20 NORMAL 104\n"
    "wControl WEDITBOX 10 130 150 60 MULTILINE 105\n"
    "wControl WRICHEDIT 170 130 150 60 MULTILINE 106\n"
    "wControl WBUTTON 10 200 60 20 SYS_TYPE 107\n"
    "wControl WEDITBOX 80 200 100 20 FLAT 108\n";
// Has to match the number of lines in form: 4 for the window, variables and decimals, and 9
// controls. A line added there without raising this shifts every line number expected below.
constexpr int form_lines = 13;

// The failure box of the k-th line after the form.
std::string error_at(const std::string& text, int k) {
  return "[Error] " + text + ",line: " + std::to_string(form_lines + k);
}

// Shows a number variable as "[v]  N" (numbers are written with a blank first).
std::string show(const std::string& variable) {
  // Adds two script lines and overwrites s$, which matters when counting lines for error_at() or
  // when a row still needs its s$.
  return "CONVERT s$ = STR$(" + variable + ")\nMESSAGEBOX \"v\" & s$\n";
}
// One script line that shows whatever t$ holds; rows set t$ to "x" first where they must prove
// that a statement emptied it.
const std::string show_text = "MESSAGEBOX \"v\" & t$\n";
// Its box proves that the statement before it neither stopped the script nor showed a box. It has
// no line break at the end, so it has to be the last piece of a row.
const std::string went_on = "MESSAGEBOX \"t\" & \"went on\"";

// Each row is a name, a script and the boxes it should show, in order and written as "[caption]
// text". A row passes only through what the script displays, which is why results are sent through
// show() or show_text.
class ListScripts : public ::testing::TestWithParam<WindowCase> {};
TEST_P(ListScripts, Run) { expect_window_case(GetParam()); }

// Fractions are where the statements differ. ADDSTRING truncates its id, so 101.5 adds to 101,
// while GETSTRING rounds and reads the empty 102. Halves go to the even number: 100.5 reads 100,
// and index 1.5 reads item 2. SETSCROLLRANGE rounds its id, 102.6 to 103, but truncates its
// limits, -5.9 to -5. Missing controls differ too: some statements go on silently without even
// looking up the result variable, others stop with an error box.
INSTANTIATE_TEST_SUITE_P(
    Statements, ListScripts,
    ::testing::Values(
        WindowCase{"addstring_keeps_the_blanks_of_a_quoted_text",
                   form + "ADDSTRING 100 \"Red  apple\"\nGETSTRING 100 0 t$\n" + show_text, {"[v] Red  apple"}},
        WindowCase{"addstring_quoted_text_without_closing_quote",
                   form + "ADDSTRING 100 \"open end\nGETSTRING 100 0 t$\n" + show_text, {"[v] open end"}},
        WindowCase{"sorted_list_orders_its_items",
                   form + "s$ = \"pear\"\nADDSTRING 101 s$\ns$ = \"apple\"\nADDSTRING 101 s$\n"
                          "s$ = \"fig\"\nADDSTRING 101 s$\n"
                          "GETSTRING 101 0 t$\n" + show_text + "GETSTRING 101 1 t$\n" + show_text +
                          "GETSTRING 101 2 t$\n" + show_text,
                   {"[v] apple", "[v] fig", "[v] pear"}},
        WindowCase{"combo_box_keeps_the_order_of_adding",
                   form + "ADDSTRING 102 \"pear\"\nADDSTRING 102 \"apple\"\nGETSTRING 102 1 t$\n" + show_text,
                   {"[v] apple"}},
        WindowCase{"combo_box_items",
                   form + "ADDSTRING 102 \"one\"\nADDSTRING 102 \"two\"\nGETSTRING 102 1 t$\n" + show_text +
                          "GETSELECTED 102 n\n" + show("n"),
                   {"[v] two", "[v]  -1"}},
        WindowCase{"getstring_past_the_last_item_is_empty",
                   form + "ADDSTRING 100 \"a\"\nt$ = \"x\"\nGETSTRING 100 1 t$\n" + show_text, {"[v] "}},
        WindowCase{"addstring_on_a_button_adds_nothing",
                   form + "ADDSTRING 107 \"x\"\ns$ = \"y\"\nADDSTRING 107 s$\nGETSTRING 107 0 t$\n" + show_text,
                   {"[v] "}},
        WindowCase{"addstring_on_a_missing_control_goes_on",
                   form + "ADDSTRING 300 \"x\"\nADDSTRING 300 s$\n" + went_on, {"[t] went on"}},
        WindowCase{"addstring_undeclared_string_even_without_control", form + "ADDSTRING 300 x$",
                   {error_at("Error:String Variable Not Found!'x$'", 1)}, 1},
        WindowCase{"addstring_undeclared_id", form + "ADDSTRING k \"x\"",
                   {error_at("Error(ID):Varible Not Found!'k'", 1)}, 1},
        WindowCase{"id_word_that_is_no_number", form + "GETSELECTED #1 n",
                   {error_at("Error(ID):Varible Not Found!'#1'", 1)}, 1},
        WindowCase{"addstring_truncates_its_id_the_others_round",
                   form + "id = 101.5\nADDSTRING id \"one\"\nGETSTRING id 0 t$\n" + show_text +
                          "GETSTRING 101 0 t$\n" + show_text + "id = 100.5\nADDSTRING id \"two\"\n"
                          "GETSTRING id 0 t$\n" + show_text,
                   {"[v] ", "[v] one", "[v] two"}},
        WindowCase{"getstring_index_variable_rounds",
                   form + "ADDSTRING 100 \"a\"\nADDSTRING 100 \"b\"\nADDSTRING 100 \"c\"\ni = 1.5\n"
                          "GETSTRING 100 i t$\n" + show_text,
                   {"[v] c"}},
        WindowCase{"getstring_undeclared_index", form + "GETSTRING 300 j t$",
                   {error_at("Error:Varible Not Found!'j'", 1)}, 1},
        WindowCase{"getstring_undeclared_result", form + "GETSTRING 100 0 n",
                   {error_at("Error:Variable Not Found!'n'", 1)}, 1},
        WindowCase{"getstring_missing_control_is_silent", form + "GETSTRING 300 0 none$\n" + went_on,
                   {"[t] went on"}},
        WindowCase{"getselected_without_selection_and_on_a_button",
                   form + "GETSELECTED 100 n\n" + show("n") + "n = 5\nGETSELECTED 107 n\n" + show("n"),
                   {"[v]  -1", "[v]  -1"}},
        WindowCase{"getselected_missing_control_leaves_the_variable",
                   form + "n = 7\nGETSELECTED 300 n\n" + show("n") + "GETSELECTED 300 none\n" + went_on,
                   {"[v]  7", "[t] went on"}},
        WindowCase{"getselected_undeclared_result", form + "GETSELECTED 100 q",
                   {error_at("Error:Variable Not Found!'q'", 1)}, 1},
        WindowCase{"getstate_of_a_check_box_and_of_a_list",
                   form + "GETSTATE 104 n\n" + show("n") + "GETSTATE 100 n\n" + show("n"), {"[v]  0", "[v]  -1"}},
        WindowCase{"getstate_missing_control", form + "GETSTATE 300 n",
                   {error_at("Error(ID):Control Not Found!'300'", 1)}, 1},
        WindowCase{"getstate_undeclared_result", form + "GETSTATE 104 q",
                   {error_at("Error:Varible Not Found!'q'", 1)}, 1},
        WindowCase{"getlinecount_of_empty_edits_and_of_a_list",
                   form + "GETLINECOUNT 105 n\n" + show("n") + "GETLINECOUNT 106 n\n" + show("n") +
                          "GETLINECOUNT 100 n\n" + show("n"),
                   {"[v]  1", "[v]  1", "[v]  0"}},
        WindowCase{"getlinecount_missing_control", form + "GETLINECOUNT 300 n",
                   {error_at("Error(ID):Control Not Found!'300'", 1)}, 1},
        WindowCase{"getline_past_the_last_line_and_of_a_button",
                   form + "t$ = \"x\"\nGETLINE 105 3 t$\n" + show_text + "t$ = \"x\"\nGETLINE 107 0 t$\n" + show_text,
                   {"[v] ", "[v] "}},
        WindowCase{"getline_undeclared_index_before_the_control", form + "GETLINE 300 j t$",
                   {error_at("Error(ID):Varible Not Found!'j'", 1)}, 1},
        // Given a text with a line break, a single-line rich edit keeps the
        // first line, and reads it back with the break, as a rich edit gives
        // each line.
        WindowCase{"single_line_rich_edit_given_two_lines",
                   form + "wControl WRICHEDIT 10 240 150 24 SINGLE 109\ns$ = \"one\"\nLET s$ = s$ + CRLF\n"
                          "t$ = \"two\"\nLET s$ = s$ + t$\nSETTEXT 109 s$\nSETTEXT 106 s$\nGETLINECOUNT 109 n\n" +
                          show("n") + "GETLINECOUNT 106 n\n" + show("n") + "GETLINE 109 0 t$\n" + show_text +
                          "t$ = \"x\"\nGETLINE 109 1 t$\n" + show_text,
                   {"[v]  1", "[v]  2", "[v] one\\r\\n", "[v] "}},
        WindowCase{"getline_missing_control", form + "GETLINE 300 0 t$",
                   {error_at("Error(ID):Control Not Found!'300'", 1)}, 1},
        WindowCase{"getline_undeclared_result", form + "GETLINE 105 0 q$",
                   {error_at("Error:Varible Not Found!'q$'", 1)}, 1},
        WindowCase{"setscrollrange_moves_the_thumb_to_the_minimum",
                   form + "SETSCROLLRANGE 103 10 90\nGETSCROLLPOSITION 103 n\n" + show("n") +
                          "GETTHUMBPOSITION 103 n\n" + show("n"),
                   {"[v]  10", "[v]  10"}},
        WindowCase{"setscrollrange_truncates_variables",
                   form + "lo = -5.9\nhi = 20.9\nid = 102.6\nSETSCROLLRANGE id lo hi\nGETSCROLLPOSITION 103 n\n" +
                          show("n"),
                   {"[v]  -5"}},
        WindowCase{"setscrollrange_negative_literal_is_no_number", form + "SETSCROLLRANGE 103 -5 10",
                   {error_at("Error:Varible Not Found!'-5'", 1)}, 1},
        WindowCase{"setscrollrange_undeclared_maximum", form + "SETSCROLLRANGE 300 0 top",
                   {error_at("Error:Varible Not Found!'top'", 1)}, 1},
        WindowCase{"setscrollrange_missing_control", form + "SETSCROLLRANGE 300 0 10",
                   {error_at("Error(SR):ID Not Found!'300'", 1)}, 1},
        WindowCase{"setscrollrange_window_bars", form + "SETSCROLLRANGE -1 0 50\nSETSCROLLRANGE -2 5 10\n" + went_on,
                   {"[t] went on"}},
        WindowCase{"getareasize_gives_up_the_room_of_the_window_bars_they_show",
                   form + "GETAREASIZE n id lo hi\n" + show("lo") + "SETSCROLLRANGE -2 0 200\nGETAREASIZE n id lo hi\n" +
                          show("lo") + show("hi") + "SETSCROLLRANGE -1 0 50\nGETAREASIZE n id lo hi\n" + show("hi") +
                          "SETSCROLLRANGE -2 4 4\nGETAREASIZE n id lo hi\n" + show("lo") + show("hi"),
                   {"[v]  394", "[v]  377", "[v]  275", "[v]  258", "[v]  394", "[v]  258"}},
        WindowCase{"scroll_reads_of_other_classes_give_zero",
                   form + "n = 4\nGETSCROLLPOSITION 100 n\n" + show("n") + "n = 4\nGETTHUMBPOSITION 104 n\n" +
                          show("n") + "SETSCROLLRANGE 100 1 2\n" + went_on,
                   {"[v]  0", "[v]  0", "[t] went on"}},
        WindowCase{"getscrollposition_missing_control_is_silent", form + "GETSCROLLPOSITION 300 q\n" + went_on,
                   {"[t] went on"}},
        WindowCase{"getthumbposition_undeclared_result", form + "GETTHUMBPOSITION 103 q",
                   {error_at("Error:Variable Not Found!'q'", 1)}, 1},
        WindowCase{"getareasize_needs_four_words", form + "GETAREASIZE n id i",
                   {error_at("Error:Wrong Number of Parametars!", 1)}, 1},
        WindowCase{"getareasize_stores_until_the_first_unknown",
                   form + "n = 9\nid = 9\nGETAREASIZE n id w h", {error_at("Error:Variable Not Found!'w'", 3)}, 1},
        WindowCase{"guard_before_win", "GETSELECTED 100 n", {"[Error] Error:Window is not open!,line: 1"}, 1}),
    row_name<::testing::TestParamInfo<WindowCase>>);

// A started form, with values read back from the store after each statement.
class Form {
 public:
  // Ending in WAIT keeps the script paused with its window open, so a test can run more statements
  // and touch the controls between them.
  Form() { s.start(form + "WAIT"); }
  // Ends the waiting script the way a user would, while the session is still alive.
  ~Form() { s.close_by_user(); }
  // The lookup result is dereferenced unchecked, so name must be one that form declares with
  // DEFNUM: n, id, i, lo or hi.
  float number(const char* name) { return *data::vars(s.machine).number(name); }
  // Likewise only for s$ and t$, the strings form declares.
  std::string text(const char* name) { return *data::vars(s.machine).string(name); }
  platform::WindowHandle window() { return s.machine.run.script_window; }
  // Every control of the form is there, so a test may use its objects.
  bool ready() {
    // The ids are those of the nine controls in form; a control added there needs this range
    // extended. Tests assert ready() first because they use the control pointers without checking
    // them.
    for (int id = 100; id <= 108; ++id) {
      if (!s.layer.controls.control_exists(window(), id)) return false;
    }
    return true;
  }
  // Public because tests run statements and reach the controls through it directly.
  Session s;
};

// Selects on the control objects, past the script, and then checks that GETSELECTED reads the
// control's present state rather than anything the script remembers. Indexes count from 0, and -1
// means nothing is selected.
TEST(Lists, SelectionsMadeByTheUserAreRead) {
  Form f;
  ASSERT_TRUE(f.ready());
  // These lines run on the same machine that is paused at WAIT, so the items and variables stay
  // for the later calls.
  f.s.run_lines("ADDSTRING 100 \"a\"\nADDSTRING 100 \"b\"\nADDSTRING 102 \"x\"\nADDSTRING 102 \"y\"");
  f.s.layer.controls.list_box(f.window(), 100)->select(1);
  // Index 0 is chosen so that a real selection of the first item is told apart from -1.
  f.s.layer.controls.combo_box(f.window(), 102)->select(0);
  f.s.run_lines("GETSELECTED 100 n\nGETSELECTED 102 i");
  EXPECT_EQ(f.number("n"), 1);
  EXPECT_EQ(f.number("i"), 0);
  // Clears the selection again; n still holds 1, so the -1 read next must have come from the
  // control.
  f.s.layer.controls.list_box(f.window(), 100)->select(-1);
  f.s.run_lines("GETSELECTED 100 n");
  EXPECT_EQ(f.number("n"), -1);
}

TEST(Lists, CheckStatesAndEditLines) {
  Form f;
  ASSERT_TRUE(f.ready());
  f.s.layer.controls.button(f.window(), 104)->set_check_state(1);
  // Two breaks make three lines, the last one empty, so index 2 is a real line that happens to be
  // blank.
  f.s.layer.controls.set_control_text(f.window(), 105, "first\r\nsecond\r\n");
  f.s.layer.controls.set_control_text(f.window(), 108, "single");
  f.s.run_lines("GETSTATE 104 n\nGETLINECOUNT 105 i\nGETLINE 105 1 s$\nGETLINE 108 0 t$");
  EXPECT_EQ(f.number("n"), 1);
  EXPECT_EQ(f.number("i"), 3) << "the line after the last CR LF counts";
  // A plain edit gives the line without its break, unlike the rich edit further down.
  EXPECT_EQ(f.text("s$"), "second");
  EXPECT_EQ(f.text("t$"), "single");
  // Control 108 holds a single line, and index 3 still gives its whole text. The multi-line edit
  // goes by the index.
  f.s.run_lines("GETLINE 105 2 s$\nGETLINE 108 3 t$");
  EXPECT_EQ(f.text("s$"), "");
  EXPECT_EQ(f.text("t$"), "single") << "a single-line edit has its one line at every index";

  // A rich edit gives each line with its break, and ends its last one too.
  f.s.layer.controls.set_control_text(f.window(), 106, "first\r\nsecond");
  // The text has no break after "second", yet the rich edit adds one when the line is read. A
  // script comparing lines has to allow for this difference between the two classes.
  f.s.run_lines("GETLINECOUNT 106 i\nGETLINE 106 0 s$\nGETLINE 106 1 t$");
  EXPECT_EQ(f.number("i"), 2);
  EXPECT_EQ(f.text("s$"), "first\r\n");
  EXPECT_EQ(f.text("t$"), "second\r\n");
  // Here index 2 is past the last line. s$ still holds "first\r\n", so the statement has to empty
  // it.
  f.s.run_lines("GETLINE 106 2 s$");
  EXPECT_EQ(f.text("s$"), "");
}

// A control can hold more than a string variable, so both statements have to cut what they read to
// data::string_field characters and keep the beginning.
TEST(Lists, LongItemsAndLinesAreCutToAStringVariable) {
  Form f;
  ASSERT_TRUE(f.ready());
  const std::string long_text(300, 'q');
  // Put in through the control itself; going through a script variable would cut the text before
  // the read under test.
  f.s.layer.controls.list_box(f.window(), 100)->add_item(long_text);
  f.s.layer.controls.set_control_text(f.window(), 105, long_text);
  f.s.run_lines("GETSTRING 100 0 s$\nGETLINE 105 0 t$");
  EXPECT_EQ(f.text("s$"), long_text.substr(0, data::string_field));
  EXPECT_EQ(f.text("t$"), long_text.substr(0, data::string_field));
}

// A thumb position is held inside its range, both ends included. Setting a range on a scroll-bar
// control also moves the thumb to the new minimum, whatever its position was.
TEST(Lists, ScrollRangesAndPositionsAtAndBeyondTheirEnds) {
  Form f;
  ASSERT_TRUE(f.ready());
  f.s.run_lines("SETSCROLLRANGE 103 10 90");
  // The pointer is fetched once and used across later SETSCROLLRANGE statements, which change this
  // bar rather than replace it.
  platform::ScrollBar* bar = f.s.layer.controls.scroll_bar(f.window(), 103);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->range(), (platform::ScrollBar::Range{10, 90}));
  bar->set_position(90);
  f.s.run_lines("GETSCROLLPOSITION 103 n");
  EXPECT_EQ(f.number("n"), 90) << "the maximum is a position";
  bar->set_position(200);
  f.s.run_lines("GETSCROLLPOSITION 103 n");
  EXPECT_EQ(f.number("n"), 90) << "beyond the maximum stops there";
  // Below the minimum the thumb stops at 10, the low end of the range, and not at 0.
  bar->set_position(-7);
  f.s.run_lines("GETSCROLLPOSITION 103 n");
  EXPECT_EQ(f.number("n"), 10);
  bar->set_position(50);
  // The old position 50 lies outside 0 to 20. Merely pulling it in would give 20, so the 0
  // expected here shows that the thumb is really reset.
  f.s.run_lines("SETSCROLLRANGE 103 0 20\nGETSCROLLPOSITION 103 n");
  EXPECT_EQ(f.number("n"), 0) << "a control's thumb goes to the new minimum";
  // A range of one value is allowed and leaves 5 as the only position.
  f.s.run_lines("SETSCROLLRANGE 103 5 5\nGETSCROLLPOSITION 103 n");
  EXPECT_EQ(f.number("n"), 5);
}

// The window's own bars, id -2 for the vertical and -1 for the horizontal one, differ from
// scroll-bar controls: a new range leaves the position alone as long as it still fits.
TEST(Lists, WindowBarsKeepTheirPosition) {
  Form f;
  ASSERT_TRUE(f.ready());
  // The object is there before any range has been set, so a test can fetch it ahead of the first
  // SETSCROLLRANGE.
  platform::ScrollBar* bar = f.s.layer.controls.window_scroll_bar(f.window(), platform::Bar::vertical);
  ASSERT_NE(bar, nullptr);
  f.s.run_lines("SETSCROLLRANGE -2 0 100");
  bar->set_position(40);
  // 40 lies within 10 to 60 and stays. A control's thumb would have gone to 10.
  f.s.run_lines("SETSCROLLRANGE -2 10 60");
  EXPECT_EQ(bar->range(), (platform::ScrollBar::Range{10, 60}));
  EXPECT_EQ(bar->position(), 40);
  f.s.run_lines("SETSCROLLRANGE -2 0 30");
  EXPECT_EQ(bar->position(), 30) << "a range that no longer holds the position pulls it in";
  // Sets the other bar to a range of its own, to show that -1 reaches the horizontal bar.
  f.s.run_lines("SETSCROLLRANGE -1 0 70");
  EXPECT_EQ(f.s.layer.controls.window_scroll_bar(f.window(), platform::Bar::horizontal)->range(),
            (platform::ScrollBar::Range{0, 70}));
}

// Without bars the window of 400 by 300 leaves 400 - 6 = 394 by 300 - 6 - 19 = 275. The script row
// on window bars builds on these numbers: a vertical bar takes 17 from the width, giving 377, a
// horizontal one 17 from the height, giving 258, and a range of 4 to 4 hides the vertical bar and
// gives the width back.
TEST(Lists, AreaSizeIsTheClientArea) {
  Form f;
  ASSERT_TRUE(f.ready());
  // n and id start at 9 so that the zeros expected below prove they were written.
  f.s.run_lines("n = 9\nid = 9\nGETAREASIZE n id lo hi");
  const platform::Rect client = f.s.layer.windows.client_rect(f.window());
  // The first two results are the client area's origin, which is 0 in its own coordinates wherever
  // the window stands.
  EXPECT_EQ(f.number("n"), 0);
  EXPECT_EQ(f.number("id"), 0);
  EXPECT_EQ(f.number("lo"), client.width);
  EXPECT_EQ(f.number("hi"), client.height);
  // Keeps the comparisons above from passing on an empty rectangle, where both sides would be 0.
  EXPECT_GT(client.width, 300);
}

}  // namespace
}  // namespace tarn::test
