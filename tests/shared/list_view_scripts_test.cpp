// ADDLVCOLUMN, ADDLVITEM, ADDLVTEXT, GETLVTEXT, GETLVSELECTED and
// LVCOLUMNHSIZE, as scripts on the layer under test.
#include <gtest/gtest.h>

#include "shared_harness.h"
#include "data/data_state.h"

namespace tarn::test {
namespace {

// A list view with three columns and two rows, and a button beside it.
const std::string grid =
    "WIN 0 0 400 300 WS_CAPTION \"Grid\"\n"
    "DEFNUM n id r c w\n"
    "DEFSTR s$ t$\n"
    "SETDECIMALS 0\n"
    "wControl WLISTVIEW 10 10 300 200 FULLSELECT 100\n"
    "wControl WBUTTON 10 220 60 20 SYS_TYPE 101\n"
    "s$ = \"Name\"\nADDLVCOLUMN 100 0 s$\n"
    "s$ = \"Size\"\nADDLVCOLUMN 100 1 s$\n"
    "s$ = \"Date\"\nADDLVCOLUMN 100 2 s$\n"
    "s$ = \"first\"\nADDLVITEM 100 0 s$\n"
    "s$ = \"second\"\nADDLVITEM 100 1 s$\n";
// Counts the lines of grid: four for WIN, DEFNUM, DEFSTR and SETDECIMALS, two controls, then five
// pairs of an assignment and its statement, 4 + 2 + 10 = 16. A line added to or taken from grid
// must change this number too, or the error rows expect the wrong line.
constexpr int grid_lines = 16;

// k counts from 1 at the first line after grid, whose text ends in a newline, so error_at(text, 1)
// ends in ",line: 17".
std::string error_at(const std::string& text, int k) {
  return "[Error] " + text + ",line: " + std::to_string(grid_lines + k);
}

// Shows cell (row, column) as "[v] TEXT".
std::string show_cell(int row, int column) {
  // Appended: GCC 12 at -O3 warns falsely about "text" + std::string.
  std::string lines = "GETLVTEXT 100 ";
  lines += std::to_string(row);
  lines += ' ';
  lines += std::to_string(column);
  // Both lines end in a newline, so calls can be strung together and followed by another
  // statement. The cell goes through t$, which grid declares; a row that sets t$ to "x" first
  // thereby proves that an empty cell overwrites it.
  lines += " t$\nMESSAGEBOX \"v\" & t$\n";
  return lines;
}
// Has no newline at its end, so it has to be the last piece of a script. Its box shows that the
// statements before it did not end the run.
const std::string went_on = "MESSAGEBOX \"t\" & \"went on\"";

class ListViewScripts : public ::testing::TestWithParam<WindowCase> {};
TEST_P(ListViewScripts, Run) { expect_window_case(GetParam()); }

// The error rows fix the order of the checks. An undeclared index fails even with control 300,
// which does not exist, and so does the text of ADDLVTEXT; the undeclared results none$ and none
// pass there, while the word # still fails. A quoted title is looked up as a variable name, quotes
// included, and a number variable is not found where a string is wanted, nor the other way round.
// In the row for positions, "top" at 0 and "last" at 99 give top, first, second, last, hence row 3
// for the last box.
INSTANTIATE_TEST_SUITE_P(
    Statements, ListViewScripts,
    ::testing::Values(
        WindowCase{"rows_and_cells_read_back",
                   grid + "s$ = \"12 kB\"\nADDLVTEXT 100 1 1 s$\n" + show_cell(0, 0) + show_cell(1, 0) + show_cell(1, 1),
                   {"[v] first", "[v] second", "[v] 12 kB"}},
        WindowCase{"row_zero_goes_on_top_and_past_the_end_appends",
                   grid + "s$ = \"top\"\nADDLVITEM 100 0 s$\ns$ = \"last\"\nADDLVITEM 100 99 s$\n" + show_cell(0, 0) +
                          show_cell(1, 0) + show_cell(3, 0),
                   {"[v] top", "[v] first", "[v] last"}},
        WindowCase{"cell_text_of_column_zero_is_the_row_text",
                   grid + "s$ = \"renamed\"\nADDLVTEXT 100 0 0 s$\n" + show_cell(0, 0), {"[v] renamed"}},
        WindowCase{"an_empty_cell_and_a_cell_outside_the_grid",
                   grid + "t$ = \"x\"\n" + show_cell(0, 2) + show_cell(5, 0) + show_cell(0, 7), {"[v] ", "[v] ", "[v] "}},
        WindowCase{"a_variable_row_index_is_truncated",
                   grid + "r = 1.9\nGETLVTEXT 100 r 0 t$\nMESSAGEBOX \"v\" & t$", {"[v] second"}},
        WindowCase{"nothing_selected_gives_minus_one",
                   grid + "GETLVSELECTED 100 n\nCONVERT s$ = STR$(n)\nMESSAGEBOX \"v\" & s$", {"[v]  -1"}},
        WindowCase{"other_classes_and_missing_controls_do_nothing",
                   grid + "ADDLVCOLUMN 101 0 s$\nADDLVITEM 300 0 s$\nADDLVTEXT 300 0 0 s$\nGETLVTEXT 300 0 0 none$\n"
                          "GETLVSELECTED 300 none\nLVCOLUMNHSIZE 300 0 10\nGETLVTEXT 101 0 0 t$\n"
                          "MESSAGEBOX \"v\" & t$\n" + went_on,
                   {"[v] ", "[t] went on"}},
        WindowCase{"missing_words", grid + "ADDLVCOLUMN 100 0", {error_at("Error:Wrong number of parameters!", 1)}, 1},
        WindowCase{"getlvselected_missing_word", grid + "GETLVSELECTED 100",
                   {error_at("Error:Wrong number of parameters!", 1)}, 1},
        WindowCase{"lvcolumnhsize_checks_no_word_count", grid + "LVCOLUMNHSIZE",
                   {error_at("Error(ID):Varible Not Found!''", 1)}, 1},
        WindowCase{"undeclared_id", grid + "ADDLVITEM k 0 s$", {error_at("Error(ID):Varible Not Found!'k'", 1)}, 1},
        WindowCase{"undeclared_index", grid + "ADDLVITEM 300 row s$", {error_at("Error:Varible Not Found!'row'", 1)}, 1},
        WindowCase{"undeclared_column", grid + "GETLVTEXT 100 0 col t$", {error_at("Error:Varible Not Found!'col'", 1)},
                   1},
        WindowCase{"undeclared_width", grid + "LVCOLUMNHSIZE 100 0 wide", {error_at("Error:Varible Not Found!'wide'", 1)},
                   1},
        WindowCase{"quoted_title_is_no_string_variable", grid + "ADDLVCOLUMN 100 3 \"Kind\"",
                   {error_at("Error:Variable Not Found!'\"Kind\"'", 1)}, 1},
        WindowCase{"addlvtext_undeclared_text_even_without_control", grid + "ADDLVTEXT 300 0 0 x$",
                   {error_at("Error:Variable Not Found!'x$'", 1)}, 1},
        WindowCase{"getlvtext_undeclared_result", grid + "GETLVTEXT 100 0 0 n",
                   {error_at("Error:Variable Not Found!'n'", 1)}, 1},
        WindowCase{"getlvselected_into_a_string_variable", grid + "GETLVSELECTED 100 t$",
                   {error_at("Error:Variable Not Found!'t$'", 1)}, 1},
        WindowCase{"getlvselected_into_no_name", grid + "GETLVSELECTED 300 #",
                   {error_at("Error:Variable Not Found!'#'", 1)}, 1},
        WindowCase{"guard_before_win", "ADDLVITEM 100 0 s$", {"[Error] Error:Window is not open!,line: 1"}, 1}),
    row_name<::testing::TestParamInfo<WindowCase>>);

// Keeps the window of grid open for a test: the script ends in WAIT, the test then runs further
// lines through s and looks at the control directly, and the destructor closes the window as a
// user would.
class Grid {
 public:
  Grid() { s.start(grid + "WAIT"); }
  ~Grid() { s.close_by_user(); }
  // Dereferences the lookup unchecked, so a test asserts ready() before its first call.
  platform::ListView& view() { return *s.layer.controls.list_view(s.machine.run.script_window, 100); }
  // The name must be a number variable that grid declares (n, id, r, c or w), because the result
  // of the lookup is dereferenced unchecked.
  float number(const char* name) { return *data::vars(s.machine).number(name); }
  bool ready() { return s.layer.controls.list_view(s.machine.run.script_window, 100) != nullptr; }
  Session s;
};

TEST(ListViews, ColumnsAreAsWideAsTheirTitlesAndTwoX) {
  Grid g;
  ASSERT_TRUE(g.ready());
  // Widths are measured with the control's own string_width, so the expectations hold for whatever
  // font it uses. The check against 4 makes sure that the extra room is a real width and not zero.
  const int xx = g.view().string_width("XX");
  EXPECT_GT(xx, 4);
  ASSERT_EQ(g.view().column_count(), 3);
  const char* titles[] = {"Name", "Size", "Date"};
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(g.view().column(c).title, titles[c]);
    EXPECT_EQ(g.view().column(c).width, g.view().string_width(titles[c]) + xx) << titles[c];
  }
}

TEST(ListViews, ColumnWidthsAreSetInWholePixels) {
  Grid g;
  ASSERT_TRUE(g.ready());
  // The width 80.9 becomes 80, where rounding would give 81. The second statement takes its width
  // as a literal instead of a variable.
  g.s.run_lines("w = 80.9\nLVCOLUMNHSIZE 100 1 w\nLVCOLUMNHSIZE 100 2 35");
  EXPECT_EQ(g.view().column(1).width, 80);
  EXPECT_EQ(g.view().column(2).width, 35);
}

TEST(ListViews, TheLowestSelectedRowIsRead) {
  Grid g;
  ASSERT_TRUE(g.ready());
  // The rows are now first, second, third and fourth, at 0 to 3.
  g.s.run_lines("s$ = \"third\"\nADDLVITEM 100 2 s$\ns$ = \"fourth\"\nADDLVITEM 100 3 s$");
  g.view().select_rows({2});
  g.s.run_lines("GETLVSELECTED 100 n");
  EXPECT_EQ(g.number("n"), 2);
  // Given highest first, so that the answer 1 comes from the row order and not from the order of
  // selection.
  g.view().select_rows({3, 1});
  g.s.run_lines("GETLVSELECTED 100 n");
  EXPECT_EQ(g.number("n"), 1);
  // The insertion at 0 moves the selected rows 1 and 3 to 2 and 4, so the lowest is now 2.
  g.s.run_lines("s$ = \"new top\"\nADDLVITEM 100 0 s$\nGETLVSELECTED 100 n");
  EXPECT_EQ(g.number("n"), 2) << "a selected row keeps its selection when rows go in above it";
  g.view().select_rows({});
  // n is set to 5 first, so that -1 can only have been written by GETLVSELECTED.
  g.s.run_lines("n = 5\nGETLVSELECTED 100 n");
  EXPECT_EQ(g.number("n"), -1);
}

// A column put in between those of a list that has rows moves their cells
// on; LVCOLUMNHSIZE -1 fits a column to its widest cell, -2 to its title as
// well, and the last column with -2 fills the rest of the view.
TEST(ListViews, AColumnGoesInBetweenAndColumnsFitTheirTexts) {
  Grid g;
  ASSERT_TRUE(g.ready());
  // The wide cell is set in column 1 before "Kind" goes in there, so it has to move to column 2
  // along with its title "Size"; "Date" becomes column 3. The widths are set after that and use
  // the new numbers.
  g.s.run_lines("s$ = \"a far wider cell\"\nADDLVTEXT 100 1 1 s$\ns$ = \"Kind\"\nADDLVCOLUMN 100 1 s$\n"
                "w = -1\nLVCOLUMNHSIZE 100 2 w\nLVCOLUMNHSIZE 100 0 w");
  platform::ListView& v = g.view();
  ASSERT_EQ(v.column_count(), 4);
  EXPECT_EQ(v.column(1).title, "Kind");
  EXPECT_EQ(v.column(2).title, "Size");
  EXPECT_EQ(v.cell(1, 0), "second") << "a row's own text stays in the first column";
  EXPECT_EQ(v.cell(1, 1), "");
  EXPECT_EQ(v.cell(1, 2), "a far wider cell");
  // The room that a fitted column adds to its widest cell. A column fitted to its title adds 11
  // instead, as the check of column 1 below shows.
  constexpr int cell_room = 12;
  EXPECT_EQ(v.column(2).width, v.string_width("a far wider cell") + cell_room);
  // Column 0 holds "first" and "second", and the wider of the two counts.
  EXPECT_EQ(v.column(0).width, v.string_width("second") + cell_room);
  g.s.run_lines("w = -2\nLVCOLUMNHSIZE 100 1 w\nLVCOLUMNHSIZE 100 2 w");
  EXPECT_EQ(v.column(1).width, v.string_width("Kind") + 11) << "an empty column as wide as its title";
  EXPECT_EQ(v.column(2).width, v.string_width("a far wider cell") + cell_room) << "a cell wider than the title";
  g.s.run_lines("LVCOLUMNHSIZE 100 3 w");
  // Read after the other three columns have their final widths, since the last column gets what
  // they leave: 300 is the control's width in grid, less 2 for the border.
  const int others = v.column(0).width + v.column(1).width + v.column(2).width;
  EXPECT_EQ(v.column(3).width, 300 - 2 - others) << "the last column up to the view's right edge, in its border";
}

TEST(ListViews, LongCellsAreCutToAStringVariable) {
  Grid g;
  ASSERT_TRUE(g.ready());
  // Written on the view itself, so the 300 characters do not pass through a string variable on
  // their way in. The cut to 254 then happens on the way from the cell to t$.
  g.view().set_cell(0, 1, std::string(300, 'c'));
  g.s.run_lines("GETLVTEXT 100 0 1 t$");
  EXPECT_EQ(*data::vars(g.s.machine).string("t$"), std::string(254, 'c'));
}

}  // namespace
}  // namespace tarn::test
