// What a user's input makes a script see, one table per control class and
// input, through the events file. The rows run here on the headless layer,
// and the layer comparison runs each of them through tarn run on both
// layers (the rows are exported with the shared cases).
#include <gtest/gtest.h>

#include "shared/shared_harness.h"

namespace tarn::test {
namespace {

// Runs short scripts with a few controls against lines of user input and checks which boxes the
// script shows. Each row holds the script, the expected boxes, the exit code and the text of the
// events file, and expect_case runs it. Subroutines either show their own name, to prove that they
// ran, or read a control's state and show that, to prove what the script sees at that moment. The
// rows are also run against another layer, so they must not depend on anything peculiar to the
// headless one.
const std::string win = "WIN 0 0 320 240 WS_CAPTION \"input\"\n";
// A subroutine that names itself in a box.
std::string shows(const std::string& binding, const std::string& name) {
  // Takes the whole binding line, so the same helper serves SUBID and SUBKEYDOWN; the name is free
  // text and need not match the id.
  return binding + "\nMESSAGEBOX \"h\" & \"" + name + "\"\nENDSUB\n";
}
std::string box(const std::string& name) { return "[h] " + name; }

class InputSequences : public ::testing::TestWithParam<ScriptCase> {};
TEST_P(InputSequences, ReachTheScriptAsTheWindowSystemSendsThem) { expect_case(GetParam()); }

// Numbers made with STR$ start with a blank, hence " 1" and " 0". The check box has already
// changed when its subroutine reads it, so the first click shows 1 and the second 0. Asking for
// state 1 twice gives one run, because the second request changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Buttons, InputSequences,
    ::testing::Values(
        ScriptCase{"click_a_push_button", win + "WCONTROL WBUTTON 10 10 80 24 SYS_TYPE 100\nWAIT\n" +
                                              shows("SUBID 100", "100"),
                   {box("100")}, 0, "click 100\n"},
        ScriptCase{"two_clicks_two_runs", win + "WCONTROL WBUTTON 10 10 80 24 XP_TYPE 100\nWAIT\n" +
                                              shows("SUBID 100", "100"),
                   {box("100"), box("100")}, 0, "click 100\nclick 100\n"},
        ScriptCase{"check_box_toggles_before_its_run",
                   win + "DEFNUM s\nDEFSTR t$\nWCONTROL WCHECKBOX 10 10 80 24 NORMAL 101\nWAIT\nSUBID 101\n"
                         "GETSTATE 101 s\nCONVERT t$ = STR$(s)\nMESSAGEBOX \"h\" & t$\nENDSUB\n",
                   {box(" 1"), box(" 0")}, 0, "click 101\nclick 101\n"},
        ScriptCase{"check_to_a_state_it_shows_runs_nothing",
                   win + "WCONTROL WCHECKBOX 10 10 80 24 NORMAL 101\nWAIT\n" + shows("SUBID 101", "101"),
                   {box("101")}, 0, "check 101 1\ncheck 101 1\n"},
        ScriptCase{"radio_button_click", win + "WCONTROL WRADIOBUTTON 10 10 80 24 NORMAL 102\nWAIT\n" +
                                             shows("SUBID 102", "102"),
                   {box("102")}, 0, "click 102\n"}),
    case_name<::testing::TestParamInfo<ScriptCase>>);

// Rows count from 0, so "select 110 1" picks "b" and GETSELECTED gives 1. SUBID 110 is bound in
// the first row yet its box is not expected: a selection changes the list without running the
// subroutine, even with LNOTIFY. The button's subroutine is there to read the selection back
// afterwards.
INSTANTIATE_TEST_SUITE_P(
    Lists, InputSequences,
    ::testing::Values(
        ScriptCase{"select_in_a_notifying_list",
                   win + "DEFNUM i\nDEFSTR t$\nWCONTROL WLISTBOX 10 10 120 100 LSTANDARD|LNOTIFY 110\n"
                         "WCONTROL WBUTTON 200 10 80 24 SYS_TYPE 100\nADDSTRING 110 \"a\"\nADDSTRING 110 \"b\"\nWAIT\n" + shows("SUBID 110", "110") + "SUBID 100\nGETSELECTED 110 i\n"
                         "CONVERT t$ = STR$(i)\nMESSAGEBOX \"h\" & t$\nENDSUB\n",
                   {box(" 1")}, 0, "select 110 1\nclick 100\n"},
        ScriptCase{"select_in_a_list_without_notify_runs_nothing",
                   win + "WCONTROL WLISTBOX 10 10 120 100 LSORT 111\nADDSTRING 111 \"a\"\nWAIT\n" +
                       shows("SUBID 111", "111"),
                   {}, 0, "select 111 0\n"},
        ScriptCase{"list_view_rows_chosen",
                   win + "DEFNUM r\nDEFSTR t$ c$\nc$ = \"name\"\nWCONTROL WLISTVIEW 10 10 200 120 FULLSELECT 120\n"
                         "WCONTROL WBUTTON 220 10 80 24 SYS_TYPE 100\nADDLVCOLUMN 120 0 c$\nADDLVITEM 120 0 c$\nADDLVITEM 120 1 c$\nWAIT\n"
                         "SUBID 100\n"
                         "GETLVSELECTED 120 r\nCONVERT t$ = STR$(r)\nMESSAGEBOX \"h\" & t$\nENDSUB\n",
                   {box(" 1")}, 0, "select 120 1\nclick 100\n"}),
    case_name<::testing::TestParamInfo<ScriptCase>>);

// The F5 after typing goes to the edit and leaves "hello" as it is. For "size 350 300" the area is
// 327 by 275, that is 23 and 25 less than the window; part of the width goes to the vertical bar
// that SETSCROLLRANGE -2 brings up. In the two focus rows TIMEROFF comes first in SUBTIMER, so a
// timer running at 20 can't add further ticks. The first F5 of the box row shows nothing, since
// the edit still has the focus.
INSTANTIATE_TEST_SUITE_P(
    EditsKeysScrolls, InputSequences,
    ::testing::Values(
        ScriptCase{"typed_text_is_the_edit_line",
                   win + "DEFSTR t$\nWCONTROL WEDITBOX 10 10 150 24 CLASSIC 130\nWCONTROL WBUTTON 200 10 80 24 SYS_TYPE 100\n"
                         "WAIT\nSUBID 100\n"
                         "GETLINE 130 0 t$\nMESSAGEBOX \"h\" & t$\nENDSUB\n",
                   {box("hello")}, 0, "type 130 hello\nkey F5\nclick 100\n"},
        ScriptCase{"a_key_to_the_window", win + "WAIT\n" + shows("SUBKEYDOWN <F5>", "F5"), {box("F5")}, 0,
                   "key F5\nkey F6\n"},
        ScriptCase{"a_key_after_a_click_reaches_the_window",
                   win + "WCONTROL WBUTTON 10 10 80 24 SYS_TYPE 100\nWAIT\n" + shows("SUBID 100", "100") +
                       shows("SUBKEYDOWN <A>", "A"),
                   {box("100"), box("A")}, 0, "click 100\nkey A\n"},
        ScriptCase{"scroll_bar_line_down_moves_it",
                   win + "DEFNUM p\nDEFSTR t$\nWCONTROL WSCROLLBAR 10 10 20 150 VSCROLL 140\n"
                         "SETSCROLLRANGE 140 0 10\nWAIT\nSUBVSCROLL\nGETSCROLLPOSITION 140 p\n"
                         "CONVERT t$ = STR$(p)\nMESSAGEBOX \"h\" & t$\nENDSUB\n",
                   {box(" 1"), box(" 2")}, 0, "vscroll 1 140\nvscroll 1 140\n"},
        ScriptCase{"a_resize_keeps_the_room_of_a_shown_window_bar",
                   win + "DEFNUM a b w h\nDEFSTR t$\nSETSCROLLRANGE -2 0 200\nWAIT\nSUBONSIZE\nGETAREASIZE a b w h\n"
                         "CONVERT t$ = STR$(w)\nMESSAGEBOX \"h\" & t$\nCONVERT t$ = STR$(h)\nMESSAGEBOX \"h\" & t$\nENDSUB\n",
                   {box(" 327"), box(" 275")}, 0, "size 350 300\n"},
        // A box takes the focus from the edit the user typed into, and gives
        // it back to the window, whose keys then run their subroutines; a
        // run without a box leaves the focus where it was.
        ScriptCase{"a_key_after_a_box_reaches_the_window",
                   win + "WCONTROL WEDITBOX 10 10 150 24 CLASSIC 130\nTIMERON 20\nWAIT\nSUBTIMER\nTIMEROFF\n"
                         "MESSAGEBOX \"h\" & \"tick\"\nENDSUB\n" + shows("SUBKEYDOWN <F5>", "F5"),
                   {box("tick"), box("F5")}, 0, "type 130 a\nkey F5\ntimer\nkey F5\n"},
        ScriptCase{"a_key_after_a_run_without_a_box_stays_with_the_edit",
                   win + "WCONTROL WEDITBOX 10 10 150 24 CLASSIC 130\nTIMERON 20\nWAIT\nSUBTIMER\nTIMEROFF\n"
                         "ENDSUB\n" + shows("SUBKEYDOWN <F5>", "F5"),
                   {}, 0, "type 130 a\ntimer\nkey F5\n"}),
    case_name<::testing::TestParamInfo<ScriptCase>>);

}  // namespace
}  // namespace tarn::test
