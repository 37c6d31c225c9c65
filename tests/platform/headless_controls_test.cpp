// The headless models of the list-like control classes: sorted rows, the
// selection that stays on its row, a scroll position kept inside its range,
// list-view rows and cells, and the scroll bars a list shows when it overflows.
#include <gtest/gtest.h>

#include "platform/headless/controls/combo_box.h"
#include "platform/headless/controls/list_box.h"
#include "platform/headless/controls/list_view.h"
#include "platform/headless/controls/scroll_bar.h"
#include "platform/headless/headless_layer.h"
#include "script_harness.h"
#include "controls/control_table.h"

namespace tarn::platform::headless {
namespace {

// Gives each list-like control the same id, origin and width, so a test varies only class, style
// and height. The 0x200 in ex_style is there to be seen or dropped: the combo box test expects a
// shown extended style of 0.
ControlSpec spec(ControlClass kind, std::uint32_t style, int height = 60) {
  ControlSpec s;
  s.kind = kind;
  s.id = 100;
  s.rect = {0, 0, 100, height};
  s.style = style;
  s.ex_style = 0x200;
  return s;
}

// Rows are compared as text, not as numbers, so "10" goes before "9". Adding "alpha" to Alpha,
// beta returns 0 because lower case wins the tie, and "Gamma" then lands at 3, after beta.
TEST(HeadlessListBox, SortedRowsAsTheWindowSystemOrdersThem) {
  ListBoxControl sorted(spec(ControlClass::list_box, 0x50A00142));
  // Seen under Wine: each add returns the row it went to.
  const std::pair<const char*, int> adds[] = {{"beta", 0}, {"Alpha", 0}, {"alpha", 0}, {"Gamma", 3},
                                              {"_x", 0},   {"10", 1},    {"9", 2}};
  for (const auto& [text, row] : adds) EXPECT_EQ(sorted.add_item(text), row) << text;
  EXPECT_EQ(sorted.items(), (std::vector<std::string>{"_x", "10", "9", "alpha", "Alpha", "beta", "Gamma"}));
  // Compared byte by byte, "a-b" would come before "ab". Here the hyphen only breaks the tie,
  // while the space in "a b" counts where it stands.
  ListBoxControl words(spec(ControlClass::list_box, 0x50A00142));
  for (const char* t : {"a-b", "Apple", "ab", "apple", "a b", "!x"}) words.add_item(t);
  EXPECT_EQ(words.items(), (std::vector<std::string>{"!x", "a b", "ab", "a-b", "apple", "Apple"}))
      << "hyphens count after the letters, lower case before upper case";

  // This style lacks the 0x2 bit (LBS_SORT) that the two lists above have.
  ListBoxControl plain(spec(ControlClass::list_box, 0x50B00141));
  plain.add_item("b");
  plain.set_selected(0);
  EXPECT_EQ(plain.add_item("a"), 1) << "without LBS_SORT rows go to the end";
  EXPECT_EQ(plain.selected(), 0);
  // With two rows, 5 is neither clamped to the last row nor ignored: it clears the selection of
  // row 0.
  plain.set_selected(5);
  EXPECT_EQ(plain.selected(), -1) << "a row outside the list selects none";
}

TEST(HeadlessListBox, TheSelectionStaysOnItsRowAndTheBarShowsWhenRowsOverflow) {
  ListBoxControl list(spec(ControlClass::list_box, 0x50A00142, 40));
  list.add_item("m");
  list.set_selected(0);
  // "a" sorts before "m" and pushes the selected row from 0 to 1, so the selection has to move
  // with it.
  list.add_item("a");
  EXPECT_EQ(list.selected(), 1);
  // The style asked for already contains 0x200000, yet the shown style leaves it out while both
  // rows fit. With seven rows in a height of 40 it comes back.
  EXPECT_EQ(list.shown_style() & 0x200000u, 0u);
  for (int i = 0; i < 5; ++i) list.add_item("z");
  EXPECT_EQ(list.shown_style() & 0x200000u, 0x200000u);
}

TEST(HeadlessScrollBar, ThePositionStaysInsideTheRange) {
  ScrollBarControl bar(spec(ControlClass::scroll_bar, 0x50000001));
  EXPECT_EQ(bar.scroll(), (ScrollState{0, 0, 0})) << "a new scroll-bar control has an empty range";
  bar.set_position(50);
  EXPECT_EQ(bar.scroll().position, 0);
  // The fields compare as minimum, maximum, position: the old position 0 lies below the new range
  // and is pulled up to 10.
  bar.set_range(10, 20);
  EXPECT_EQ(bar.scroll(), (ScrollState{10, 20, 10}));
  bar.set_position(25);
  EXPECT_EQ(bar.scroll().position, 20);
  bar.set_range(30, 5);
  EXPECT_EQ(bar.scroll(), (ScrollState{0, 0, 0})) << "a range the wrong way round is the empty one, as under Wine";
  // The width of this range does not fit in an int, so clamping must compare with the ends and not
  // subtract them. The minimum is written as a difference because 2147483648 is no int literal.
  bar.set_range(-2147483647 - 1, 2147483647);
  bar.set_position(-2147483647 - 1);
  EXPECT_EQ(bar.scroll().position, -2147483647 - 1);
}

TEST(HeadlessComboBox, TheFieldShowsTheSelectedRow) {
  ComboBoxControl combo(spec(ControlClass::combo_box, 0x50A00603));
  combo.add_item("one");
  combo.add_item("two");
  combo.set_selected(1);
  EXPECT_EQ(combo.text(), "two");
  // The border and scroll-bar bits (0x00A00000) asked for in the style are gone from what is
  // shown.
  EXPECT_EQ(combo.shown_style(), 0x50000603u);
  EXPECT_EQ(combo.shown_ex_style(), 0u);
}

TEST(HeadlessListView, RowsCellsAndSelection) {
  ListViewControl view(spec(ControlClass::list_view, 0x50800001));
  view.add_column("Name", 80);
  // Ada is inserted while there is one column, so her cell under Age exists only because a later
  // column also widens earlier rows.
  view.insert_row(0, "Ada");
  view.add_column("Age", 40);
  EXPECT_EQ(view.insert_row(9, "Alan"), 1) << "an index past the end appends";
  EXPECT_TRUE(view.set_cell(0, 1, "36"));
  EXPECT_FALSE(view.set_cell(2, 0, "x"));
  EXPECT_FALSE(view.set_cell(0, 2, "x"));
  // Duplicates collapse, the order becomes ascending, and 7 is dropped because there are only two
  // rows.
  view.select_rows({1, 0, 1, 7});
  EXPECT_EQ(view.selected_rows(), (std::vector<int>{0, 1}));
  view.insert_row(0, "Grace");
  EXPECT_EQ(view.selected_rows(), (std::vector<int>{1, 2})) << "the selection moves with its rows";
  ControlState s;
  view.describe(s);
  // Cells that were never set are reported as empty strings, so each row has one entry per column.
  EXPECT_EQ(s.rows, (std::vector<std::vector<std::string>>{{"Grace", ""}, {"Ada", "36"}, {"Alan", ""}}));
}

// Positions and sizes at the ends of the 32-bit range: every class paints
// (the sanitizers watch the arithmetic) and keeps what it was given.
TEST(HeadlessPainting, ControlsAtTheEndsOfTheRangePaint) {
  constexpr int high = 2147483647;
  constexpr int low = -2147483647 - 1;
  struct Case {
    const char* words;
    int x, y, width, height;
  };
  // The words and the numbers of a case must agree: the script sets p to high and q to low, and
  // the numbers are compared with the reported rectangle below.
  const Case cases[] = {{"p p p p", high, high, high, high},
                        {"q q p p", low, low, high, high},
                        {"q q q q", low, low, low, low},
                        {"1 1 p p", 1, 1, high, high}};
  for (const Case& c : cases) {
    std::string script = "WIN 0 0 400 300 WS_CAPTION \"x\"\nDEFNUM p q\np = 2147483647\nq = 0 - 2147483648\n";
    int id = 100;
    // One control of each class in the table, with ids counting up from 100, so a class added to
    // the table is covered without changing this test.
    for (const controls::ControlRow& row : controls::control_rows()) {
      script += "WCONTROL " + std::string(row.type_word) + " " + c.words + " " + std::string(row.style_word) + " " +
                std::to_string(id++) + "\n";
    }
    script += "SETTEXT 100 \"caption\"\nWAIT";
    test::ScriptRun s;
    s.start(script);
    ASSERT_TRUE(s.layer.message_boxes().empty()) << c.words << ": " << s.layer.message_boxes()[0].text;
    EXPECT_EQ(s.layer.last_picture().width, 394);
    const auto state = s.layer.window_state(s.machine.run.script_window);
    // This must stop the test before controls[0] is read, and it shows that no class refused the
    // extreme rectangle.
    ASSERT_EQ(state.controls.size(), controls::control_rows().size());
    const ControlState& first = state.controls[0];
    EXPECT_EQ((Rect{first.x, first.y, first.width, first.height}), (Rect{c.x, c.y, c.width, c.height})) << c.words;
  }
}

}  // namespace
}  // namespace tarn::platform::headless
