// Event bindings and their dispatch: which subroutine each window event runs,
// in which order and how often, written as event-sequence tables.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

#include "events/bindings.h"
#include "events/scroll_update.h"
#include "events/script_window_handler.h"
#include "run_command.h"
#include "script_harness.h"

namespace tarn::test {
namespace {

using platform::Event;
namespace kind = platform::event_kind;

// Runs small scripts on the headless layer, feeds them window events and compares the message
// boxes they show with an expected list. One group of tests starts a script up to its WAIT, hands
// events straight to script_window_handler, then reads boxes, handler state or bar positions.
// Another runs a whole program against the text of an events file. Scripts are built from win,
// shows and before_wait, so a box reading "[h] name" proves that the subroutine with that name
// ran. Events sent by hand follow start, except those sent from a message box callback, which test
// what happens while a run is still going on.
const std::string win = "WIN 0 0 300 200 WS_CAPTION \"ev\"\n";

// A handler body that shows its name.
std::string shows(const std::string& name) { return "MESSAGEBOX \"h\" & \"" + name + "\"\nENDSUB\n"; }
// Must match what tool::box_line makes of the caption "h" that shows uses, since the tests compare
// whole strings.
std::string box(const std::string& name) { return "[h] " + name; }

// The control's id is the fourth field of Event and the notification code the sixth; a menu id
// goes in the fifth instead, so the two kinds of id can't be swapped.
Event notify(int id, int code) { return Event{kind::control_notify, 0, 0, id, 0, code}; }
// Code 0 is the plain click; the notification_codes row tries other codes.
Event click(int id) { return notify(id, 0); }
Event menu(int id) { return Event{kind::menu_pick, 0, 0, 0, id}; }
Event key(int vk) { return Event{kind::key_down, vk}; }
Event tick() { return Event{kind::timer, events::script_timer_id}; }
Event plain(int k) { return Event{k}; }
// The parameters are ordered code, id, position, but Event takes position before id. The defaults
// of 0 stand for a scroll that names no control and carries no position.
Event scroll(int k, int code, int id = 0, int position = 0) { return Event{k, code, position, id}; }

// One row: the script, the events sent once it waits, and the complete list of boxes in order. An
// empty list is a real expectation, that nothing ran and no error was shown.
struct SequenceCase {
  const char* name;
  std::string script;
  std::vector<Event> events;
  std::vector<std::string> boxes;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// SequenceCase. Without it a failing row would be printed as raw bytes instead of its name.
void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

// The main part up to WAIT, then each event straight to the window's handler,
// then the user's close.
std::vector<std::string> boxes_after(const std::string& script, const std::vector<Event>& sequence) {
  ScriptRun run;
  // Boxes shown by the main part, error boxes included, land in the same list as those of the
  // handlers, so a script that fails before WAIT shows up in the result too.
  run.start(script);
  for (const Event& e : sequence) {
    // The window handle is read from the machine for each event rather than kept, and the call
    // goes directly to the handler, so the layer's own event queue and focus play no part here.
    events::script_window_handler(run.machine, run.machine.run.script_window, e);
  }
  events::script_window_handler(run.machine, run.machine.run.script_window, plain(kind::close_request));
  std::vector<std::string> boxes;
  for (const auto& b : run.layer.message_boxes()) boxes.push_back(tool::box_line(b.caption, b.text));
  return boxes;
}

class EventSequences : public ::testing::TestWithParam<SequenceCase> {};
TEST_P(EventSequences, RunTheBoundSubroutines) {
  const SequenceCase& c = GetParam();
  EXPECT_EQ(boxes_after(c.script, c.events), c.boxes) << "script:\n" << c.script;
}

// The main part runs in a subroutine so that binding lines can stand before
// its WAIT without the run flowing into them.
std::string before_wait(const std::string& bindings, const std::string& after = "") {
  return "GOSUB main\n" + bindings + "SUB main\n" + win + "WAIT\n" + after;
}

// SUBID binds after WAIT and its last line wins, while SUBONSIZE keeps its first line; the size,
// timer and mouse kinds may also stand before WAIT. SUBID, SUBMENUID and SUBKEYDOWN match in any
// case, but subtimer and SubOnSize bind nothing. The id follows exactly one blank: "SUBID  151"
// has an empty second field, whereas "SUBID 153 " still yields 153. In every_named_kind eleven
// events give nine boxes, because the two double clicks run nothing. The key_names row accepts a
// single n0 box for codes 48 and 96 together, so the digit row and the number pad stay distinct.
INSTANTIATE_TEST_SUITE_P(
    Bindings, EventSequences,
    ::testing::Values(
        SequenceCase{"subid_runs_its_body_and_stops_at_endsub", win + "WAIT\nSUBID 150\n" + shows("150"),
                     {click(150), click(150), click(151)}, {box("150"), box("150")}},
        SequenceCase{"subid_before_wait_binds_nothing", before_wait("SUBID 150\n" + shows("early")),
                     {click(150)}, {}},
        SequenceCase{"first_wins_kinds_bind_before_wait_too",
                     before_wait("SUBMOUSEMOVE\n" + shows("move") + "SUBKEYDOWN <F5>\n" + shows("F5")),
                     {plain(kind::mouse_move), key(116)}, {box("move"), box("F5")}},
        SequenceCase{"later_subid_wins", win + "WAIT\nSUBID 150\n" + shows("first") + "SUBID 150\n" + shows("second"),
                     {click(150)}, {box("second")}},
        SequenceCase{"earlier_onsize_wins", win + "WAIT\nSUBONSIZE\n" + shows("first") + "SUBONSIZE\n" + shows("second"),
                     {plain(kind::size_change)}, {box("first")}},
        SequenceCase{"subid_in_any_case", win + "WAIT\nsubid 150\n" + shows("150") + "SubMenuId 7\n" + shows("7"),
                     {click(150), menu(7)}, {box("150"), box("7")}},
        SequenceCase{"upper_case_only_kinds", win + "TIMERON\nWAIT\nsubtimer\n" + shows("lower") + "SubOnSize\n" +
                                                  shows("mixed"),
                     {tick(), plain(kind::size_change)}, {}},
        SequenceCase{"ids_out_of_range", win + "WAIT\nSUBID 99\n" + shows("99") + "SUBID 1000\n" + shows("1000") +
                                             "SUBMENUID 100\n" + shows("m100") + "SUBMENUID 0\n" + shows("m0"),
                     {click(99), click(1000), menu(100), menu(0)}, {}},
        SequenceCase{"lines_that_bind_nothing",
                     win + "WAIT\n SUBID 150\n" + shows("indented") + "SUBID  151\n" + shows("two blanks") +
                         "SUBID 152.5\n" + shows("fraction") + "SUBID\n" + shows("no id") + "SUBID 153 \n" +
                         shows("trailing blank"),
                     {click(150), click(151), click(152), click(153)}, {box("trailing blank")}},
        SequenceCase{"a_leading_tab_still_binds", win + "WAIT\n\tSUBID 150\n" + shows("tab"), {click(150)},
                     {box("tab")}},
        SequenceCase{"key_names_in_any_case", win + "WAIT\nsubkeydown <f5>\n" + shows("f5") + "SUBKEYDOWN <n0>\n" +
                                                  shows("n0"),
                     {key(116), key(48), key(96)}, {box("f5"), box("n0")}},
        SequenceCase{"unknown_key_names_bind_nothing",
                     win + "WAIT\nSUBKEYDOWN <F13>\n" + shows("F13") + "SUBKEYDOWN F5\n" + shows("F5"),
                     {key(116), key(124)}, {}},
        SequenceCase{"later_key_line_wins", win + "WAIT\nSUBKEYDOWN <A>\n" + shows("first") + "SUBKEYDOWN <A>\n" +
                                                shows("second"),
                     {key(65)}, {box("second")}},
        SequenceCase{"every_named_kind",
                     win + "TIMERON\nWAIT\nSUBTIMER\n" + shows("timer") + "SUBONSIZE\n" + shows("size") +
                         "SUBVSCROLL\n" + shows("v") + "SUBHSCROLL\n" + shows("h") + "SUBMOUSEMOVE\n" +
                         shows("move") + "SUBMBLEFTDOWN\n" + shows("ld") + "SUBMBLEFTUP\n" + shows("lu") +
                         "SUBMBRIGHTDOWN\n" + shows("rd") + "SUBMBRIGHTUP\n" + shows("ru"),
                     {tick(), plain(kind::size_change), scroll(kind::vscroll, 1), scroll(kind::hscroll, 0),
                      plain(kind::mouse_move), plain(kind::left_down), plain(kind::left_up), plain(kind::left_double),
                      plain(kind::right_down), plain(kind::right_up), plain(kind::right_double)},
                     {box("timer"), box("size"), box("v"), box("h"), box("move"), box("ld"), box("lu"), box("rd"),
                      box("ru")}}),
    [](const auto& row) { return std::string(row.param.name); });

// A size subroutine that changes the size every time causes its own event
// for ever: the loop delivers each (no run nests in another) until the chain
// is max_held_chain long, and drops the rest.
TEST(HeldEvents, AChainThatNeverSettlesEndsAtItsBound) {
  // With w starting at 300, run k sets the width to 300 + k and thereby causes the next size
  // event. The user's event gives one run and the held events max_held_chain + 1 more; the event
  // caused by the last run is the one dropped. That is why both the box count and the width below
  // end in + 2.
  ScriptRun run;
  run.start(win + "DEFNUM w\nw = 300\nWAIT\nSUBONSIZE\nw = w + 1\nSETWINSIZE 10 10 w 200\n" + shows("size"));
  events::script_window_handler(run.machine, run.machine.run.script_window, plain(kind::size_change));
  const events::HandlerState& h = events::handler(run.machine);
  EXPECT_EQ(run.layer.message_boxes().size(), static_cast<std::size_t>(events::max_held_chain) + 2)
      << "the user's event, then one run for each link of the chain";
  // Exactly one drop: the run that would have answered it never happens, so nothing further is
  // caused.
  EXPECT_EQ(h.dropped_held, 1u);
  EXPECT_TRUE(h.held.empty());
  // Reaching the bound must still leave the handler idle; were this flag to stay set, later events
  // would be taken for events arriving during a run.
  EXPECT_FALSE(h.delivering);
  EXPECT_EQ(run.layer.windows().window_rect(run.machine.run.script_window).width, 300 + events::max_held_chain + 2);
  events::script_window_handler(run.machine, run.machine.run.script_window, plain(kind::close_request));
}

// In notification_codes two of the five codes run the subroutine; all boxes look alike, so the row
// fixes the number of runs and not which codes caused them. The timer row sends a tick before
// TIMERON, two while the timer is on and one after TIMEROFF, which makes two boxes. Without a WAIT
// the main part runs into the SUBID line and fails there. After a handler fails, the program has
// ended, so the second click adds no second error box.
INSTANTIATE_TEST_SUITE_P(
    Dispatch, EventSequences,
    ::testing::Values(
        SequenceCase{"notification_codes", win + "WAIT\nSUBID 150\n" + shows("150"),
                     {notify(150, 1), notify(150, 2), notify(150, 0x0A00), notify(150, 0x0A01), notify(150, 5)},
                     {box("150"), box("150")}},
        SequenceCase{"no_wait_no_handlers", win + "SUBID 150\n" + shows("150"), {click(150)},
                     {"[Error] Error(LWNP):Wrong number of parametars!,line: 2"}},
        SequenceCase{"timer_ticks_need_the_timer_on",
                     win + "WAIT\nSUBTIMER\n" + shows("tick") + "SUBID 100\nTIMERON\nENDSUB\nSUBID 101\nTIMEROFF\nENDSUB\n",
                     {tick(), Event{kind::control_notify, 0, 0, 100}, tick(), tick(), click(101), tick()},
                     {box("tick"), box("tick")}},
        SequenceCase{"the_timer_id_is_not_examined", win + "TIMERON\nWAIT\nSUBTIMER\n" + shows("tick"),
                     {Event{kind::timer, 7}}, {box("tick")}},
        SequenceCase{"an_unbound_timer_runs_nothing", win + "TIMERON 10\nWAIT\nSUBID 100\n" + shows("100"),
                     {tick(), tick()}, {}},
        SequenceCase{"handler_failure_is_reported_and_ends_the_program",
                     win + "WAIT\nSUBID 150\nMAINCOLOR 300 0 0\nENDSUB\n", {click(150), click(150)},
                     {"[Error] Error:Value out of range!,line: 4"}},
        SequenceCase{"subroutine_calls_inside_a_handler",
                     win + "WAIT\nSUB say\n" + "MESSAGEBOX \"h\" & \"said\"\nRETURN\nSUBID 150\nGOSUB say\n" +
                         shows("back"),
                     {click(150), click(150)}, {box("said"), box("back"), box("said"), box("back")}}),
    [](const auto& row) { return std::string(row.param.name); });

// What the handler leaves behind, beyond the subroutines it runs.
TEST(EventDispatch, BindEventsRecordsTheBindingLines) {
  ScriptRun run;
  // Lines count from 0: GOSUB main is 0, SUBTIMER 1, its ENDSUB 2, SUB main 3, WIN 4, WAIT 5, so
  // SUBID 150 is 6, SUBKEYDOWN 8 and SUBMENUID 10. The error boxes count from 1 instead: a failing
  // first line is reported as "line: 1".
  run.start(before_wait("SUBTIMER\nENDSUB\n", "SUBID 150\nENDSUB\nSUBKEYDOWN <Z>\nENDSUB\nSUBMENUID 99\nENDSUB\n"));
  const events::EventBindings& b = events::handler(run.machine).bindings;
  EXPECT_EQ(b.timer.line, 1);
  EXPECT_TRUE(b.timer.bound);
  EXPECT_EQ(b.control_lines[150], 6);
  // The keys table isn't indexed by virtual key code: <Z> sits in slot 60, while its code is 90.
  EXPECT_EQ(b.keys[60].line, 8);
  EXPECT_EQ(b.menu_lines[99], 10);
  EXPECT_FALSE(b.size.bound);
  EXPECT_EQ(run.machine.run.start_line, 6) << "the scans leave StartLine after WAIT";
}

// A box shown by a run lets the window system deliver further events: they
// are held and delivered after the run, and those that came before WAIT run
// nothing even then.
TEST(EventDispatch, EventsDuringARunAreHeldAndNeverNest) {
  ScriptRun run;
  int boxes = 0;
  run.layer.on_message_box([&](const auto&) {
    // The counter lets the first two boxes send a click and no later one. Without it the boxes of
    // the held runs would keep adding clicks and the sequence would not end by itself.
    if (++boxes > 2) return;
    events::script_window_handler(run.machine, run.machine.run.script_window, click(150));
  });
  // The first box, "main", appears while start is still running. The callback can already use
  // script_window, because the WIN line comes before the MESSAGEBOX line.
  run.start(win + "MESSAGEBOX \"h\" & \"main\"\nWAIT\nSUBID 150\nMESSAGEBOX \"h\" & \"in\"\n" + shows("out"));
  events::script_window_handler(run.machine, run.machine.run.script_window, click(150));
  std::vector<std::string> seen;
  for (const auto& b : run.layer.message_boxes()) seen.push_back(tool::box_line(b.caption, b.text));
  // The click during "main" came before WAIT; the one during the first "in"
  // waits for that run to end, then runs whole.
  EXPECT_EQ(seen, (std::vector<std::string>{box("main"), box("in"), box("out"), box("in"), box("out")}));
}

TEST(EventDispatch, HeldTicksAndMovesCoalesceAsTheWindowSystemsDo) {
  ScriptRun run;
  bool first = true;
  run.layer.on_message_box([&](const auto&) {
    if (!first) return;
    // Cleared before the events are sent, so that the boxes shown by the held runs don't send the
    // batch again.
    first = false;
    // Three ticks, two moves and a click are held. A later tick or move merges into the one
    // already waiting and keeps that one's place, so the queue becomes tick, move, click. Keeping
    // the last of each kind would give click, move, tick instead.
    for (const Event& e : {tick(), plain(kind::mouse_move), tick(), click(150), plain(kind::mouse_move), tick()}) {
      events::script_window_handler(run.machine, run.machine.run.script_window, e);
    }
  });
  run.start(win + "TIMERON\nWAIT\nSUBTIMER\n" + shows("tick") + "SUBMOUSEMOVE\n" + shows("move") + "SUBID 150\n" +
            shows("click"));
  events::script_window_handler(run.machine, run.machine.run.script_window, click(150));
  std::vector<std::string> seen;
  for (const auto& b : run.layer.message_boxes()) seen.push_back(tool::box_line(b.caption, b.text));
  EXPECT_EQ(seen, (std::vector<std::string>{box("click"), box("tick"), box("move"), box("click")}));
}

// The lines are placed between WIN and WAIT, so they run as part of the main program; interval is
// not compared when on is false.
struct TimerCase {
  const char* name;
  std::string lines;  // after WIN
  bool on;
  int interval;
};
void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.name; }

class ScriptTimer : public ::testing::TestWithParam<TimerCase> {};
TEST_P(ScriptTimer, Interval) {
  const TimerCase& c = GetParam();
  ScriptRun run;
  run.start(win + c.lines + "WAIT\n");
  EXPECT_EQ(events::handler(run.machine).timer.on, c.on);
  if (c.on) {
    EXPECT_EQ(events::handler(run.machine).timer.interval, c.interval);
  }
  const auto* w = run.layer.window(run.machine.run.script_window);
  ASSERT_NE(w, nullptr);
  // The handler's own record and the layer's timer are checked separately, since the two must
  // agree: a timer left in the layer after TIMEROFF would pass the first check and fail here.
  EXPECT_EQ(w->timers.count(events::script_timer_id), c.on ? 1u : 0u);
  if (c.on) {
    EXPECT_EQ(w->timers.at(events::script_timer_id), c.interval);
  }
}

// Fractions round half to even, so 250.5 becomes 250 and 251.5 becomes 252. A second TIMERON while
// the timer runs leaves 300 in place; TIMEROFF has to come between for 40 to take effect. The
// argument is read as a number literal, so the variable t holding 300 gives interval 0, with the
// timer still on.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptTimer,
    ::testing::Values(TimerCase{"default_second", "TIMERON\n", true, 1000},
                      TimerCase{"half_rounds_down_to_even", "TIMERON 250.5\n", true, 250},
                      TimerCase{"half_rounds_up_to_even", "TIMERON 251.5\n", true, 252},
                      TimerCase{"second_timeron_changes_nothing", "TIMERON 300\nTIMERON 20\n", true, 300},
                      TimerCase{"a_name_is_no_literal", "DEFNUM t\nt = 300\nTIMERON t\n", true, 0},
                      TimerCase{"timeroff_stops_it", "TIMERON 300\nTIMEROFF\n", false, 0},
                      TimerCase{"timeroff_then_a_new_interval", "TIMERON 300\nTIMEROFF\nTIMERON 40\n", true, 40},
                      TimerCase{"timeroff_without_timer", "TIMEROFF\n", false, 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ScriptTimer, ClosingTheWindowStopsIt) {
  ScriptRun run;
  run.start(win + "TIMERON 50\nWAIT\n");
  // The close request arrives with the timer running; it must end both the timer and the program,
  // and leaves the flag that keeps the program going false.
  events::script_window_handler(run.machine, run.machine.run.script_window, plain(kind::close_request));
  EXPECT_FALSE(events::handler(run.machine).timer.on);
  EXPECT_FALSE(run.machine.run.keep_running);
}

// Whole programs with an events file, as tarn run gives them.
class InputScripts : public ::testing::TestWithParam<ScriptCase> {};
TEST_P(InputScripts, Run) { expect_case(GetParam()); }

// Built from win, so it must be defined after it: globals in one source file are initialised in
// the order they are written. The button covers x 10 to 70 and y 10 to 30, which the mouse rows
// below depend on.
const std::string form = win + "WCONTROL WBUTTON 10 10 60 20 SYS_TYPE 100\nWCONTROL WEDITBOX 10 40 100 20 CLASSIC 120\n";

// In the focus row the first F5 goes to the edit and shows nothing; clicking button 100 moves the
// focus, so the second F5 is seen. The press at 20 15 hits the button and gives its click, and
// SUBMBLEFTUP sees just the release at 200 150, outside the controls. In the space row the press
// focuses the button but the release at 300 150 misses it, so the one box comes from the key. The
// "\\t" and "\\n" in a type line reach the events file as escapes, not as real breaks.
INSTANTIATE_TEST_SUITE_P(
    Table, InputScripts,
    ::testing::Values(
        ScriptCase{"a_click_takes_the_focus_back_for_the_keys",
                   form + "WAIT\nSUBID 100\n" + shows("100") + "SUBKEYDOWN <F5>\n" + shows("F5"),
                   {box("100"), box("F5")}, 0, "click 120\nkey F5\nclick 100\nkey F5\n"},
        ScriptCase{"enter_reported_by_controlnotify_runs_the_subroutine_tab_does_not",
                   form + "CONTROLNOTIFY 120 1 1\nWAIT\nSUBID 120\n" + shows("120"), {box("120")}, 0,
                   "type 120 name\\tmore\\n\n"},
        ScriptCase{"enter_without_controlnotify_runs_nothing", form + "WAIT\nSUBID 120\n" + shows("120"), {}, 0,
                   "type 120 name\\n\n"},
        ScriptCase{"a_press_and_release_over_the_button",
                   form + "WAIT\nSUBID 100\n" + shows("100") + "SUBMBLEFTUP\n" + shows("up"), {box("100"), box("up")},
                   0, "leftdown 20 15\nleftup 20 15\nleftdown 200 150\nleftup 200 150\n"},
        ScriptCase{"a_double_click_in_a_notifying_list_runs_the_subroutine_a_selection_does_not",
                   win + "WCONTROL WLISTBOX 10 10 100 80 LSTANDARD|LNOTIFY 130\nADDSTRING 130 \"a\"\n" +
                       "ADDSTRING 130 \"b\"\nWCONTROL WLISTBOX 120 10 100 80 LSORT 131\nADDSTRING 131 \"c\"\nWAIT\n" +
                       "SUBID 130\n" + shows("130") + "SUBID 131\n" + shows("131"),
                   {box("130")}, 0, "select 130 1\ndblclick 130 0\ndblclick 131 0\n"},
        ScriptCase{"space_on_the_focused_button_clicks_it", form + "WAIT\nSUBID 100\n" + shows("100"),
                   {box("100")}, 0, "leftdown 20 15\nleftup 300 150\nkey SPACE\n"}),
    case_name<::testing::TestParamInfo<ScriptCase>>);

// The example the README shows, with its events file, as it shows it.
TEST(ExamplePrograms, ClicksCounts) {
  // Binary mode keeps the line breaks as stored. A file that can't be opened gives an empty
  // string, so a wrong path shows up below as missing boxes rather than as a read error.
  const auto read = [](const std::string& name) {
    std::ifstream in(std::string(TARN_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  };
  const ScriptResult r = run_script_text(read("clicks.rvo"), read("clicks.events"));
  // Two blanks stand before the digit: one ends the caption part of the box line, the other
  // belongs to the text.
  EXPECT_EQ(r.boxes, (std::vector<std::string>{"[Clicks]  1", "[Clicks]  2", "[Clicks]  3", "[Clicks]  4",
                                               "[Clicks]  5"}));
  EXPECT_EQ(r.exit, 0);
}

class TimerScripts : public ::testing::TestWithParam<ScriptCase> {};
TEST_P(TimerScripts, Run) { expect_case(GetParam()); }

// TIMERON and TIMEROFF need an open window; without one the program stops at that line with exit
// code 1, so the "on" box is never reached. Each "timer" line in the events file is one tick.
INSTANTIATE_TEST_SUITE_P(
    Table, TimerScripts,
    ::testing::Values(ScriptCase{"timeron_before_win", "TIMERON\nMESSAGEBOX \"h\" & \"on\"",
                                 {"[Error] Error:Window is not open!,line: 1"}, 1},
                      ScriptCase{"timeroff_before_win", "TIMEROFF", {"[Error] Error:Window is not open!,line: 1"}, 1},
                      ScriptCase{"ticks_from_the_events_file", win + "TIMERON\nWAIT\nSUBTIMER\n" + shows("tick"),
                                 {box("tick"), box("tick")}, 0, "timer\ntimer\n"}),
    case_name<::testing::TestParamInfo<ScriptCase>>);

// A scroll event moves the scroll-bar control it came from and the window's
// own bar of its direction before the scroll subroutine runs, bound or not.
TEST(ScrollUpdate, ScrollEventsMoveTheControlAndTheWindowsBar) {
  // The bars must move the same way with and without SUBHSCROLL; just the number of boxes differs.
  for (const bool bound : {true, false}) {
    ScriptRun run;
    run.start(win + "WCONTROL WSCROLLBAR 10 10 200 17 HSCROLL 120\nSETSCROLLRANGE 120 0 100\n" +
              "SETSCROLLRANGE -1 0 500\nSETSCROLLRANGE -2 0 500\nWAIT\n" + (bound ? "SUBHSCROLL\n" + shows("h") : ""));
    const auto window = run.machine.run.script_window;
    // Looked up after start, because the script itself creates the control and gives the window
    // its bars.
    platform::ScrollBar* control = run.layer.controls().scroll_bar(window, 120);
    platform::ScrollBar* across = run.layer.controls().window_scroll_bar(window, platform::Bar::horizontal);
    platform::ScrollBar* down = run.layer.controls().window_scroll_bar(window, platform::Bar::vertical);
    ASSERT_TRUE(control && across && down);
    // The positions are running totals, not independent cases: each row starts where the previous
    // one ended, so inserting or moving a row changes those after it. Control steps are 1 and 10,
    // window steps 10 and 50: code 3 takes 1 to 11 and 10 to 60. In the code 5 row the control
    // takes the last field, 40, and the window's bar the position, 77. Later 39 - 50 stops at 0,
    // the start of the range. The row with id 0 names no control, so the control stays at 19.
    const struct {
      Event event;
      int control;
      int across;
    } rows[] = {
        {scroll(kind::hscroll, 1, 120), 1, 10},         {scroll(kind::hscroll, 3, 120), 11, 60},
        {Event{kind::hscroll, 5, 77, 120, 0, 0, 0, 0, 40}, 40, 77}, {scroll(kind::hscroll, 4, 120, 99), 40, 99},
        {scroll(kind::hscroll, 0, 120), 39, 89},       {scroll(kind::hscroll, 2, 120), 29, 39},
        {scroll(kind::hscroll, 8, 120), 29, 39},       {scroll(kind::hscroll, 2, 120), 19, 0},
        {scroll(kind::hscroll, 1), 19, 10},             {scroll(kind::hscroll, 0, 120), 18, 0},
    };
    for (const auto& r : rows) {
      events::script_window_handler(run.machine, window, r.event);
      EXPECT_EQ(control->position(), r.control) << "code " << r.event.code;
      EXPECT_EQ(across->position(), r.across) << "code " << r.event.code;
    }
    EXPECT_EQ(down->position(), 0) << "a horizontal event leaves the vertical bar";
    events::script_window_handler(run.machine, window, scroll(kind::vscroll, 3, 120));
    // The control stood at 18 after the last row, and code 3 adds 10.
    EXPECT_EQ(control->position(), 28) << "a vertical event from the same control moves it too";
    EXPECT_EQ(down->position(), 50);
    // The vertical event adds no box, since the script has no SUBVSCROLL.
    EXPECT_EQ(run.layer.message_boxes().size(), bound ? std::size(rows) : 0u);
  }
}

// An empty optional means that the code moves nothing, which differs from a move to the position
// the bar already has.
struct ScrollStepCase {
  int code;
  std::optional<int> control;  // from 50, track 7
  std::optional<int> bar;      // from 50, thumb 9
};

TEST(ScrollUpdate, StepsOfTheControlAndOfTheWindowsBar) {
  // Code 4 sets the window's bar to the thumb position but leaves the control alone, while code 5
  // moves both, the control to its track value 7 and the bar to 9. Codes 6, 8 and -1 move neither.
  const ScrollStepCase rows[] = {
      {0, 49, 40}, {1, 51, 60}, {2, 40, 0}, {3, 60, 100}, {4, std::nullopt, 9}, {5, 7, 9},
      {6, std::nullopt, std::nullopt}, {8, std::nullopt, std::nullopt}, {-1, std::nullopt, std::nullopt},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(events::control_position_after(r.code, 50, 7), r.control) << "code " << r.code;
    EXPECT_EQ(events::window_bar_position_after(r.code, 50, 9), r.bar) << "code " << r.code;
  }
}

// A bar may range over all of int: a step past its ends stops there.
TEST(ScrollUpdate, StepsStopAtTheEndsOfInt) {
  constexpr int most = std::numeric_limits<int>::max();
  constexpr int least = std::numeric_limits<int>::min();
  // Adding the step first and limiting afterwards would overflow a signed int, which is undefined
  // in C++. Here least + 3 less a page of 10 has to stop at least; the last line shows an ordinary
  // step for contrast.
  EXPECT_EQ(events::control_position_after(1, most, 0), most);
  EXPECT_EQ(events::control_position_after(2, least + 3, 0), least);
  EXPECT_EQ(events::window_bar_position_after(0, least, 0), least);
  EXPECT_EQ(events::window_bar_position_after(3, most - 20, 0), most);
  EXPECT_EQ(events::window_bar_position_after(3, 0, 0), 50);
}

}  // namespace
}  // namespace tarn::test
