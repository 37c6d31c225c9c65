// WIN, SETWINCAPTION, SETWINSIZE, MAINCOLOR, the window guard and the close
// event, as scripts, on the layer under test.
#include <gtest/gtest.h>

#include "data/variables.h"
#include "host/host_window.h"
#include "host/startup.h"
#include "shared_harness.h"
#include "window/script_window.h"
#include "events/script_window_handler.h"

namespace tarn::test {
namespace {

using platform::Rect;

// Each row of the table runs as a test of its own through expect_case, which also checks that no
// script window is left behind.
class WindowScripts : public ::testing::TestWithParam<ScriptCase> {};
TEST_P(WindowScripts, Run) { expect_case(GetParam()); }

const std::string win = "WIN 0 0 386 480 WS_CAPTION \"Resistor Colors\"\n";
// Shown only when the run got past the line before it. Rows that must stop earlier append it too,
// and its missing box proves that they stopped.
const std::string went_on = "MESSAGEBOX \"t\" & \"went on\"";

INSTANTIATE_TEST_SUITE_P(
    Table, WindowScripts,
    ::testing::Values(
        ScriptCase{"window_lives_until_closed", win + "MESSAGEBOX \"t\" & \"open\"\nWAIT", {"[t] open"}, 0},
        ScriptCase{"window_without_wait_lives_too", win + went_on, {"[t] went on"}, 0},
        ScriptCase{"three_words", "WIN 0 0 386", {"[Error] Error: Invalid window position!,line: 1"}, 1},
        ScriptCase{"four_words", "WIN 0 0 386 480", {"[Error] Error: Invalid window style!,line: 1"}, 1},
        ScriptCase{"no_word_resolves", "WIN - . + # WS_CAPTION", {"[Error] Error:Variable Not Found!,line: 1"}, 1},
        ScriptCase{"undeclared_name_gives_zero", "WIN x 0 100 100 WS_CAPTION\n" + went_on, {"[t] went on"}, 0},
        ScriptCase{"undeclared_last_name_is_no_failure", "WIN 0 0 100 h WS_CAPTION\n" + went_on, {"[t] went on"}, 0},
        ScriptCase{"undeclared_caption_variable", "WIN 0 0 100 100 WS_CAPTION title$",
                   {"[Error] Error:String Variable Not Found!'title$',line: 1"}, 1},
        ScriptCase{"setwincaption_without_word", win + "SETWINCAPTION",
                   {"[Error] Error:Missing Parametar as string variable!,line: 2"}, 1},
        ScriptCase{"setwincaption_takes_no_quoted_text", win + "SETWINCAPTION \"x\"",
                   {"[Error] Error:String Variable Not Found!'\"x\"',line: 2"}, 1},
        ScriptCase{"setwincaption_before_win", "SETWINCAPTION t$", {"[Error] Error:Window is not open!,line: 1"}, 1},
        ScriptCase{"setwinsize_before_win_does_nothing", "SETWINSIZE 0 0 100 100\n" + went_on, {"[t] went on"}, 0},
        ScriptCase{"setwinsize_nothing_resolves", win + "SETWINSIZE - . + #",
                   {"[Error] Error:Parametars,Variable Not Found!,line: 2"}, 1},
        ScriptCase{"maincolor_before_win", "MAINCOLOR 1 2 3", {"[Error] Error:Window is not open!,line: 1"}, 1},
        ScriptCase{"maincolor_256", win + "MAINCOLOR 256 0 0", {"[Error] Error:Value out of range!,line: 2"}, 1},
        ScriptCase{"maincolor_checks_before_truncating", win + "MAINCOLOR 0 0 255.5",
                   {"[Error] Error:Value out of range!,line: 2"}, 1},
        ScriptCase{"maincolor_undeclared_green", win + "MAINCOLOR 0 green 0",
                   {"[Error] Error:Variable not found!,line: 2"}, 1},
        ScriptCase{"failure_on_the_third_line", win + "MAINCOLOR 10 20 30\nMAINCOLOR 300 0 0\n" + went_on,
                   {"[Error] Error:Value out of range!,line: 3"}, 1},
        ScriptCase{"stop_closes_the_window", win + "STOP\n" + went_on, {"[Error] Message:Program STOP!,line: 2"}, 1},
        ScriptCase{"guard_before_win_names_the_line", "DEFNUM a\n\nSETTEXT 100 \"x\"",
                   {"[Error] Error:Window is not open!,line: 3"}, 1}),
    case_name<::testing::TestParamInfo<ScriptCase>>);

TEST(ScriptWindow, WinOpensACentredWindowWithItsCaption) {
  Session s;
  // WAIT brings start back with the window still open, so its state can be read before the user
  // closes it.
  s.start("WIN 0 0 386 480 WS_CAPTION \"Resistor  Colors\"\nWAIT");
  const auto& sw = window::script_window(s.machine);
  ASSERT_TRUE(s.layer.windows.window_exists(s.machine.run.script_window));
  EXPECT_EQ(s.driver->caption(s.machine.run.script_window), "Resistor  Colors") << "a quoted caption keeps its blanks";
  // The window is centred in the work area whatever position the script gave. In a work area of
  // 1024 by 768 at 0,0 it would stand at (1024 - 386) / 2 = 319 and (768 - 480) / 2 = 144.
  const Rect work = s.layer.windows.work_area();
  EXPECT_EQ(s.layer.windows.window_rect(s.machine.run.script_window),
            (Rect{work.x + (work.width - 386) / 2, work.y + (work.height - 480) / 2, 386, 480}));
  EXPECT_EQ(s.driver->style(s.machine.run.script_window), 0x92C80000u);
  // The record holds the numbers as the script wrote them, so its 0 0 differs from the centred
  // position above.
  EXPECT_EQ((Rect{sw.x, sw.y, sw.width, sw.height}), (Rect{0, 0, 386, 480}));
  EXPECT_EQ(sw.style, 0xC00000u);
  EXPECT_EQ(sw.caption, "") << "emptied once the window is open";
  EXPECT_TRUE(s.machine.run.script_window_open);
  EXPECT_TRUE(s.machine.run.keep_running);
  EXPECT_TRUE(s.driver->has_focus(s.machine.run.script_window, 0));
  s.close_by_user();
  EXPECT_FALSE(s.layer.windows.window_exists(s.machine.run.script_window));
}

// One style word with both of its results: value is what the script window's record keeps, style
// and topmost are what the driver reports of the real window.
struct StyleWordRow {
  const char* word;
  std::uint32_t value;
  std::uint32_t style;
  bool topmost;
};

// In these rows the window's style is the recorded value without the bit 0x400 and with 0x92C80000
// added: MINSIZEONTOP records 0x060400, which leaves 0x060000 and gives 0x92CE0000. The bit 0x400
// shows up as topmost instead. Words are case-sensitive: ws_caption gets the same 0x080000 as a
// word that means nothing.
TEST(ScriptWindow, StyleWordsGiveTheirFrames) {
  const StyleWordRow rows[] = {
      {"WS_CAPTION", 0xC00000, 0x92C80000, false},
      {"WS_CAPTION|WS_SIZEBOX", 0xC40000, 0x92CC0000, false},
      {"WS_OVERLAPPED", 0xCF0000, 0x92CF0000, false},
      {"MINMAXSIZE", 0x070000, 0x92CF0000, false},
      {"MINMAXSIZEONTOP", 0x070400, 0x92CF0000, true},
      {"CAPTIONONTOP", 0xC00400, 0x92C80000, true},
      {"MINSIZEONTOP", 0x060400, 0x92CE0000, true},
      {"WS_CAPTION|WS_MINIMIZEBOX", 0xC20000, 0x92CA0000, false},
      {"WS_CAPTION|WS_MINIMIZEBOX|WS_MAXIMIZEBOX", 0xC30000, 0x92CB0000, false},
      {"WS_CAPTION|WS_MINIMIZEBOX|WS_MAXIMIZEBOX|WS_SIZEBOX", 0xC70000, 0x92CF0000, false},
      {"ws_caption", 0x080000, 0x92C80000, false},
      {"anything", 0x080000, 0x92C80000, false},
  };
  for (const StyleWordRow& row : rows) {
    // A new machine for each row, so that no style or topmost state carries over from the row
    // before.
    Session s;
    s.start(std::string("WIN 10 10 200 150 ") + row.word + " \"styled\"\nWAIT");
    const auto& sw = window::script_window(s.machine);
    EXPECT_EQ(sw.style, row.value) << row.word;
    EXPECT_EQ(s.driver->style(s.machine.run.script_window), row.style) << row.word;
    EXPECT_EQ(s.driver->topmost(s.machine.run.script_window), row.topmost) << row.word;
    s.close_by_user();
  }
}

TEST(ScriptWindow, NumbersAreTruncatedNamesRounded) {
  Session s;
  // An empty program first, so that run_lines can declare the variables and the test can fill them
  // before WIN reads them. The variables outlive the text that declared them.
  s.start("");
  s.run_lines("DEFNUM w h\nDEFSTR title$");
  data::store_number(s.machine, "w", 386.5);  // halves go to the even neighbour
  data::store_number(s.machine, "h", 479.5);
  data::store_string(s.machine, "title$", "from a variable");
  // Literals and variables are converted differently: 10.9 is cut to 10, while w at 386.5 rounds
  // to 386 and h at 479.5 rounds to 480. The -5 is read as neither a number nor a name.
  s.run_lines("WIN 10.9 -5 w h WS_CAPTION title$\nWAIT");
  const auto& sw = window::script_window(s.machine);
  EXPECT_EQ((Rect{sw.x, sw.y, sw.width, sw.height}), (Rect{10, 0, 386, 480}))
      << "a word that is neither keeps the field (0 before any WIN)";
  EXPECT_EQ(s.driver->caption(s.machine.run.script_window), "from a variable");
  EXPECT_EQ(s.layer.windows.window_rect(s.machine.run.script_window).width, 386);
  EXPECT_EQ(s.layer.windows.window_rect(s.machine.run.script_window).height, 480);
  s.close_by_user();
}

TEST(ScriptWindow, SetWinCaptionAndSetWinSize) {
  Session s;
  s.start(win + "DEFSTR c$\nWAIT");
  data::store_string(s.machine, "c$", "New  caption");
  // Runs against the window that start left open. SETWINCAPTION accepts only a string variable,
  // which is why the caption goes through c$.
  s.run_lines("SETWINCAPTION c$\nSETWINSIZE 10 20 300 200");
  const auto& sw = window::script_window(s.machine);
  EXPECT_EQ(s.driver->caption(s.machine.run.script_window), "New  caption");
  // Unlike WIN, SETWINSIZE puts the window exactly where it says, without centring.
  EXPECT_EQ(s.layer.windows.window_rect(s.machine.run.script_window), (Rect{10, 20, 300, 200}));
  EXPECT_EQ((Rect{sw.x, sw.y, sw.width, sw.height}), (Rect{0, 0, 386, 480})) << "the record keeps the WIN values";
  // The kept part comes from the window as it stands, not from the record: x stays 10, where the
  // record still says 0.
  s.run_lines("SETWINSIZE - 40 x 250");
  EXPECT_EQ(s.layer.windows.window_rect(s.machine.run.script_window), (Rect{10, 40, 0, 250}))
      << "a word that is no number keeps that part; an undeclared name gives 0";
  s.close_by_user();
}

// A script's numbers far past what a window can be (-3e9 rounds to the
// smallest 32-bit integer) are brought into the window system's range before
// any arithmetic: the window opens, centred, and nothing overflows.
TEST(ScriptWindow, HugeNumbersAreBroughtIntoTheWindowSystemsRange) {
  Session s;
  s.start("");
  s.run_lines("DEFNUM low high");
  // Both values lie outside the 32-bit integer range, so converting them is tested as well as the
  // arithmetic that follows.
  data::store_number(s.machine, "low", -3e9f);
  data::store_number(s.machine, "high", 3e9f);
  // Positions must fit a signed 16-bit number; sizes must too, and may not be negative.
  const auto in_range = [](const Rect& r) {
    return r.x >= -32768 && r.x <= 32767 && r.y >= -32768 && r.y <= 32767 && r.width >= 0 && r.width <= 32767 &&
           r.height >= 0 && r.height <= 32767;
  };
  // No close comes between the rows, so each WIN after the first also replaces an open window of
  // extreme size.
  for (const char* win_line : {"WIN 0 0 low low WS_CAPTION \"a\"", "WIN 0 0 high high WS_POPUP \"b\"",
                               "WIN 0 0 low high WS_CAPTION \"c\""}) {
    s.run_lines(win_line);
    ASSERT_TRUE(s.layer.windows.window_exists(s.machine.run.script_window)) << win_line;
    const Rect r = s.layer.windows.window_rect(s.machine.run.script_window);
    EXPECT_TRUE(in_range(r)) << win_line << ": " << r.x << " " << r.y << " " << r.width << " " << r.height;
    // Plain centring would fail here: a width of 32767 in a work area 1024 wide gives (1024 -
    // 32767) / 2 = -15871, far left of the area's edge.
    EXPECT_GE(r.x, s.layer.windows.work_area().x) << win_line;
  }
  // Far negative positions with huge sizes, then the reverse, so that each of the four parts meets
  // both extremes.
  s.run_lines("SETWINSIZE low low high high");
  EXPECT_TRUE(in_range(s.layer.windows.window_rect(s.machine.run.script_window)));
  s.run_lines("SETWINSIZE high high low low");
  EXPECT_TRUE(in_range(s.layer.windows.window_rect(s.machine.run.script_window)));
  s.close_by_user();
}

TEST(ScriptWindow, MainColorFillsTheWindowAndErasesDrawing) {
  Session s;
  s.start(win + "WAIT");
  const auto w = s.machine.run.script_window;
  s.layer.canvases.canvas(w)->set_pen(0x00FF00, 1);
  s.layer.canvases.canvas(w)->move_to(0, 10);
  s.layer.canvases.canvas(w)->line_to(50, 10);
  // Makes sure the line was really drawn through this point; otherwise finding the new colour
  // there later would not prove that MAINCOLOR erased anything.
  ASSERT_EQ(s.driver->pixel(w, 5, 10), 0x00FF00u);
  s.run_lines("MAINCOLOR 254.9 128 -3");
  // Red + 256 green + 65536 blue. 254.9 is cut to 254, and -3 leaves blue at 0, which makes 254 +
  // 32768 = 33022.
  const std::uint32_t colour = 254 + 256 * 128;
  EXPECT_EQ(s.driver->pixel(w, 5, 10), colour) << "the drawing is gone";
  EXPECT_EQ(s.driver->pixel(w, 200, 300), colour);
  EXPECT_EQ(s.driver->shown_pixel(w, 100, 100), colour);
  s.close_by_user();
}

TEST(ScriptWindow, ClosingResetsTheRunAndEndsTheProgram) {
  Session s;
  s.start(win + "DEFNUM a\nWAIT");
  // Kept in a copy, because closing sets the machine's own handle back to no_window and the old
  // one is still needed to ask whether the window exists.
  const auto w = s.machine.run.script_window;
  // The timer is switched on in the handler's state as well as on the window, so that the check
  // after the close sees a real change from on to off.
  events::handler(s.machine).timer.on = true;
  s.layer.windows.start_timer(w, 1, 1000);
  s.close_by_user();
  const auto& m = s.machine;
  EXPECT_FALSE(s.layer.windows.window_exists(w));
  EXPECT_FALSE(m.run.keep_running);
  EXPECT_FALSE(m.run.script_window_open);
  EXPECT_EQ(m.run.script_window, platform::no_window);
  EXPECT_EQ((Rect{window::script_window(m).x, window::script_window(m).y, window::script_window(m).width, window::script_window(m).height}), Rect{});
  EXPECT_EQ(window::script_window(m).style, 0u);
  EXPECT_EQ(m.run.start_line, 0);
  EXPECT_EQ(m.run.current_line, 0);
  EXPECT_EQ(m.run.line_count, 0);
  EXPECT_EQ(m.words[0], "");
  EXPECT_FALSE(m.run.error_flag);
  EXPECT_FALSE(events::handler(m).timer.on);
  EXPECT_TRUE(m.run.wait_reached) << "WAIT stays reached";
  EXPECT_FALSE(s.layer.windows.window_exists(host::host_window(m))) << "the program is over";
  EXPECT_EQ(s.exit_status(), 0);
}

TEST(ScriptWindow, ASecondWinReplacesTheFirstWindow) {
  Session s;
  s.start(win + "WIN 0 0 200 100 WS_CAPTION \"second\"\nWAIT");
  const auto w = s.machine.run.script_window;
  EXPECT_EQ(s.driver->caption(w), "second");
  int open_windows = 0;
  // The first window's handle was never seen by the test, so every handle below the second one's
  // is tried. This relies on the later window having the higher handle. The host window is left
  // out because it stays open as long as the program runs.
  for (platform::WindowHandle h = 1; h < w; ++h) open_windows += s.layer.windows.window_exists(h) && h != host::host_window(s.machine);
  EXPECT_EQ(open_windows, 0) << "the first window closed";
  s.close_by_user();
  EXPECT_FALSE(s.layer.windows.window_exists(w));
}

// The user closes the window while a box of the main part is up: the run
// goes on to its end, and only then does the window close.
TEST(HeldEvents, ACloseDuringARunWaitsForTheRunToEnd) {
  Session s;
  // Starts as false, so the test also fails when the second box never appears.
  bool open_at_second_box = false;
  // Must be set before start, which shows both boxes before it returns. The callback runs while a
  // box is up, in the middle of the script's run.
  s.driver->while_box_shown([&](const BoxSeen& box) {
    if (box.caption == "a") {
      s.driver->post_close(s.machine.run.script_window);
      // Delivers the close at once, while the run is still inside the first box. The window must
      // nevertheless exist when the second box is shown.
      s.layer.windows.dispatch_pending();
    } else {
      open_at_second_box = s.layer.windows.window_exists(s.machine.run.script_window);
    }
  });
  s.start(win + "MESSAGEBOX \"a\" & \"1\"\nMESSAGEBOX \"b\" & \"2\"\nWAIT");
  EXPECT_EQ(s.box_lines(), (std::vector<std::string>{"[a] 1", "[b] 2"}));
  EXPECT_TRUE(open_at_second_box);
  // No serve_events has been called yet: the held close is carried out by the time start returns.
  EXPECT_FALSE(s.layer.windows.window_exists(s.machine.run.script_window)) << "closed once the run returned";
  EXPECT_FALSE(s.machine.run.keep_running);
  host::serve_events(s.machine);
  EXPECT_EQ(s.exit_status(), 0);
}

TEST(HeldEvents, AHostCommandDuringARunWaitsToo) {
  Session s;
  s.driver->while_box_shown([&](const BoxSeen& box) {
    // Only the first box picks the menu command, so New is asked for once and the second box shows
    // what the run still has.
    if (box.caption != "a") return;
    s.driver->post_menu_pick(host::host_window(s.machine), host::command::new_script, 0);
    s.layer.windows.dispatch_pending();
  });
  // The second box reads m$, declared on the first line. Had New cleared the variables at once,
  // the box would show a failure instead of the empty text, whose line "[b] " ends in a blank.
  s.start("DEFSTR m$\nMESSAGEBOX \"a\" & \"1\"\nMESSAGEBOX \"b\" & m$");
  EXPECT_EQ(s.box_lines(), (std::vector<std::string>{"[a] 1", "[b] "})) << "the variables were not cleared mid-run";
  EXPECT_EQ(s.layer.source.source_text(), "") << "New came after the run";
  host::serve_events(s.machine);
}

}  // namespace
}  // namespace tarn::test
