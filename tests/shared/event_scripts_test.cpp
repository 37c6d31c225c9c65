// Event subroutines through the layer under test: the events come as the
// window system sends them (on Win32, posted window messages), and each runs
// the subroutine its binding names.
#include <gtest/gtest.h>

#include "shared_harness.h"

namespace tarn::test {
namespace {

using platform::Event;
namespace kind = platform::event_kind;

// The events are posted in the order given, and boxes must list all message boxes of the run in
// order. An event without a matching subroutine is tested by adding nothing to that list.
struct EventCase {
  const char* name;
  std::string script;  // after WIN; it reaches WAIT
  std::vector<Event> events;
  std::vector<std::string> boxes;
  int exit = 0;
};
void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

const std::string win = "WIN 0 0 300 200 WS_CAPTION \"events\"\n";
// Supplies the end of a subroutine, ENDSUB included. A row writes the SUB line and any other
// statements before it, and the next SUB line can follow directly.
std::string shows(const std::string& name) { return "MESSAGEBOX \"h\" & \"" + name + "\"\nENDSUB\n"; }
std::string box(const std::string& name) { return "[h] " + name; }

Event key(int vk) { return Event{kind::key_down, vk}; }
// Event is filled by position, so the zeros are needed to reach x and y, the seventh and eighth
// members. Reordering its members would silently change what these helpers send.
Event at(int k, int x = 20, int y = 30) { return Event{k, 0, 0, 0, 0, 0, x, y}; }
Event notify(int id, int code) { return Event{kind::control_notify, 0, 0, id, 0, code}; }
// The fourth member stays 0 here, which stands for the window's own bar. Events from a scroll bar
// control carry its id there, as 120 in the table.
Event scroll(int k, int code, int position = 0) { return Event{k, code, position}; }

class EventScripts : public ::testing::TestWithParam<EventCase> {};

// Push button 150 is there for the notifications, made by the layer itself.
TEST_P(EventScripts, RunTheirSubroutines) {
  // The button is made after the script has reached WAIT and before the first event, so
  // notifications for 150 have a real control behind them. The events are then posted one after
  // another, and the boxes are compared only after the window has closed, when the subroutines
  // have run.
  const EventCase& c = GetParam();
  Session s;
  s.start(win + c.script);
  const auto window = s.machine.run.script_window;
  platform::ControlSpec button;
  button.kind = platform::ControlClass::button;
  button.id = 150;
  button.rect = {10, 10, 60, 20};
  ASSERT_TRUE(s.layer.controls.create_control(window, button));
  for (const Event& e : c.events) s.driver->post_event(window, e);
  s.close_by_user();
  EXPECT_EQ(s.box_lines(), c.boxes) << c.script;
  EXPECT_EQ(s.exit_status(), c.exit) << c.script;
}

INSTANTIATE_TEST_SUITE_P(
    Table, EventScripts,
    ::testing::Values(
        EventCase{"keys", "WAIT\nSUBKEYDOWN <F5>\n" + shows("F5") + "SUBKEYDOWN <N0>\n" + shows("0"),
                  {key(116), key(117), key(96), key(48)}, {box("F5"), box("0")}},
        EventCase{"a_click_and_then_a_key", "WAIT\nSUBID 150\n" + shows("150") + "SUBKEYDOWN <A>\n" + shows("A"),
                  {notify(150, 1), notify(150, 0), key('A')}, {box("150"), box("A")}},
        EventCase{"timer_ticks_while_on",
                  "TIMERON 100000\nWAIT\nSUBTIMER\n" + shows("tick") + "SUBKEYDOWN <T>\nTIMEROFF\nENDSUB\n",
                  {Event{kind::timer, 1}, key('T'), Event{kind::timer, 1}}, {box("tick")}},
        EventCase{"mouse_buttons_and_moves",
                  "WAIT\nSUBMBLEFTDOWN\n" + shows("ld") + "SUBMBLEFTUP\n" + shows("lu") + "SUBMBRIGHTDOWN\n" +
                      shows("rd") + "SUBMBRIGHTUP\n" + shows("ru") + "SUBMOUSEMOVE\n" + shows("move"),
                  {at(kind::left_down), at(kind::left_up), at(kind::right_down), at(kind::right_up),
                   at(kind::mouse_move, 40, 50)},
                  {box("ld"), box("lu"), box("rd"), box("ru"), box("move")}},
        EventCase{"window_scroll_bars", "WAIT\nSUBVSCROLL\n" + shows("v") + "SUBHSCROLL\n" + shows("h"),
                  {scroll(kind::vscroll, 1), scroll(kind::hscroll, 5, 30)}, {box("v"), box("h")}},
        EventCase{"a_scroll_bar_control_moves_before_its_subroutine",
                  "DEFNUM p\nDEFSTR p$\nWCONTROL WSCROLLBAR 10 40 200 17 HSCROLL 120\nSETSCROLLRANGE 120 0 100\nWAIT\n"
                  "SUBHSCROLL\nGETSCROLLPOSITION 120 p\nCONVERT p$ = STR$(p)\nMESSAGEBOX \"h\" & p$\nENDSUB\n",
                  {Event{kind::hscroll, 1, 0, 120}, Event{kind::hscroll, 3, 0, 120}, Event{kind::hscroll, 0, 0, 120},
                   Event{kind::hscroll, 4, 70, 120}},
                  {"[h]  1", "[h]  11", "[h]  10", "[h]  10"}},
        EventCase{"a_resize_in_a_subroutine_runs_the_size_subroutine_after_it",
                  "WAIT\nSUBKEYDOWN <S>\nSETWINSIZE 10 10 320 240\n" + shows("resized") + "SUBONSIZE\n" +
                      shows("size"),
                  {key('S')}, {box("resized"), box("size")}},
        // Windows sends no size event when the size stays, so a size
        // subroutine that sets the size (or the menu bar) runs once more,
        // from the loop, and the program stays up.
        EventCase{"a_size_subroutine_that_resizes_runs_twice",
                  "WAIT\nSUBKEYDOWN <S>\nSETWINSIZE 10 10 320 240\n" + shows("key") +
                      "SUBONSIZE\nSETWINSIZE 10 10 340 260\n" + shows("size"),
                  {key('S')}, {box("key"), box("size"), box("size")}},
        EventCase{"a_size_subroutine_that_sets_the_menu_runs_twice",
                  "DEFINT bar file\nCREATEMENU bar\nCREATEPOPUPMENU file\nADDMENUITEM file 5 Open\n"
                  "ADDMENU bar 0 file &File\nWAIT\nSUBKEYDOWN <S>\nSETWINSIZE 10 10 320 240\n" + shows("key") +
                      "SUBONSIZE\nSETMENU bar\n" + shows("size"),
                  {key('S'), key('S')}, {box("key"), box("size"), box("size"), box("key")}},
        // Showing the window's own bar gives the window a new client area,
        // which it hears of as of a resize; showing it again does not.
        EventCase{"a_window_bar_shown_by_a_subroutine_runs_the_size_subroutine_after_it",
                  "WAIT\nSUBKEYDOWN <S>\nSETSCROLLRANGE -2 0 200\n" + shows("key") + "SUBONSIZE\n" + shows("size"),
                  {key('S'), key('S')}, {box("key"), box("size"), box("key")}},
        EventCase{"a_failing_subroutine_ends_the_program", "WAIT\nSUBKEYDOWN <F1>\nMAINCOLOR 300 0 0\nENDSUB\n",
                  {key(112), key(112)}, {"[Error] Error:Value out of range!,line: 4"}, 1}),
    [](const auto& row) { return std::string(row.param.name); });

// Item 8 must not run the subroutine of 7, which stands before it, and item 100 has no subroutine,
// so it is ignored without an error.
TEST(EventScripts, AMenuPickRunsItsSubroutine) {
  Session s;
  s.start(win + "WAIT\nSUBMENUID 7\n" + shows("7") + "SUBMENUID 8\n" + shows("8"));
  s.driver->post_menu_pick(s.machine.run.script_window, 8, 0);
  s.driver->post_menu_pick(s.machine.run.script_window, 100, 0);
  s.close_by_user();
  EXPECT_EQ(s.box_lines(), std::vector<std::string>{box("8")});
}

}  // namespace
}  // namespace tarn::test
