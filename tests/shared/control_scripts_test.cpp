// WCONTROL and the statements on controls and their texts and fonts, as
// scripts, on the layer under test: each row of the control table read back
// from the window system, every message, and texts put in and read back.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/window_state.h"
#include "shared_harness.h"
#include "controls/control_table.h"
#include "data/variables.h"

namespace tarn::test {
namespace {

using platform::ControlState;
using platform::FontState;

const std::string win = "WIN 0 0 400 300 WS_CAPTION \"Controls\"\n";

// Turns the kind in a table row into the class name that the window state reports. The switch has
// no default, so a compiler that checks enum switches can point out a kind added later without a
// case; at run time such a kind would give the empty string and fail the class comparison for its
// row.
const char* class_of(controls::ControlKind kind) {
  using K = controls::ControlKind;
  namespace c = platform::state_class;
  switch (kind) {
    case K::button: return c::button;
    case K::edit: return c::edit;
    case K::rich_edit: return c::rich_edit;
    case K::combo_box: return c::combo_box;
    case K::list_box: return c::list_box;
    case K::scroll_bar: return c::scroll_bar;
    case K::list_view: return c::list_view;
    case K::static_box: return c::static_box;
  }
  return "";
}

// What an empty control of the row reads back: the combo box takes its
// border, scroll bars and client edge off itself; list boxes and multi-line
// rich edits show their scroll bars only while their rows or lines overflow.
struct Shown {
  std::uint32_t style;
  std::uint32_t ex_style;
};
Shown shown_when_empty(const controls::ControlRow& row) {
  using K = controls::ControlKind;
  // The value of bars is two bits together, 0x100000 for the horizontal bar and 0x200000 for the
  // vertical one. With the border bit the combo box case clears 0xB00000: a row style of
  // 0x50B00602 would be expected back as 0x50000602.
  constexpr std::uint32_t border = 0x800000, bars = 0x300000, client_edge = 0x200;
  switch (row.kind) {
    case K::combo_box: return {row.style & ~(border | bars), row.ex_style & ~client_edge};
    // These two kinds keep their border and extended style; the scroll bar bits alone are cleared,
    // because the controls under test hold no items or text yet.
    case K::list_box:
    case K::rich_edit: return {row.style & ~bars, row.ex_style};
    default: return {row.style, row.ex_style};
  }
}

// The control of the id in the window's state, or a failure.
const ControlState* control_in(const platform::WindowState& state, int id) {
  // The pointer returned points into state.controls, so the caller must keep the state in a
  // variable for as long as it uses the pointer. A temporary passed here would leave it dangling.
  for (const ControlState& c : state.controls) {
    if (c.id == id) return &c;
  }
  // ADD_FAILURE records the failure without leaving the test, so the caller carries on with a null
  // pointer. That is why the callers wrap their checks in an if and need no message of their own
  // for a missing control.
  ADD_FAILURE() << "no control " << id;
  return nullptr;
}

// Walks the control table itself, so a row added there is tested without a change here. Each row
// gets a fresh Session, which lets the same id 100 serve for all of them and keeps one control in
// the window at a time.
TEST(ControlTable, EveryRowCreatesItsWindow) {
  for (const controls::ControlRow& row : controls::control_rows()) {
    const std::string line = "wControl " + std::string(row.type_word) + " 12 34 120 60 " + std::string(row.style_word) + " 100";
    // The loop runs many scripts inside one test, so the trace adds the WCONTROL line to any
    // failure below and tells which row it came from.
    SCOPED_TRACE(line);
    Session s;
    s.start(win + line + "\nWAIT");
    // The streamed box_lines()[0] is evaluated only when the assertion fails, and then there is at
    // least one box to index. A fatal assertion is used because after an error box the state below
    // would have nothing useful to compare.
    ASSERT_TRUE(s.box_lines().empty()) << s.box_lines()[0];
    const platform::WindowState state = s.driver->window_state(s.machine.run.script_window);
    // Must stay fatal: the next line takes controls[0], which does not exist if the statement made
    // nothing.
    ASSERT_EQ(state.controls.size(), 1u);
    const ControlState& c = state.controls[0];
    EXPECT_EQ(c.id, 100);
    EXPECT_EQ(c.class_name, class_of(row.kind));
    const Shown shown = shown_when_empty(row);
    // Both sides go through style_text, so a mismatch is printed in that function's form and not
    // as plain decimal numbers.
    EXPECT_EQ(platform::style_text(c.style), platform::style_text(shown.style));
    EXPECT_EQ(platform::style_text(c.ex_style), platform::style_text(shown.ex_style));
    // A combo box is as high as its field, which its font decides.
    const int height = row.kind == controls::ControlKind::combo_box ? c.height : 60;
    // For a combo box the expected height is the height just read, so that part of the rectangle
    // compares equal to itself while x, y and width are still checked. The other kinds must have
    // the 60 the script asked for.
    EXPECT_EQ((platform::Rect{c.x, c.y, c.width, c.height}), (platform::Rect{12, 34, 120, height}));
    EXPECT_TRUE(c.visible);
    EXPECT_EQ(c.text, "");
    // A row with font_points of 0 expects no font at all, which the state reports as nullopt.
    // Other rows expect the same face at weight 400, neither italic nor underlined, and differ in
    // the point size alone.
    if (row.font_points) {
      EXPECT_EQ(c.font, (FontState{"MS Sans Serif", row.font_points, 400, false, false}));
    } else {
      EXPECT_EQ(c.font, std::nullopt);
    }
    if (row.kind == controls::ControlKind::list_view) {
      EXPECT_EQ(platform::style_text(c.extended_style), platform::style_text(row.list_view_ex_style));
    }
    // Focus is reported as a control id, and 0 means that no control has it. Rows with another
    // value in after are not checked for focus.
    if (row.after == controls::AfterCreate::focus_to_window) {
      EXPECT_EQ(state.focus, 0);
    }
    s.close_by_user();
  }
}

// The two lines differ in the case of both words: wbutton with SYS_TYPE makes control 100, while
// WBUTTON with sys_type makes nothing. The missing control can therefore only be put down to the
// style word, since the type word is accepted in either case.
TEST(ControlTable, TypeWordsInAnyCaseStyleWordsExactly) {
  Session s;
  s.start(win + "wcontrol wbutton 40 120 50 20 SYS_TYPE 100\nWCONTROL WBUTTON 40 150 50 20 sys_type 101\nWAIT");
  EXPECT_TRUE(s.box_lines().empty());
  EXPECT_TRUE(s.layer.controls.control_exists(s.machine.run.script_window, 100));
  EXPECT_FALSE(s.layer.controls.control_exists(s.machine.run.script_window, 101)) << "no row: nothing created, no message";
  s.close_by_user();
}

TEST(ControlTable, NumbersTruncatedNamesRoundedOthersKeepThePreviousValue) {
  Session s;
  // The first WCONTROL takes literals and names: 10.9 becomes 10, w at 50.5 becomes 50 and id at
  // 100.5 becomes 100, where rounding halves up would give 51 and 101. The second has # for x,
  // which falls back on the 10 left by the first statement, so the order of the two lines matters.
  s.start(win + "DEFNUM w id\nw = 50.5\nid = 100.5\n"
                "WCONTROL WSTATICBOX 10.9 20 w 30 NORMAL id\n"
                "WCONTROL WSTATICBOX # 60 undeclared 31 NORMAL 101.9\nWAIT");
  EXPECT_TRUE(s.box_lines().empty());
  const auto state = s.driver->window_state(s.machine.run.script_window);
  // Guards the two index expressions below. The controls are expected in the order in which the
  // script made them.
  ASSERT_EQ(state.controls.size(), 2u);
  const ControlState& a = state.controls[0];
  const ControlState& b = state.controls[1];
  EXPECT_EQ(a.id, 100) << "a name is rounded, halves to even";
  EXPECT_EQ((platform::Rect{a.x, a.y, a.width, a.height}), (platform::Rect{10, 20, 50, 30}));
  EXPECT_EQ(b.id, 101) << "a literal is truncated";
  EXPECT_EQ((platform::Rect{b.x, b.y, b.width, b.height}), (platform::Rect{10, 60, 0, 31}))
      << "a word that is neither number nor name keeps the previous value; an undeclared name gives 0";
  s.close_by_user();
}

// An empty fixture whose purpose is to give this table a suite name of its own; the parameter
// carries all that a row needs.
class ControlMessages : public ::testing::TestWithParam<WindowCase> {};
TEST_P(ControlMessages, Run) { expect_window_case(GetParam()); }

const std::string button = win + "wControl Wbutton 40 120 50 20 SYS_TYPE 100\n";
const std::string edit = win + "WCONTROL WEDITBOX 40 150 80 20 FLAT 144\n";
// A marker for statements that fail without a word. Appended after one, its box shows that the run
// got past it, where an error would have ended the script first.
const std::string went_on = "MESSAGEBOX \"t\" & \"went on\"";

INSTANTIATE_TEST_SUITE_P(
    Table, ControlMessages,
    ::testing::Values(
        WindowCase{"wcontrol_before_win", "WCONTROL WBUTTON 1 2 3 4 SYS_TYPE 100",
                   {"[Error] Error:Window is not open!,line: 1"}, 1},
        WindowCase{"wcontrol_without_id", win + "WCONTROL WBUTTON 1 2 3 4 SYS_TYPE",
                   {"[Error] Error:Variable for ID,Not Found!'',line: 2"}, 1},
        WindowCase{"wcontrol_id_of_no_kind", win + "WCONTROL WBUTTON 1 2 3 4 SYS_TYPE #100",
                   {"[Error] Error:Variable for ID,Not Found!'#100',line: 2"}, 1},
        WindowCase{"wcontrol_duplicate", button + "WCONTROL WEDITBOX 1 2 3 4 FLAT 100",
                   {"[Error] Error:Duplicate ID!,line: 3"}, 1},
        WindowCase{"wcontrol_id_99", win + "WCONTROL WBUTTON 1 2 3 4 SYS_TYPE 99", {"[Error] Error:Invalid ID!,line: 2"}, 1},
        WindowCase{"wcontrol_undeclared_id_is_0", win + "WCONTROL WBUTTON 1 2 3 4 SYS_TYPE id",
                   {"[Error] Error:Invalid ID!,line: 2"}, 1},
        WindowCase{"wcontrol_invalid_type", button + "WCONTROL WBUTTONS 1 2 3 4 SYS_TYPE 101",
                   {"[Error] Error:Invalid Control!,line: 3"}, 1},
        WindowCase{"wcontrol_empty_dimension", win + "WCONTROL WBUTTON 1 2  3 SYS_TYPE 101",
                   {"[Error] Error:Invalid Control Parametars!,line: 2"}, 1},
        WindowCase{"wcontrol_empty_style", win + "WCONTROL WBUTTON 1 2 3 4  101",
                   {"[Error] Error:Control Style Not Define!,line: 2"}, 1},
        WindowCase{"wcontrol_lower_case_style_is_silent", win + "WCONTROL WBUTTON 1 2 3 4 sys_type 100\n" + went_on,
                   {"[t] went on"}, 0},
        WindowCase{"wcontrol_no_dimension_resolves", win + "WCONTROL WBUTTON # . - + SYS_TYPE 100",
                   {"[Error] Error:Variable for dimension,Not Found!,line: 2"}, 1},
        WindowCase{"wcontrol_undeclared_dimension_is_0", win + "WCONTROL WBUTTON x 2 3 4 SYS_TYPE 100\n" + went_on,
                   {"[t] went on"}, 0},
        WindowCase{"setcontrolsize_four_words", button + "SETCONTROLSIZE 100 1 2 3",
                   {"[Error] Error:Wrong Number of Parametars!,line: 3"}, 1},
        WindowCase{"setcontrolsize_undeclared_id", button + "SETCONTROLSIZE id 1 2 3 4",
                   {"[Error] Error(ID):Varible Not Found!'id',line: 3"}, 1},
        WindowCase{"setcontrolsize_nothing_resolves", button + "SETCONTROLSIZE 100 # . - +",
                   {"[Error] Error:Parametars,Variable Not Found!,line: 3"}, 1},
        WindowCase{"setcontrolsize_no_control", button + "SETCONTROLSIZE 101 1 2 3 4",
                   {"[Error] Error(ID):Control Not Found!'101',line: 3"}, 1},
        WindowCase{"controlcolor_undeclared_id", button + "CONTROLCOLOR id RGB 1 2 3 4 5 6",
                   {"[Error] Error:Variable not found!'id',line: 3"}, 1},
        WindowCase{"controlcolor_id_99", button + "CONTROLCOLOR 99 RGB 1 2 3 4 5 6",
                   {"[Error] Error:Invalid control ID!'99',line: 3"}, 1},
        WindowCase{"controlcolor_without_rgb", button + "CONTROLCOLOR 100 rgb 1 2 3 4 5 6",
                   {"[Error] Error:Keyword 'RGB' Not found!,line: 3"}, 1},
        WindowCase{"controlcolor_undeclared_colour", button + "CONTROLCOLOR 100 RGB 1 2 3 4 green 6",
                   {"[Error] Error:Variable not found!,line: 3"}, 1},
        WindowCase{"controlcolor_no_control_is_silent", button + "CONTROLCOLOR 200 RGB 1 2 3 4 5 6\n" + went_on,
                   {"[t] went on"}, 0},
        WindowCase{"clearcontrol_name_reads_0", button + "DEFNUM id\nid = 100\nCLEARCONTROL id",
                   {"[Error] Error: ID Not Found!,line: 5"}, 1},
        WindowCase{"settext_undeclared_id", button + "SETTEXT id \"x\"",
                   {"[Error] Error(ID):Variable not found!'id',line: 3"}, 1},
        WindowCase{"settext_no_control", button + "SETTEXT 101 \"x\"", {"[Error] Error:Control not found!,line: 3"}, 1},
        WindowCase{"settext_no_text", button + "SETTEXT 100", {"[Error] 1.Error:String missing or invalid!,line: 3"}, 1},
        WindowCase{"settext_quoted_dollar", button + "SETTEXT 100 \"US$ 5\"",
                   {"[Error] 3.Error:Invalid String!,line: 3"}, 1},
        WindowCase{"settext_unclosed_quote", button + "SETTEXT 100 \"abc", {"[Error] Error:Invalid String!,line: 3"}, 1},
        WindowCase{"settext_nothing_after_ampersand", button + "SETTEXT 100 \"abc\" &",
                   {"[Error] Operator '&' exists,string after missing or space is to big!,line: 3"}, 1},
        WindowCase{"settext_unclosed_second_quote", button + "SETTEXT 100 \"abc\" & \"d",
                   {"[Error] Error:Invalid String!,line: 3"}, 1},
        WindowCase{"settext_undeclared_variable", button + "SETTEXT 100 a$",
                   {"[Error] Error(ST):Variable Not Found!'a$',line: 3"}, 1},
        WindowCase{"settext_ampersand_and_nothing", button + "DEFSTR a$\nSETTEXT 100 a$ &",
                   {"[Error] Error:String Variable after '&' ,Not Found!,line: 4"}, 1},
        WindowCase{"settext_undeclared_second", button + "DEFSTR a$\nSETTEXT 100 a$ & b$",
                   {"[Error] Error(ST2):String Variable Not Found!,line: 4"}, 1},
        WindowCase{"settext_number_variable_is_silent", button + "DEFNUM n\nSETTEXT 100 n\n" + went_on,
                   {"[t] went on"}, 0},
        WindowCase{"startpath_undeclared_id_is_0", button + "SETTEXT@STARTPATH id \"x\"",
                   {"[Error] Control not found!,line: 3"}, 1},
        WindowCase{"startpath_number_variable", button + "DEFNUM n\nSETTEXT@STARTPATH 100 n",
                   {"[Error] Error(ST):String Variable Not Found!'n',line: 4"}, 1},
        WindowCase{"getlongtext_no_variable_word", edit + "GETLONGTEXT 144",
                   {"[Error] Error: Missing String Variable!,line: 3"}, 1},
        WindowCase{"getlongtext_no_control", edit + "DEFLSTR l$\nGETLONGTEXT x l$",
                   {"[Error] Error: ID Not Found!,line: 4"}, 1},
        WindowCase{"getlongtext_undeclared", edit + "GETLONGTEXT 144 l$",
                   {"[Error] GS-Error:Variable Not Found!'l$',line: 3"}, 1},
        WindowCase{"controlfont_undeclared_id", edit + "CONTROLFONT id 10 400 0 \"Arial\"",
                   {"[Error] Error:Variable not found!'id',line: 3"}, 1},
        WindowCase{"controlfont_bad_flag", edit + "CONTROLFONT 144 10 400 <BOLD> \"Arial\"",
                   {"[Error] Error:Invalid Font flag!'<BOLD>',line: 3"}, 1},
        WindowCase{"controlfont_flag_case_matters", edit + "CONTROLFONT 144 10 400 <italic> \"Arial\"",
                   {"[Error] Error:Invalid Font flag!'<italic>',line: 3"}, 1},
        WindowCase{"controlfont_no_face", edit + "CONTROLFONT 144 10 400 0",
                   {"[Error] Error(SF):String missing or invalid!,line: 3"}, 1},
        WindowCase{"controlfont_no_control", edit + "CONTROLFONT 145 10 400 0 \"Arial\"",
                   {"[Error] Error(ID):ID Not Found!'145',line: 3"}, 1},
        WindowCase{"controlfont_unclosed_face", edit + "CONTROLFONT 144 10 400 0 \"Arial",
                   {"[Error] Error:Invalid String!'\"Arial',line: 3"}, 1},
        WindowCase{"controlfont_unquoted_face_is_silent", edit + "CONTROLFONT 144 10 400 0 Arial\n" + went_on,
                   {"[t] went on"}, 0},
        WindowCase{"controlnotify_empty_id", edit + "CONTROLNOTIFY", {"[Error] Error:Variable not found!'',line: 3"}, 1},
        WindowCase{"controlnotify_undeclared_flag", edit + "CONTROLNOTIFY 144 1 enter",
                   {"[Error] Error:Variable not found!'enter',line: 3"}, 1},
        WindowCase{"controlnotify_no_control", edit + "CONTROLNOTIFY 145 1 1",
                   {"[Error] Error(ID):ID Not Found!'145',line: 3"}, 1},
        WindowCase{"gettext_no_id", edit + "DEFSTR s$\nLET s$ = GETTEXT",
                   {"[Error] Error: Missing parametar!,line: 4"}, 1},
        WindowCase{"gettext_no_control", edit + "DEFSTR s$\nLET s$ = GETTEXT 145",
                   {"[Error] Error: ID Not Found!,line: 4"}, 1},
        WindowCase{"gettext_before_win", "DEFSTR s$\nLET s$ = GETTEXT 100", {"[Error] Error: ID Not Found!,line: 2"}, 1},
        WindowCase{"gettext_into_a_number", edit + "DEFSTR s$\nDEFNUM n\nLET s$ = GETTEXT 144\nLET n$ = GETTEXT 144",
                   {"[Error] Error:Variable not found!,line: 6"}, 1},
        WindowCase{"guarded_before_win", "CONTROLNOTIFY 100 1 1", {"[Error] Error:Window is not open!,line: 1"}, 1}),
    row_name<::testing::TestParamInfo<WindowCase>>);

// The window closing around a WCONTROL. A close the user asks for while a
// box is up waits for the run, so the control is still made on the open
// window. Once the loop is told to stop (a failure or a stop request leaves
// the window up meanwhile), WCONTROL names the line in a box of its own and
// ends the run, making nothing.
TEST(ControlTable, WcontrolWhileTheWindowCloses) {
  {
    // The block ends this Session before the second one is started below.
    Session s;
    // The callback runs for each box shown, including the one from went_on, so it checks the
    // caption and posts the close during the first box alone. Calling dispatch_pending there lets
    // the layer meet the close while the box is still up, which is the case under test.
    s.driver->while_box_shown([&](const BoxSeen& box) {
      if (box.caption != "a") return;
      s.driver->post_close(s.machine.run.script_window);
      s.layer.windows.dispatch_pending();
    });
    s.start(win + "MESSAGEBOX \"a\" & \"1\"\nWCONTROL WBUTTON 1 2 3 4 SYS_TYPE 100\n" + went_on + "\nWAIT");
    // No error box stands between the two, so WCONTROL on the line between them found its window
    // open.
    EXPECT_EQ(s.box_lines(), (std::vector<std::string>{"[a] 1", "[t] went on"}));
    // The test never calls close_by_user in this block: the close posted during the box is what
    // ends the run, in spite of the WAIT at the end of the script.
    EXPECT_FALSE(s.machine.run.keep_running) << "closed once the run returned";
  }
  Session s;
  s.start(win + "WAIT");
  const platform::WindowHandle w = s.machine.run.script_window;
  // Clears the flag by hand to get a stopped loop with its window still up, without going through
  // a failure that would set failure_reported and spoil the last check.
  s.machine.run.keep_running = false;
  s.run_lines("DEFNUM a\nWCONTROL WBUTTON 1 2 3 4 SYS_TYPE 100\n" + went_on);
  // The list holds one box, so the MESSAGEBOX after WCONTROL did not run. The caption also differs
  // from the plain Error of the table rows.
  EXPECT_EQ(s.box_lines(), (std::vector<std::string>{"[Control ID Error] Window Not Open ,line:  2"}));
  EXPECT_FALSE(s.layer.controls.control_exists(w, 100));
  EXPECT_FALSE(s.machine.run.failure_reported) << "not the failure path";
  s.close_by_user();
}

// Texts: each row puts a text into edit box 144 and shows what GETTEXT
// reads back.
std::string shown(const std::string& lines) {
  // The lines under test sit between fixed declarations and a fixed read of box 144, so they may
  // use a$, b$, s$ and l$ without declaring them. The value of a$ ends in a blank on purpose:
  // joined with b$ it must give "one two", which would show a blank lost on the way.
  return edit + "DEFSTR a$ b$ s$\nDEFLSTR l$\na$ = \"one \"\nb$ = \"two\"\n" + lines +
         "\nLET s$ = GETTEXT 144\nMESSAGEBOX \"t\" & s$";
}

// Separate from ControlMessages so that both tables can be instantiated under the same prefix and
// still have distinct test names.
class ControlTexts : public ::testing::TestWithParam<WindowCase> {};
TEST_P(ControlTexts, Run) { expect_window_case(GetParam()); }

// The joining rows show that & needs exactly one blank on each side: with two, the second text is
// dropped and "ab" remains. With CRLF after a quoted text the text alone is set, with CRLF after a
// variable the box keeps its old "x". In long_string the box is emptied before l$ is written back,
// so "long" can only have come through l$. Ids from variables differ by statement: SETTEXT takes
// 144.9 as 144, while GETTEXT takes 143.5 as 144.
INSTANTIATE_TEST_SUITE_P(
    Table, ControlTexts,
    ::testing::Values(
        WindowCase{"quoted", shown("SetText 144 \"BLACK\""), {"[t] BLACK"}, 0},
        WindowCase{"blanks_kept", shown("SETTEXT 144 \"  a  b \""), {"[t]   a  b "}, 0},
        WindowCase{"two_joined", shown("SETTEXT 144 \"ab\" & \"cd\""), {"[t] abcd"}, 0},
        WindowCase{"two_blanks_before_ampersand", shown("SETTEXT 144 \"ab\"  & \"cd\""), {"[t] ab"}, 0},
        WindowCase{"two_blanks_after_ampersand", shown("SETTEXT 144 \"ab\" &  \"cd\""), {"[t] ab"}, 0},
        WindowCase{"rest_after_quote_ignored", shown("SETTEXT 144 \"ab\" + \"cd\""), {"[t] ab"}, 0},
        WindowCase{"crlf_form_keeps_the_text", shown("SETTEXT 144 \"ab\" & CRLF\nSETTEXT 144 \"cd\" & CRLF"),
                   {"[t] cd"}, 0},
        WindowCase{"string_variable", shown("SETTEXT 144 a$"), {"[t] one "}, 0},
        WindowCase{"two_variables", shown("SETTEXT 144 a$ & b$"), {"[t] one two"}, 0},
        WindowCase{"variable_then_crlf_sets_nothing", shown("SETTEXT 144 \"x\"\nSETTEXT 144 a$ & CRLF"), {"[t] x"}, 0},
        WindowCase{"number_variable_leaves_the_text", shown("DEFNUM n\nSETTEXT 144 \"x\"\nSETTEXT 144 n"),
                   {"[t] x"}, 0},
        WindowCase{"long_string", shown("l$ = \"ignored\"\nLET s$ = \"long\"\nSETTEXT 144 s$\nGETLONGTEXT 144 l$\nSETTEXT 144 \"\"\nSETTEXT 144 l$"),
                   {"[t] long"}, 0},
        WindowCase{"clearcontrol", shown("SETTEXT 144 \"x\"\nClearControl 144"), {"[t] "}, 0},
        WindowCase{"a_drop_list_takes_no_text",
                   win + "WCONTROL WCOMBOBOX 10 10 100 100 DROPLIST 150\nWCONTROL WCOMBOBOX 10 40 100 100 DROPDOWN 151\n"
                         "DEFSTR s$ d$\nSETTEXT 150 \"x\"\nSETTEXT 151 \"y\"\nLET s$ = GETTEXT 150\nLET d$ = GETTEXT 151\n"
                         "MESSAGEBOX \"list\" & s$\nMESSAGEBOX \"down\" & d$",
                   {"[list] ", "[down] y"}, 0},
        WindowCase{"id_from_a_variable", shown("DEFNUM id\nid = 144.9\nSETTEXT id \"by name\""), {"[t] by name"}, 0},
        WindowCase{"gettext_id_rounded", shown("SETTEXT 144 \"r\"\nDEFNUM k\nk = 143.5\nLET s$ = GETTEXT k"),
                   {"[t] r"}, 0}),
    row_name<::testing::TestParamInfo<WindowCase>>);

TEST(ControlText, StartPathPutsTheProgramsDirectoryInFront) {
  Session s;
  s.start(edit + "DEFSTR a$ b$\na$ = \"pic\"\nb$ = \".bmp\"\nSETTEXT@STARTPATH 144 \"image.bmp\"\nWAIT");
  const auto w = s.machine.run.script_window;
  // The directory is joined straight to the file name below, so the expected text carries whatever
  // ending start_directory gives it.
  const std::string dir = s.layer.host.start_directory();
  EXPECT_EQ(s.layer.controls.control_text(w, 144), dir + "image.bmp");
  // run_lines works on the window and variables that the first script left, so the control made
  // there is reused and a$ and b$ are still declared when they are joined further down.
  s.run_lines("SETTEXT@STARTPATH 144 \"a\" & \"b\"");
  EXPECT_EQ(s.layer.controls.control_text(w, 144), dir + "ab");
  // Two statements in a row are needed here: if the CRLF form appended to what the box held, the
  // second would leave both names in it.
  s.run_lines("SETTEXT@STARTPATH 144 \"x\" & CRLF\nSETTEXT@STARTPATH 144 \"y\" & CRLF");
  EXPECT_EQ(s.layer.controls.control_text(w, 144), dir + "y") << "no text accumulates";
  s.run_lines("SETTEXT@STARTPATH 144 a$ & b$");
  EXPECT_EQ(s.layer.controls.control_text(w, 144), dir + "pic.bmp");
  s.close_by_user();
}

TEST(ControlText, LongTextsPassWhole) {
  Session s;
  s.start(win + "WCONTROL WEDITBOX 0 0 100 100 MULTILINE 150\nDEFLSTR l$ m$\nWAIT");
  const auto w = s.machine.run.script_window;
  std::string text;
  for (int i = 0; text.size() < 20000; ++i) text += "line " + std::to_string(i) + "\r\n";
  // The text is put into the variable from C++, since a script line could not hold its line
  // breaks. l$ has been declared by the script by then.
  data::store_long_string(s.machine, "l$", text);
  s.run_lines("SETTEXT 150 l$\nGETLONGTEXT 150 m$");
  // Checked apart from m$ below, so that a text cut short on its way into the control can be told
  // from one cut on its way back.
  EXPECT_EQ(s.layer.controls.control_text(w, 150).size(), text.size());
  const std::string* m = data::find_long_string(s.machine, "m$");
  // Fatal because the next check dereferences the pointer.
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(*m, text);
  s.close_by_user();
}

TEST(ControlFont, ControlFontSetsFaceSizeWeightAndFlag) {
  Session s;
  // The literals 12.4 and 700.2 must end up as 12 and 700. The last statement names a face longer
  // than the 31 characters that a Windows LOGFONT can hold before its terminating null.
  s.start(edit + "WCONTROL WEDITBOX 40 180 80 20 CLASSIC 150\nWCONTROL WEDITBOX 40 210 80 20 CLASSIC 151\n"
                 "ControlFont 150 10 400 0 \"Courier New\"\nCONTROLFONT 151 12.4 700.2 <ITALIC> \"Arial\"\n"
                 "CONTROLFONT 144 9 400 <UNDERLINE> \"A face name that is much longer than thirty-one\"\nWAIT");
  EXPECT_TRUE(s.box_lines().empty());
  const auto state = s.driver->window_state(s.machine.run.script_window);
  if (const ControlState* c = control_in(state, 150)) {
    EXPECT_EQ(c->font, (FontState{"Courier New", 10, 400, false, false}));
  }
  if (const ControlState* c = control_in(state, 151)) {
    EXPECT_EQ(c->font, (FontState{"Arial", 12, 700, true, false}));
  }
  if (const ControlState* c = control_in(state, 144)) {
    // The expected face is the first 31 characters of the name in the script. Flags come last in
    // FontState, italic and then underline.
    EXPECT_EQ(c->font, (FontState{"A face name that is much longer", 9, 400, false, true}));
  }
  s.close_by_user();
}

TEST(ControlState, SizeColoursAndNotifyFlags) {
  Session s;
  // In the second SETCONTROLSIZE the # leaves x at the edit box's own 40, not at the 5 from the
  // statement before, and the undeclared x makes the width 0. CONTROLCOLOR takes the text colour
  // first and the background second; CONTROLNOTIFY takes the tab flag and then the enter flag.
  s.start(button + "WCONTROL WEDITBOX 40 150 80 20 FLAT 144\nSETCONTROLSIZE 100 5 6 70 25\n"
                   "SETCONTROLSIZE 144 # 7 x 30\nControlColor 100 RGB 250 250 250 0 0 0\n"
                   "CONTROLCOLOR 144 RGB 255 0 0 0 0 255\nCONTROLNOTIFY 144 1 0\nWAIT");
  EXPECT_TRUE(s.box_lines().empty());
  const auto state = s.driver->window_state(s.machine.run.script_window);
  if (const ControlState* c = control_in(state, 100)) {
    EXPECT_EQ((platform::Rect{c->x, c->y, c->width, c->height}), (platform::Rect{5, 6, 70, 25}));
    EXPECT_EQ(platform::colour_text(c->text_colour), "#FAFAFA");
    EXPECT_EQ(platform::colour_text(c->background), "#000000");
    // The button got no CONTROLNOTIFY, so this also shows that the flag set on 144 stays with that
    // control.
    EXPECT_FALSE(c->notify_tab);
  }
  if (const ControlState* c = control_in(state, 144)) {
    EXPECT_EQ((platform::Rect{c->x, c->y, c->width, c->height}), (platform::Rect{40, 7, 0, 30}))
        << "a word that is no number keeps that part; an undeclared name gives 0";
    EXPECT_EQ(platform::colour_text(c->text_colour), "#FF0000");
    EXPECT_EQ(platform::colour_text(c->background), "#0000FF");
    EXPECT_TRUE(c->notify_tab);
    EXPECT_FALSE(c->notify_enter);
  }
  s.close_by_user();
}

// The push buttons the layer draws take their face from the background
// colour, the frame and caption aside.
TEST(ControlPaint, AColouredLayerDrawnButtonHasItsFace) {
  for (const char* style : {"SYS_TYPE", "FLAT_TYPE"}) {
    SCOPED_TRACE(style);
    Session s;
    // No text is set on the button, so the points probed inside it meet bare face and no letters.
    s.start(win + "WCONTROL WBUTTON 40 120 60 30 " + style + " 100\nCONTROLCOLOR 100 RGB 255 255 0 200 16 32\nWAIT");
    const auto w = s.machine.run.script_window;
    // Red is in the lowest byte, then green, then blue, as in a Windows COLORREF: 200, 16 and 32
    // give 0x2010C8.
    const std::uint32_t face = 200 + 256 * 16 + 65536 * 32;
    // This point and the next lie near opposite corners of the 60 by 30 button, four or five
    // pixels in, which is clear of the frame at both ends.
    EXPECT_EQ(s.driver->control_pixel(w, 100, 4, 4), face);
    EXPECT_EQ(s.driver->control_pixel(w, 100, 55, 25), face);
    EXPECT_NE(s.driver->control_pixel(w, 100, 0, 0), face) << "the frame";
    s.close_by_user();
  }
}

// A picture box that holds no picture is black, its colours or not.
TEST(ControlPaint, AnEmptyPictureBoxIsBlack) {
  // The first round adds no line at all, the second gives the box red text on green, so a
  // background wrongly painted would show as green.
  for (const char* colour : {"", "CONTROLCOLOR 100 RGB 255 0 0 0 255 0\n"}) {
    SCOPED_TRACE(colour);
    Session s;
    s.start(win + "WCONTROL WSTATICBOX 40 120 40 30 BITMAP 100\n" + colour + "WAIT");
    const auto w = s.machine.run.script_window;
    // The first pixel, the middle and the last pixel of the 40 by 30 box.
    for (const auto& [x, y] : {std::pair{0, 0}, {20, 15}, {39, 29}}) {
      EXPECT_EQ(s.driver->control_pixel(w, 100, x, y), 0x000000u) << x << ", " << y;
    }
    s.close_by_user();
  }
}

}  // namespace
}  // namespace tarn::test

namespace tarn::test {
namespace {

// A whole form read back: the same JSON on both layers, once the fields
// that the window system's metrics decide (the client size, a combo box's
// height) are set aside. Every control gets its colours, so that the
// system's own shades do not count either.
TEST(ControlState, AFormReadsBackTheSameOnBothLayers) {
  Session s;
  // The script makes ten controls of different types, with texts, a font, notify flags and colours
  // set along the way, so that most fields of the expected JSON hold something other than a
  // default for at least one control.
  s.start(win +
          "wControl WSTATICBOX 16 14 120 16 NORMAL 100\nSetText 100 \"Name\"\n"
          "wControl WEDITBOX 16 32 180 21 FLAT 101\nSetText 101 \"Ada\" & \" Lovelace\"\n"
          "wControl WRICHEDIT 216 32 184 60 MULTILINE 102\nSetText 102 \"Notes\"\n"
          "wControl WCOMBOBOX 16 64 180 120 DROPDOWN 103\nSetText 103 \"typed\"\n"
          "wControl WCHECKBOX 16 100 180 18 BORDER 104\nSetText 104 \"News\"\n"
          "wControl WRADIOBUTTON 16 122 85 18 NORMAL 105\n"
          "wControl WLISTBOX 216 100 184 64 LSORT 106\n"
          "wControl WSCROLLBAR 216 176 184 17 HSCROLL 107\n"
          "wControl WLISTVIEW 16 150 180 90 FULLSELECT 108\n"
          "wControl WBUTTON 216 256 86 26 SYS_TYPE 109\nSetText 109 \"OK\"\n"
          "ControlFont 101 10 700 <UNDERLINE> \"Arial\"\nCONTROLNOTIFY 101 1 1\n"
          "CONTROLCOLOR 100 RGB 1 2 3 4 5 6\nCONTROLCOLOR 101 RGB 1 2 3 4 5 6\nCONTROLCOLOR 102 RGB 1 2 3 4 5 6\n"
          "CONTROLCOLOR 103 RGB 1 2 3 4 5 6\nCONTROLCOLOR 104 RGB 1 2 3 4 5 6\nCONTROLCOLOR 105 RGB 1 2 3 4 5 6\n"
          "CONTROLCOLOR 106 RGB 1 2 3 4 5 6\nCONTROLCOLOR 107 RGB 1 2 3 4 5 6\nCONTROLCOLOR 108 RGB 1 2 3 4 5 6\n"
          "CONTROLCOLOR 109 RGB 250 250 250 0 84 147\nWAIT");
  // Stops with the text of the first box if a statement failed, since the JSON comparison would
  // then only show a long difference without the cause.
  ASSERT_TRUE(s.box_lines().empty()) << s.box_lines()[0];
  platform::WindowState state = s.driver->window_state(s.machine.run.script_window);
  // The copy is changed here, not the window: these fields and the combo box heights below are
  // overwritten with 0, and the expected text has 0 in the same places.
  state.client_width = state.client_height = 0;
  for (ControlState& c : state.controls) {
    if (c.class_name == platform::state_class::combo_box) c.height = 0;
  }
  // Compared as one string, so field order, spacing and the newline after the last brace count,
  // and a field added to window_state_json has to be added here too. Colours can be traced from
  // the script: 0 84 147 for control 109 becomes #005493. Controls whose table row sets no font
  // show null, and 101 shows the Arial that CONTROLFONT put in place of its first font.
  EXPECT_EQ(platform::window_state_json(state), R"({
  "caption": "Controls",
  "style": "0x92C80000",
  "client": {"width": 0, "height": 0},
  "colour": "#FFFFFF",
  "text_colour": "#000000",
  "text_background": "#FFFFFF",
  "font": {"face": "Microsoft Sans serif", "points": 8, "weight": 400, "italic": false, "underline": false},
  "focus": 0,
  "timer": {"on": false, "interval": 0},
  "scroll": {"horizontal": {"min": 0, "max": 100, "position": 0}, "vertical": {"min": 0, "max": 100, "position": 0}},
  "menu": [],
  "controls": [
    {"id": 100, "class": "STATIC", "style": "0x5000010B", "ex_style": "0x00000000",
     "x": 16, "y": 14, "width": 120, "height": 16, "visible": true, "text": "Name",
     "font": {"face": "MS Sans Serif", "points": 8, "weight": 400, "italic": false, "underline": false},
     "text_colour": "#010203", "background": "#040506", "notify": {"tab": false, "enter": false}},
    {"id": 101, "class": "EDIT", "style": "0x50004000", "ex_style": "0x00000200",
     "x": 16, "y": 32, "width": 180, "height": 21, "visible": true, "text": "Ada Lovelace",
     "font": {"face": "Arial", "points": 10, "weight": 700, "italic": false, "underline": true},
     "text_colour": "#010203", "background": "#040506", "notify": {"tab": true, "enter": true}},
    {"id": 102, "class": "RICHEDIT", "style": "0x50004084", "ex_style": "0x00000000",
     "x": 216, "y": 32, "width": 184, "height": 60, "visible": true, "text": "Notes",
     "font": null,
     "text_colour": "#010203", "background": "#040506", "notify": {"tab": false, "enter": false}},
    {"id": 103, "class": "COMBOBOX", "style": "0x50000602", "ex_style": "0x00000000",
     "x": 16, "y": 64, "width": 180, "height": 0, "visible": true, "text": "typed",
     "font": {"face": "MS Sans Serif", "points": 9, "weight": 400, "italic": false, "underline": false},
     "text_colour": "#010203", "background": "#040506", "notify": {"tab": false, "enter": false}, "items": [], "selected": -1},
    {"id": 104, "class": "BUTTON", "style": "0x50800003", "ex_style": "0x00000000",
     "x": 16, "y": 100, "width": 180, "height": 18, "visible": true, "text": "News",
     "font": {"face": "MS Sans Serif", "points": 8, "weight": 400, "italic": false, "underline": false},
     "text_colour": "#010203", "background": "#040506", "notify": {"tab": false, "enter": false}, "check": 0},
    {"id": 105, "class": "BUTTON", "style": "0x50000009", "ex_style": "0x00000000",
     "x": 16, "y": 122, "width": 85, "height": 18, "visible": true, "text": "",
     "font": {"face": "MS Sans Serif", "points": 8, "weight": 400, "italic": false, "underline": false},
     "text_colour": "#010203", "background": "#040506", "notify": {"tab": false, "enter": false}, "check": 0},
    {"id": 106, "class": "LISTBOX", "style": "0x50800142", "ex_style": "0x00000200",
     "x": 216, "y": 100, "width": 184, "height": 64, "visible": true, "text": "",
     "font": {"face": "MS Sans Serif", "points": 8, "weight": 400, "italic": false, "underline": false},
     "text_colour": "#010203", "background": "#040506", "notify": {"tab": false, "enter": false}, "items": [], "selected": -1},
    {"id": 107, "class": "SCROLLBAR", "style": "0x50000000", "ex_style": "0x00000000",
     "x": 216, "y": 176, "width": 184, "height": 17, "visible": true, "text": "",
     "font": null,
     "text_colour": "#010203", "background": "#040506", "notify": {"tab": false, "enter": false}, "scroll": {"min": 0, "max": 0, "position": 0}},
    {"id": 108, "class": "SYSLISTVIEW32", "style": "0x50800001", "ex_style": "0x00000000",
     "x": 16, "y": 150, "width": 180, "height": 90, "visible": true, "text": "",
     "font": null,
     "text_colour": "#010203", "background": "#040506", "notify": {"tab": false, "enter": false}, "extended_style": "0x00000020", "columns": [], "rows": [], "selected_rows": []},
    {"id": 109, "class": "BUTTON", "style": "0x5000000B", "ex_style": "0x00000000",
     "x": 216, "y": 256, "width": 86, "height": 26, "visible": true, "text": "OK",
     "font": {"face": "MS Sans Serif", "points": 8, "weight": 400, "italic": false, "underline": false},
     "text_colour": "#FAFAFA", "background": "#005493", "notify": {"tab": false, "enter": false}, "check": 0}
  ]
}
)");
  s.close_by_user();
}

}  // namespace
}  // namespace tarn::test
