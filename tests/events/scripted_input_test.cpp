// Scripted input on the headless layer: what a window receives for each line
// of an events file, by Win32's rules, as event-sequence tables; and the
// inputs that reach nothing, skipped with their reason.
#include <gtest/gtest.h>

#include "events_file.h"
#include "platform/headless/headless_layer.h"

namespace tarn::test {
namespace {

using platform::ControlClass;
using platform::ControlSpec;
using platform::Event;
using platform::headless::HeadlessLayer;
using platform::headless::ScriptedInput;
namespace kind = platform::event_kind;

// The events a handler saw, written the way an events file would name them.
std::string seen(const Event& e) {
  // Kinds without a case of their own fall to the default and read as "mouse" with the raw kind
  // number, so an unexpected event still shows up in a comparison instead of vanishing.
  switch (e.kind) {
    case kind::control_notify: return "notify " + std::to_string(e.control_id) + " " + std::to_string(e.notify_code);
    case kind::menu_pick: return "menu " + std::to_string(e.menu_id);
    case kind::timer: return "timer " + std::to_string(e.code);
    case kind::key_down: return "key " + std::to_string(e.code);
    case kind::close_request: return "close";
    case kind::size_change: return "size " + std::to_string(e.x) + " " + std::to_string(e.y);
    case kind::vscroll:
    case kind::hscroll:
      // A track position of 0 adds nothing to the text, so an event carrying 0 reads the same as
      // one without. With position 40 and track position 40 on bar 130, code 5 gives "vscroll 5
      // 130 40 track 40".
      return std::string(e.kind == kind::vscroll ? "vscroll " : "hscroll ") + std::to_string(e.code) + " " +
             std::to_string(e.control_id) + " " + std::to_string(e.position) +
             (e.track_position ? " track " + std::to_string(e.track_position) : "");
    default: return "mouse " + std::to_string(e.kind) + " " + std::to_string(e.x) + " " + std::to_string(e.y);
  }
}

// A window of 300 x 200 (client 294 x 175) with a menu bar holding item 5 in
// a drop-down and the controls below; a timer runs while `timer_on`.
struct Fixture {
  HeadlessLayer layer;
  platform::WindowHandle window = platform::no_window;
  std::vector<std::string> events;
  std::vector<std::string> skipped;

  // The handlers capture `this`, so a Fixture has to stay where it was built. The window comes
  // first because the menu, the controls and the timer all need its handle.
  explicit Fixture(bool timer_on = false) {
    window = layer.windows().open_window({0, 0, 300, 200, 0, platform::no_window, "input"},
                               [this](platform::WindowHandle, const Event& e) {
                                 // The create event is left out, so the tables start with what the
                                 // input itself caused.
                                 if (e.kind != kind::create) events.push_back(seen(e));
                               });
    const auto bar = layer.menus().create_menu();
    const auto file = layer.menus().create_popup_menu();
    layer.menus().append_menu_item(file, 5, "Open");
    layer.menus().append_submenu(bar, file, "&File");
    layer.menus().set_menu(window, bar);
    // Rects are x, y, width and height in client coordinates, and the mouse rows depend on them:
    // 15 45 falls inside button 101, 140 15 inside static 111, and 150 150 on no control at all.
    add(ControlClass::button, 100, {10, 10, 50, 20}, 0xB);          // drawn by the layer
    add(ControlClass::button, 101, {10, 40, 50, 20}, 0x0);          // a system push button
    add(ControlClass::button, 102, {10, 70, 50, 20}, 0x3);          // check box
    add(ControlClass::button, 103, {70, 70, 50, 20}, 0x9);          // radio buttons
    add(ControlClass::button, 104, {130, 70, 50, 20}, 0x9);
    add(ControlClass::static_box, 110, {70, 10, 50, 20}, 0x10B);    // SS_NOTIFY
    add(ControlClass::static_box, 111, {130, 10, 50, 20}, 0xB);     // without
    add(ControlClass::edit, 120, {10, 100, 100, 20}, 0x80);
    add(ControlClass::scroll_bar, 130, {200, 10, 20, 100}, 0x1);
    // The id 1 given here is the number a tick shows, as in "timer 1".
    if (timer_on) layer.windows().start_timer(window, 1, 100);
    layer.on_skipped_input([this](const ScriptedInput& in, const std::string& why) {
      // Each entry is the line in the events file, a colon and the reason, which is the form the
      // expectations are written in.
      skipped.push_back(std::to_string(in.line) + ": " + why);
    });
    layer.windows().set_focus(window, 0);  // as a window the user just opened has it
    // This has to stay last, since anything the set-up steps sent would otherwise stand in front
    // of each expected sequence.
    events.clear();
  }
  void add(ControlClass k, int id, platform::Rect r, std::uint32_t style) {
    ControlSpec spec;
    spec.kind = k;
    spec.id = id;
    spec.rect = r;
    spec.style = style;
    layer.controls().create_control(window, spec);
  }
  // The whole text is queued before one dispatch handles it. Several runs may follow each other on
  // one fixture: `events` and `skipped` keep growing, while line numbers start at 1 again because
  // each text is parsed on its own. A text that does not parse ends only this method, so the
  // calling test still goes on to its expectations.
  void run(const std::string& file) {
    std::vector<ScriptedInput> inputs;
    tool::EventsFileError bad;
    ASSERT_TRUE(tool::parse_events(file, inputs, bad)) << bad.line << ": " << bad.message;
    for (auto& i : inputs) layer.queue_input(std::move(i));
    layer.windows().dispatch_pending();
  }
  // The id must name a button of this window, as the pointer is used without a check.
  int check(int id) { return layer.controls().button(window, id)->check_state(); }
};

// One row of the table. A focus of 0 means that no control has it, which is also how every fixture
// starts.
struct InputCase {
  const char* name;
  std::string file;
  std::vector<std::string> events;
  int focus = 0;  // where the keyboard focus is afterwards
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of the
// bytes of the struct.
void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

class ScriptedInputs : public ::testing::TestWithParam<InputCase> {};
TEST_P(ScriptedInputs, ReachTheWindowAsWin32Sends) {
  const InputCase& c = GetParam();
  // The timer runs here because the "timer" row would be skipped without it, and a row may not
  // skip anything.
  Fixture f(true);
  f.run(c.file);
  EXPECT_EQ(f.events, c.events) << c.file;
  EXPECT_EQ(f.skipped, std::vector<std::string>{}) << c.file;
  EXPECT_EQ(f.layer.focus_control(), c.focus) << c.file;
}

// Row names become part of the test names, so they must be unique and hold only letters, digits
// and underscores. In scroll lines the second number is the control, with 0 for the window's own
// bar. A size line gives the outer size and the event the client area: 400 x 300 arrives as 394 x
// 256, 6 less across and 44 less down.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptedInputs,
    ::testing::Values(
        InputCase{"click_a_button", "click 101", {"notify 101 0"}, 101},
        InputCase{"click_a_notifying_static_leaves_the_focus", "click 110", {"notify 110 0"}, 0},
        InputCase{"click_a_plain_static", "click 111", {}, 0},
        InputCase{"click_an_edit_takes_the_focus_only", "click 120", {}, 120},
        InputCase{"dblclick_a_drawn_button", "dblclick 100", {"notify 100 0", "notify 100 5"}, 100},
        InputCase{"dblclick_a_system_button_clicks_twice", "dblclick 101", {"notify 101 0", "notify 101 0"}, 101},
        InputCase{"dblclick_a_radio_button", "dblclick 103", {"notify 103 0", "notify 103 5"}, 103},
        InputCase{"dblclick_a_notifying_static", "dblclick 110", {"notify 110 0", "notify 110 1"}, 0},
        InputCase{"raw_notify", "notify 120 768", {"notify 120 768"}, 0},
        InputCase{"menu_item_in_a_drop_down", "menu 5", {"menu 5"}, 0},
        InputCase{"timer_tick", "timer", {"timer 1"}, 0},
        InputCase{"key_to_the_window", "key F5\nkey 96", {"key 116", "key 96"}, 0},
        InputCase{"key_to_a_focused_edit_misses_the_window", "click 120\nkey F5", {}, 120},
        InputCase{"space_clicks_the_focused_button", "click 101\nkey SPACE", {"notify 101 0", "notify 101 0"}, 101},
        InputCase{"window_bar_thumb", "vscroll 5 0 40\nhscroll 1", {"vscroll 5 0 40", "hscroll 1 0 0"}, 0},
        InputCase{"control_bar_line_down_drops_the_position", "vscroll 1 130 40", {"vscroll 1 130 0"}, 0},
        InputCase{"control_bar_drag_carries_the_track_position", "vscroll 5 130 40\nvscroll 4 130 41",
                  {"vscroll 5 130 40 track 40", "vscroll 4 130 41"}, 0},
        InputCase{"mouse_over_the_window", "mousemove 150 150\nrightdown 150 150\nrightup 150 150",
                  {"mouse 512 150 150", "mouse 516 150 150", "mouse 517 150 150"}, 0},
        InputCase{"mouse_over_a_plain_static_reaches_the_window", "leftdown 140 15\nleftup 140 15",
                  {"mouse 513 140 15", "mouse 514 140 15"}, 0},
        InputCase{"press_and_release_over_a_button_clicks_it", "leftdown 15 45\nleftup 16 46", {"notify 101 0"}, 101},
        InputCase{"release_elsewhere_clicks_nothing", "leftdown 15 45\nleftup 150 150", {"mouse 514 150 150"}, 101},
        InputCase{"size_sends_the_new_client_area", "size 400 300", {"size 394 256"}, 0},
        InputCase{"close", "close", {"close"}, 0}),
    [](const auto& row) { return std::string(row.param.name); });

// Typing goes in at the end; Tab and Enter follow the box's kind and its
// CONTROLNOTIFY flags; a plain edit box reports each change (EN_CHANGE, 768).
TEST(ScriptedInput, TypingIntoEditBoxes) {
  Fixture f;
  f.add(ControlClass::edit, 121, {10, 130, 100, 40}, 0x4);       // multi-line
  f.add(ControlClass::rich_edit, 122, {120, 100, 100, 40}, 0x4);  // multi-line rich edit
  f.add(ControlClass::edit, 123, {120, 150, 100, 20}, 0x80);
  // With both flags set, Tab and Enter in box 123 are reported as codes 2561 and 2560 instead of
  // being ignored as in box 120.
  f.layer.controls().set_control_notify(f.window, 123, {true, true});
  // The text already in the box shows that typing is appended: "abc" typed after "x" must leave
  // "xabc".
  f.layer.controls().set_control_text(f.window, 120, "x");
  // The doubled backslashes put a backslash and a letter into the events file, where the parser
  // reads them as Tab, Enter or a backslash. In 120 only a, b and c count, so there are three
  // changes. In 121 the seven are a, Enter, b, Tab, c, the space and the backslash, with Enter
  // stored as "\r\n". The rich edit box changes its text without a notification. In 123 the codes
  // for Tab and Enter fall between and after the two changes.
  const struct {
    int id;
    std::string typed;  // as written in the events file
    std::string text;
    std::vector<std::string> events;
  } rows[] = {
      {120, "a\\tb\\nc", "xabc", {"notify 120 768", "notify 120 768", "notify 120 768"}},
      {121, "a\\nb\\tc \\\\", "a\r\nb\tc \\", std::vector<std::string>(7, "notify 121 768")},
      {122, "a\\nb", "a\r\nb", {}},
      {123, "a\\tb\\n", "ab", {"notify 123 768", "notify 123 2561", "notify 123 768", "notify 123 2560"}},
  };
  for (const auto& r : rows) {
    // Each row is compared from an empty list, which also drops whatever setting the text "x" may
    // have sent.
    f.events.clear();
    f.run("type " + std::to_string(r.id) + " " + r.typed);
    EXPECT_EQ(f.layer.controls().control_text(f.window, r.id), r.text) << r.typed;
    EXPECT_EQ(f.events, r.events) << r.typed;
    EXPECT_EQ(f.layer.focus_control(), r.id);
  }
  f.run("type 101 no");
  // The list must hold just this entry, so it also proves that no row of the loop was skipped.
  EXPECT_EQ(f.skipped, std::vector<std::string>{"1: control 101 takes no typing"});
}

// Rows chosen and double-clicked: a list box tells its window only with
// LBS_NOTIFY, a combo box always; a list view takes several rows.
TEST(ScriptedInput, ChoosingRows) {
  Fixture f;
  f.add(ControlClass::list_box, 140, {230, 10, 60, 60}, 0x1);  // LBS_NOTIFY
  f.add(ControlClass::list_box, 141, {230, 80, 60, 60}, 0x0);
  f.add(ControlClass::combo_box, 142, {10, 130, 80, 80}, 0x3);
  f.add(ControlClass::list_view, 143, {100, 130, 80, 40}, 0x1);
  // The rows have to exist before the script runs, because choosing a missing row is skipped.
  for (int id : {140, 141}) {
    for (const char* t : {"a", "b", "c"}) f.layer.controls().list_box(f.window, id)->add_item(t);
  }
  for (const char* t : {"x", "y"}) f.layer.controls().combo_box(f.window, 142)->add_item(t);
  for (int r = 0; r < 3; ++r) f.layer.controls().list_view(f.window, 143)->insert_row(r, "row");
  // For box 140, "select" gives code 1, and "dblclick" first chooses the row (1) and then reports
  // the double click (2). Box 141 changes its selection silently. The combo box reports its new
  // choice once, and the list view adds no notification.
  f.run("select 140 1\nselect 141 2\ndblclick 140 2\ndblclick 141 0\nselect 142 1\ndblclick 142\nselect 143 0 2");
  EXPECT_EQ(f.events, (std::vector<std::string>{"notify 140 1", "notify 140 1", "notify 140 2", "notify 142 1"}));
  EXPECT_EQ(f.layer.controls().list_box(f.window, 140)->selected(), 2);
  EXPECT_EQ(f.layer.controls().list_box(f.window, 141)->selected(), 0);
  EXPECT_EQ(f.layer.controls().combo_box(f.window, 142)->selected(), 1);
  EXPECT_EQ(f.layer.controls().control_text(f.window, 142), "y");
  platform::ListView* view = f.layer.controls().list_view(f.window, 143);
  // The numbers after 143 are single rows and not a range, so row 1 between them stays unselected.
  EXPECT_TRUE(view->row_selected(0) && !view->row_selected(1) && view->row_selected(2));
  EXPECT_EQ(f.layer.focus_control(), 143);
  EXPECT_EQ(f.skipped, std::vector<std::string>{});
  // Rows count from 0, so row 3 is the first one that a box of three items does not have. Nothing
  // was skipped before, so the list holds this run's four lines only.
  f.run("select 140 3\nselect 140 0 1\nselect 101 0\ndblclick 141 5");
  EXPECT_EQ(f.skipped, (std::vector<std::string>{"1: control 140 has no row 3", "2: control 140 takes one row at a time",
                                                 "3: control 101 has no rows to choose",
                                                 "4: control 141 has no row 5"}));
}

TEST(ScriptedInput, ChecksAndRadioGroups) {
  Fixture f;
  // The second "check 102 1" finds the box already checked and sends nothing, so five lines give
  // four notifications. Checking 104 clears 103 without a notification from 103, and the final
  // click turns 102 back to 0.
  f.run("check 102 1\ncheck 102 1\ncheck 103 1\ncheck 104 1\nclick 102");
  EXPECT_EQ(f.events, (std::vector<std::string>{"notify 102 0", "notify 103 0", "notify 104 0", "notify 102 0"}));
  EXPECT_EQ(f.check(102), 0);
  EXPECT_EQ(f.check(103), 0) << "checking 104 cleared the other radio button";
  EXPECT_EQ(f.check(104), 1);
  EXPECT_EQ(f.layer.focus_control(), 102);
}

// A window may close while it answers a control's notification (a failing
// subroutine closes it); the control must then not go on with its input.
TEST(ScriptedInput, AWindowClosedByItsAnswerEndsTheInput) {
  const struct {
    ControlClass kind;
    std::uint32_t style;
  } controls[] = {{ControlClass::button, 0xB}, {ControlClass::button, 0x0}, {ControlClass::button, 0x9},
                  {ControlClass::static_box, 0x10B}};
  // Each control gets a layer of its own, since the window is gone after the first notification.
  for (const auto& c : controls) {
    HeadlessLayer layer;
    int notifications = 0;
    const auto closing = layer.windows().open_window({0, 0, 300, 200, 0, platform::no_window, "closing"},
                                           [&](platform::WindowHandle w, const Event& e) {
                                             // Other events also arrive here, such as those of
                                             // opening and closing the window; only a control's
                                             // notification may close it.
                                             if (e.kind != kind::control_notify) return;
                                             ++notifications;
                                             layer.windows().close_window(w);
                                           });
    ControlSpec spec;
    spec.kind = c.kind;
    spec.id = 100;
    spec.style = c.style;
    ASSERT_TRUE(layer.controls().create_control(closing, spec));
    std::vector<ScriptedInput> inputs;
    tool::EventsFileError bad;
    // Left to run, the double click could notify twice and the click once more. Closing at the
    // first one must leave the count at 1.
    ASSERT_TRUE(tool::parse_events("dblclick 100\nclick 100", inputs, bad));
    for (auto& i : inputs) layer.queue_input(std::move(i));
    layer.windows().dispatch_pending();
    EXPECT_EQ(notifications, 1) << "style " << c.style;
    EXPECT_FALSE(layer.windows().window_exists(closing));
  }
}

// Event words are read in any case, as key names are; a type line's text keeps
// its case and its "#".
TEST(ScriptedInput, EventWordsAreReadInAnyCase) {
  Fixture lower(true);
  lower.run("click 101\nkey f5\ntype 120 Ada # Lovelace\nvscroll 1 130\nmenu 5\ntimer\nclose\n");
  Fixture mixed(true);
  mixed.run("Click 101\nKEY F5\nType 120 Ada # Lovelace\nVScroll 1 130\nMENU 5\nTimer\nCLOSE\n");
  // Calling back() on an empty vector is undefined, so the test has to stop here if nothing
  // arrived.
  ASSERT_FALSE(lower.events.empty());
  // The close event is the script's last line, so finding it at the end shows that the sequence
  // compared below is a complete one.
  EXPECT_EQ(lower.events.back(), "close");
  EXPECT_EQ(mixed.events, lower.events);
  EXPECT_EQ(mixed.skipped, std::vector<std::string>{});
  EXPECT_EQ(mixed.layer.controls().control_text(mixed.window, 120), "Ada # Lovelace");
}

TEST(ScriptedInput, WhatReachesNothingIsSkippedWithItsReason) {
  Fixture f;  // the timer is off
  f.run("click 150\nmenu 6\ntimer\nvscroll 1 101\nnotify 99 0\ncheck 120 1\ncheck 103 1\ncheck 103 0\n");
  EXPECT_EQ(f.events, std::vector<std::string>{"notify 103 0"});
  EXPECT_EQ(f.skipped, (std::vector<std::string>{"1: there is no control 150", "2: the window's menu bar has no item 6",
                                                 "3: the script's timer is off", "4: there is no scroll bar 101",
                                                 "5: there is no control 99",
                                                 "6: control 120 is no check box or radio button",
                                                 "8: control 103 is a radio button, which a click cannot clear"}));
  f.layer.windows().close_window(f.window);
  f.run("\n\nkey A\nclose");
  EXPECT_EQ(f.skipped.back(), "4: no window is open to take it");
}

}  // namespace
}  // namespace tarn::test

namespace tarn::test {
namespace {

// A control whose right edge lies past the end of int still takes a press
// inside it, and leaves one left of it to the window.
TEST(ScriptedInput, AControlPastTheEndOfIntIsHitWhereItIs) {
  Fixture f;
  // The right edge would be 2147484000, which is 353 past the largest 32-bit int. The press at
  // 2147483600 lies 600 from the left edge and so inside the width of 1000. A hit test that added
  // x and width in int would overflow and could hand that press to the window as an extra event.
  f.add(ControlClass::static_box, 140, {2147483000, 150, 1000, 20}, 0x100);
  f.run("leftdown 2147483600 155\nleftdown 100 155\n");
  EXPECT_EQ(f.events, std::vector<std::string>{"mouse 513 100 155"}) << "the first press went to the control";
  EXPECT_EQ(f.skipped, std::vector<std::string>{});
}

}  // namespace
}  // namespace tarn::test
