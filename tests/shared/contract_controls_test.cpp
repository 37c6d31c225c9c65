// Controls: the operations by id on every class, the class objects found
// by id (null for another class), what each class reads back, and the
// notifications a user's click gives the window.
#include <functional>
#include <utility>

#include "contract_fixture.h"

namespace tarn::test {
namespace {

using platform::ControlClass;
using platform::Rect;
using platform::WindowHandle;
namespace kind = platform::event_kind;
namespace bs = platform::button_style;

constexpr std::uint32_t red = 0x1E1EC8;

// Each test starts with an empty window w, whose events go to the fixture's list; the tests put
// their controls in it by id.
class ControlsContract : public Contract {
 protected:
  void SetUp() override { w = open_plain("controls"); }
  WindowHandle w = platform::no_window;
};

TEST_F(ControlsContract, ControlsAreAddressedById) {
  const platform::ControlSpec spec{ControlClass::rich_edit, 100, {10, 20, 120, 40}, 0x4, "first"};
  EXPECT_TRUE(layer.controls.create_control(w, spec));
  // The second control is of another class, so the checks below also show that the first keeps its
  // class, place and text when the id is asked for again.
  EXPECT_FALSE(layer.controls.create_control(w, {ControlClass::edit, 100, {0, 0, 5, 5}, 0, "other"}))
      << "an id that exists creates nothing";
  EXPECT_EQ(layer.controls.control_class(w, 100), ControlClass::rich_edit);
  EXPECT_TRUE(layer.controls.control_exists(w, 100));
  EXPECT_FALSE(layer.controls.control_exists(w, 101));
  EXPECT_EQ(layer.controls.control_class(w, 101), std::nullopt);
  EXPECT_EQ(layer.controls.control_rect(w, 100), (Rect{10, 20, 120, 40}));
  EXPECT_EQ(layer.controls.control_text(w, 100), "first");
  layer.controls.set_control_rect(w, 100, {40, 50, 60, 30});
  EXPECT_EQ(layer.controls.control_rect(w, 100), (Rect{40, 50, 60, 30}));
  layer.controls.set_control_text(w, 100, "second");
  EXPECT_EQ(layer.controls.control_text(w, 100), "second");
  // Reading from an id that does not exist gives an empty rectangle or text, not a failure.
  EXPECT_EQ(layer.controls.control_rect(w, 101), Rect{});
  EXPECT_EQ(layer.controls.control_text(w, 101), "");
  // Controls go with their window: after the close their ids are no longer found.
  layer.windows.close_window(w);
  EXPECT_FALSE(layer.controls.control_exists(w, 100));
}

struct ClassRow {
  ControlClass kind;
  std::uint32_t style;
};

// Each class object is found for its own class only.
TEST_F(ControlsContract, EachClassHasItsObject) {
  const ClassRow rows[] = {
      {ControlClass::button, bs::push_button}, {ControlClass::edit, 0},       {ControlClass::rich_edit, 0x4},
      {ControlClass::static_box, 0},           {ControlClass::list_box, 0},   {ControlClass::combo_box, 0x3},
      {ControlClass::scroll_bar, 0},           {ControlClass::list_view, 0x1},
  };
  // The ids count up and all the controls stay in the one window, so each lookup must choose among
  // several classes.
  int id = 100;
  for (const ClassRow& row : rows) {
    ASSERT_TRUE(layer.controls.create_control(w, {row.kind, id, {0, 0, 80, 60}, row.style, ""})) << id;
    EXPECT_EQ(layer.controls.control_class(w, id), row.kind) << id;
    // A rich edit answers to edit() as well as rich_edit(); a plain edit answers to edit() only.
    const bool edit_like = row.kind == ControlClass::edit || row.kind == ControlClass::rich_edit;
    // Comparing "found" with "is of this class" checks both directions in one line: the right
    // class must give an object and the others null. The static box gives null from each of these
    // lookups.
    EXPECT_EQ(layer.controls.button(w, id) != nullptr, row.kind == ControlClass::button) << id;
    EXPECT_EQ(layer.controls.edit(w, id) != nullptr, edit_like) << id;
    EXPECT_EQ(layer.controls.rich_edit(w, id) != nullptr, row.kind == ControlClass::rich_edit) << id;
    EXPECT_EQ(layer.controls.list_box(w, id) != nullptr, row.kind == ControlClass::list_box) << id;
    EXPECT_EQ(layer.controls.combo_box(w, id) != nullptr, row.kind == ControlClass::combo_box) << id;
    EXPECT_EQ(layer.controls.scroll_bar(w, id) != nullptr, row.kind == ControlClass::scroll_bar) << id;
    EXPECT_EQ(layer.controls.list_view(w, id) != nullptr, row.kind == ControlClass::list_view) << id;
    ++id;
  }
  // The loop leaves id one past the last control made, so nothing has it.
  EXPECT_EQ(layer.controls.button(w, id), nullptr) << "a missing id";
  EXPECT_EQ(std::string(platform::class_name_of(ControlClass::list_view)), "SysListView32");
}

TEST_F(ControlsContract, FontsReadBack) {
  ASSERT_TRUE(layer.controls.create_control(w, {ControlClass::button, 100, {0, 0, 80, 20}, bs::push_button, "b"}));
  ASSERT_TRUE(layer.controls.create_control(w, {ControlClass::rich_edit, 101, {0, 30, 80, 40}, 0x4, "r"}));
  // No value means that no font was set, which is different from an empty FontSpec.
  EXPECT_EQ(layer.controls.control_font(w, 100), std::nullopt) << "the system's font";
  const platform::FontSpec sans{"MS Sans Serif", 8, 400, 0};
  layer.controls.set_control_font(w, 100, sans);
  EXPECT_EQ(layer.controls.control_font(w, 100), sans);
  const platform::FontSpec courier{"Courier New", 10, 400, platform::font_style::italic};
  layer.controls.set_control_font(w, 101, courier);
  EXPECT_EQ(layer.controls.control_font(w, 101), courier);
  // Changes the size and drops the italic of the font just set, so the style must be cleared and
  // not merged with the old one.
  layer.controls.set_control_font(w, 101, {"Courier New", 9, 400, 0});
  EXPECT_EQ(layer.controls.control_font(w, 101), (platform::FontSpec{"Courier New", 9, 400, 0}));
  EXPECT_EQ(layer.controls.control_font(w, 102), std::nullopt);
  // Made in a font, as WCONTROL makes its controls.
  const platform::FontSpec nine{"MS Sans Serif", 9, 400, 0};
  // Starts past 102, which the check above needs to be missing.
  int id = 103;
  for (const ControlClass kind : {ControlClass::combo_box, ControlClass::edit}) {
    platform::ControlSpec spec{kind, id, {0, 80, 80, 60}, 0, "", 0};
    spec.font = nine;
    ASSERT_TRUE(layer.controls.create_control(w, spec)) << id;
    EXPECT_EQ(layer.controls.control_font(w, id), nine) << id;
    // Making a control in a font must not leave it hidden.
    EXPECT_TRUE(layer.controls.control_visible(w, id)) << id;
    ++id;
  }
}

TEST_F(ControlsContract, EditMarginsAndRichEditColoursReadBack) {
  ASSERT_TRUE(layer.controls.create_control(w, {ControlClass::rich_edit, 100, {0, 0, 120, 40}, 0x4, "text"}));
  ASSERT_TRUE(layer.controls.create_control(w, {ControlClass::edit, 101, {0, 50, 120, 20}, 0, "plain"}));
  platform::RichEdit* rich = layer.controls.rich_edit(w, 100);
  ASSERT_NE(rich, nullptr);
  EXPECT_EQ(rich->background(), 0xFFFFFFu) << "the system window colour";
  EXPECT_EQ(rich->text_colour(), 0u) << "the system text colour";
  rich->set_background(red);
  rich->set_text_colour(0x0000C8);
  EXPECT_EQ(rich->background(), red);
  EXPECT_EQ(rich->text_colour(), 0x0000C8u);
  // Margins belong to the edit interface, which both classes share, so the same calls must work on
  // the rich edit 100 and the plain edit 101.
  for (const int id : {100, 101}) {
    platform::Edit* e = layer.controls.edit(w, id);
    ASSERT_NE(e, nullptr);
    // Two different values, so that a swap of the two sides would show.
    e->set_margins(10, 3);
    EXPECT_EQ(e->margins(), (platform::Edit::Margins{10, 3})) << id;
  }
  EXPECT_EQ(layer.controls.rich_edit(w, 101), nullptr) << "a plain edit keeps no colours of its own";
}

// What a click gives the window, and the state it leaves.
struct ClickRow {
  // Used for the window's caption and the button's text, and to name the row when it fails.
  const char* name;
  std::uint32_t style;
  // What the first click sends; the events of the second are not compared.
  std::vector<Expected> events;
  int check_after_one;
  // Tells the check box from the radio button: a second click takes the check box back to 0 but
  // leaves the radio button at 1.
  int check_after_two;
};

TEST_F(ControlsContract, AClickOnAButtonNotifiesItsWindow) {
  const ClickRow rows[] = {
      {"push button", bs::push_button, {{kind::control_notify, 100, 0}}, 0, 0},
      {"owner-drawn", bs::owner_draw, {{kind::control_notify, 100, 0}}, 0, 0},
      {"check box", bs::auto_check_box, {{kind::control_notify, 100, 0}}, 1, 0},
      {"radio button", bs::auto_radio_button, {{kind::control_notify, 100, 0}}, 1, 1},
  };
  for (const ClickRow& row : rows) {
    // A window for each row, so id 100 is free again and no button changes another's state.
    const WindowHandle b = open_plain(row.name);
    ASSERT_TRUE(layer.controls.create_control(b, {ControlClass::button, 100, {10, 10, 80, 20}, row.style, row.name}));
    // Opening the window and making the button may already have recorded events; only those of the
    // click should be compared.
    events.clear();
    driver->click(b, 100);
    EXPECT_SEQUENCE(events, row.events) << row.name;
    EXPECT_EQ(layer.controls.button(b, 100)->check_state(), row.check_after_one) << row.name;
    driver->click(b, 100);
    EXPECT_EQ(layer.controls.button(b, 100)->check_state(), row.check_after_two) << row.name;
    // A click also moves the focus to the button, whatever its style.
    EXPECT_TRUE(driver->has_focus(b, 100)) << row.name;
    layer.windows.close_window(b);
  }
}

// Only the second click can clear the first button, since the program sets no state here. The
// buttons lie 30 pixels apart, at y 10 and 40, so they do not overlap.
TEST_F(ControlsContract, ARadioButtonClearsTheOthers) {
  for (const int id : {100, 101}) {
    ASSERT_TRUE(layer.controls.create_control(w, {ControlClass::button, id, {10, 10 + 30 * (id - 100), 80, 20},
                                         bs::auto_radio_button, "radio"}));
  }
  driver->click(w, 100);
  driver->click(w, 101);
  EXPECT_EQ(layer.controls.button(w, 100)->check_state(), 0);
  EXPECT_EQ(layer.controls.button(w, 101)->check_state(), 1);
}

// WS_TABSTOP goes with a radio button's check, whether a click or the
// program set it; a check box keeps its style.
TEST_F(ControlsContract, ARadioButtonIsATabStopWhileChecked) {
  // Only the first entry names std::pair; it fixes the element type, which the bare braces after
  // it then take.
  for (const auto& [id, type] : {std::pair{100, bs::auto_radio_button}, {101, bs::auto_radio_button},
                                 {102, bs::auto_check_box}}) {
    ASSERT_TRUE(layer.controls.create_control(w, {ControlClass::button, id, {10, 10 + 30 * (id - 100), 80, 20}, type,
                                                  "choice"}));
  }
  // One mark for each control, in the order window_state lists them: "-T-" means that of 100, 101
  // and 102 only 101 has the tab stop style.
  const auto tab_stops = [&] {
    std::string marks;
    for (const auto& c : driver->window_state(w).controls) {
      marks += (c.style & platform::window_style::tab_stop) ? 'T' : '-';
    }
    return marks;
  };
  // One action and the marks expected after it. The steps run on the same three controls, so each
  // starts from the state the one before it left, and their order matters.
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* tab_stops;
  };
  // The clicks move the tab stop from 100 to 101, and the check box changes nothing. Setting 100
  // by program gives "TT-", because set_check_state, unlike a click, does not clear the other
  // radio button; 101 loses its mark only when it is unchecked itself.
  const Step steps[] = {
      {"made", [] {}, "---"},
      {"click 100", [&] { driver->click(w, 100); }, "T--"},
      {"click 101", [&] { driver->click(w, 101); }, "-T-"},
      {"click the check box", [&] { driver->click(w, 102); }, "-T-"},
      {"set 100 checked", [&] { layer.controls.button(w, 100)->set_check_state(1); }, "TT-"},
      {"set 101 unchecked", [&] { layer.controls.button(w, 101)->set_check_state(0); }, "T--"},
  };
  for (const Step& step : steps) {
    // A step's lambda may only run here, after the controls exist, since it uses the button it
    // looks up without a null check.
    step.act();
    EXPECT_EQ(tab_stops(), step.tab_stops) << step.what;
  }
}

}  // namespace
}  // namespace tarn::test
