// The window's own scroll bars: a range shows a bar and an empty one hides
// it, the scroll-bar styles show them from the start, a shown bar takes its
// width from the client area (with a size event, as a resize gives), and a
// bar nobody ranged reports 0 to 100.
#include "contract_fixture.h"

namespace tarn::test {
namespace {

using platform::Bar;
using platform::ScrollState;
using platform::WindowHandle;
namespace kind = platform::event_kind;
namespace ws = platform::window_style;

constexpr std::uint32_t both_bars = ws::vscroll | ws::hscroll;

// What a script does to a bar: sets its range (a, b) or its position (a).
struct BarStep {
  Bar bar;
  bool range;
  int a;
  int b = 0;
};
BarStep range(Bar bar, int min, int max) { return {bar, true, min, max}; }
BarStep position(Bar bar, int p) { return {bar, false, p}; }

struct BarRow {
  const char* name;
  std::uint32_t flags;  // beside the caption
  std::vector<BarStep> steps;
  std::uint32_t bars;  // the scroll-bar styles the window has after them
  int client_width;
  int client_height;
  std::vector<std::pair<int, int>> sizes;  // the size events the steps gave
  ScrollState horizontal;
  ScrollState vertical;
  // Whether the system keeps the bars' values: until then it answers 0 to 0
  // for their range, and the state shows the values it starts them with.
  bool kept = true;
};

using WindowBarsContract = Contract;

// A 300 x 240 window with a caption has a client area of 294 x 215; a bar is
// 17 pixels wide.
TEST_F(WindowBarsContract, ARangeShowsTheBarAndTakesItsRoom) {
  constexpr Bar h = Bar::horizontal;
  constexpr Bar v = Bar::vertical;
  const BarRow rows[] = {
      {"nothing set", 0, {}, 0, 294, 215, {}, {0, 100, 0}, {0, 100, 0}, false},
      {"a position alone", 0, {position(v, 20), position(h, 500)}, 0, 294, 215, {}, {0, 100, 100}, {0, 100, 20}},
      {"a vertical range", 0, {range(v, 0, 200)}, ws::vscroll, 277, 215, {{277, 215}}, {0, 100, 0}, {0, 200, 0}},
      {"both ranges", 0, {range(h, 0, 50), range(v, 5, 10)}, both_bars, 277, 198, {{294, 198}, {277, 198}},
       {0, 50, 0}, {5, 10, 5}},
      {"a second range", 0, {range(v, 0, 200), range(v, 0, 30)}, ws::vscroll, 277, 215, {{277, 215}}, {0, 100, 0},
       {0, 30, 0}},
      {"an empty range hides it again", 0, {range(v, 0, 200), position(v, 50), range(v, 3, 3)}, 0, 294, 215,
       {{277, 215}, {294, 215}}, {0, 100, 0}, {3, 3, 3}},
      {"an empty range alone", 0, {range(h, 7, 7)}, 0, 294, 215, {}, {7, 7, 7}, {0, 100, 0}},
      {"a range the wrong way round", 0, {range(v, 10, 5)}, 0, 294, 215, {}, {0, 100, 0}, {0, 0, 0}},
      {"both styles", both_bars, {}, both_bars, 277, 198, {}, {0, 100, 0}, {0, 100, 0}},
      {"the vertical style", ws::vscroll, {}, ws::vscroll, 277, 215, {}, {0, 100, 0}, {0, 100, 0}},
      {"a style's bar hidden by an empty range", ws::vscroll, {range(v, 0, 0)}, 0, 294, 215, {{294, 215}},
       {0, 100, 0}, {0, 0, 0}},
  };
  for (const BarRow& row : rows) {
    const WindowHandle w = open({0, 0, 300, 240, ws::caption | row.flags, platform::no_window, "bars"});
    events.clear();
    for (const BarStep& s : row.steps) {
      platform::ScrollBar* bar = layer.controls.window_scroll_bar(w, s.bar);
      ASSERT_NE(bar, nullptr) << row.name;
      if (s.range) {
        bar->set_range(s.a, s.b);
      } else {
        bar->set_position(s.a);
      }
    }
    layer.windows.dispatch_pending();
    std::vector<std::pair<int, int>> sizes;
    for (const platform::Event& e : events) {
      if (e.kind == kind::size_change) sizes.emplace_back(e.x, e.y);
    }
    const platform::WindowState state = driver->window_state(w);
    EXPECT_EQ(state.style & both_bars, row.bars) << row.name;
    EXPECT_EQ(layer.windows.client_rect(w), (platform::Rect{0, 0, row.client_width, row.client_height})) << row.name;
    EXPECT_EQ(state.client_width, row.client_width) << row.name;
    EXPECT_EQ(state.client_height, row.client_height) << row.name;
    EXPECT_EQ(sizes, row.sizes) << row.name;
    EXPECT_EQ(state.horizontal, row.horizontal) << row.name;
    EXPECT_EQ(state.vertical, row.vertical) << row.name;
    // The layer's bar objects answer as the window system does.
    for (const auto& [bar, want] : {std::pair{Bar::horizontal, row.horizontal}, std::pair{Bar::vertical, row.vertical}}) {
      platform::ScrollBar* b = layer.controls.window_scroll_bar(w, bar);
      ASSERT_NE(b, nullptr) << row.name;
      const platform::ScrollBar::Range r = row.kept ? platform::ScrollBar::Range{want.min, want.max} : platform::ScrollBar::Range{};
      EXPECT_EQ(b->range(), r) << row.name;
      EXPECT_EQ(b->position(), want.position) << row.name;
    }
    layer.windows.close_window(w);
  }
}

struct RoomRow {
  int width;
  int height;
  int client_width;
  int client_height;
};

// Bars take their room only where it is there: a vertical one from a client
// at least as wide as a bar, a horizontal one from a client higher than one.
TEST_F(WindowBarsContract, BarsTakeTheirRoomWhereItIsThere) {
  const RoomRow rows[] = {{40, 60, 17, 18}, {23, 43, 0, 1}, {22, 42, 16, 17}, {12, 30, 6, 5}};
  for (const RoomRow& row : rows) {
    const WindowHandle w = open({0, 0, row.width, row.height, ws::caption | both_bars, platform::no_window, "room"});
    EXPECT_EQ(layer.windows.client_rect(w), (platform::Rect{0, 0, row.client_width, row.client_height}))
        << row.width << " x " << row.height;
    layer.windows.close_window(w);
  }
}

}  // namespace
}  // namespace tarn::test
