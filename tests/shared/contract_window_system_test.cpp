// Windows: opening and closing, styles, geometry, caption, focus, timers and
// the message wait, with the events each operation gives the handler.
#include "contract_fixture.h"

namespace tarn::test {
namespace {

using platform::Rect;
using platform::WindowHandle;
namespace kind = platform::event_kind;
namespace ws = platform::window_style;

using WindowSystemContract = Contract;

TEST_F(WindowSystemContract, OpeningGivesCreateThenSizeBeforeItReturns) {
  bool returned = false;
  bool created_during_open = false;
  on_event = [&](WindowHandle w, const platform::Event& e) {
    // The handler must already get the real handle while open is still running. The flag set after
    // the call tells this apart from an event that comes later.
    if (e.kind == kind::create) created_during_open = !returned && w != platform::no_window;
  };
  const WindowHandle w = open({10, 20, 300, 200, ws::caption, platform::no_window, "created"});
  returned = true;
  ASSERT_NE(w, platform::no_window);
  EXPECT_TRUE(created_during_open);
  EXPECT_SEQUENCE(events, {{kind::create}, {kind::size_change}});
  EXPECT_TRUE(layer.windows.window_exists(w));
  layer.windows.close_window(w);
  EXPECT_FALSE(layer.windows.window_exists(w));
}

TEST_F(WindowSystemContract, NoWindowAndClosedWindowsTakeEveryOperation) {
  const WindowHandle w = open_plain("gone");
  layer.windows.close_window(w);
  // The handle that names no window and the one of a closed window must behave alike: operations
  // do nothing, and queries give an empty or false answer.
  for (const WindowHandle h : {platform::no_window, w}) {
    events.clear();
    layer.windows.close_window(h);
    layer.windows.set_caption(h, "x");
    EXPECT_EQ(layer.windows.caption(h), "");
    layer.windows.set_window_size(h, {1, 2, 3, 4});
    layer.windows.centre_window(h);
    layer.windows.set_focus(h, 0);
    layer.windows.start_timer(h, 1, 10);
    layer.windows.stop_timer(h, 1);
    EXPECT_EQ(layer.windows.window_rect(h), Rect{});
    EXPECT_EQ(layer.windows.client_rect(h), Rect{});
    EXPECT_FALSE(layer.windows.window_exists(h));
    // The canvas of such a handle is a null pointer, so a caller has to test it before drawing.
    EXPECT_EQ(layer.canvases.canvas(h), nullptr);
    EXPECT_FALSE(layer.controls.create_control(h, {platform::ControlClass::rich_edit, 100, {0, 0, 10, 10}, 0, ""}));
    EXPECT_FALSE(layer.controls.control_exists(h, 100));
    layer.controls.set_control_text(h, 100, "x");
    EXPECT_EQ(layer.controls.control_text(h, 100), "");
    layer.menus.set_menu(h, platform::no_menu);
    // Cleared at the top of each round, the list shows that none of these calls reached the
    // handler.
    EXPECT_TRUE(events.empty());
  }
}

// Flags passed to open, and what the finished window must have. Visibility and topmost are checked
// apart from the style bits.
struct StyleRow {
  std::uint32_t flags;
  std::uint32_t style;
  bool visible;
  bool topmost;
};

// Each expected style is 0x82000000, plus 0x10000000 if the window is visible, plus frame bits.
// Any of the frame flags in the table brings in 0xC80000 as well: 0x070400 gives 0x92000000 +
// 0xC80000 + 0x070000 = 0x92CF0000. The flag 0x400 makes the window topmost and 0x800 keeps it
// hidden; neither appears in the style.
TEST_F(WindowSystemContract, FlagsGiveThePopupStyles) {
  const StyleRow rows[] = {
      {0xC00000, 0x92C80000, true, false},         {0xC40000, 0x92CC0000, true, false},
      {0xCF0000, 0x92CF0000, true, false},         {0x070000, 0x92CF0000, true, false},
      {0x070400, 0x92CF0000, true, true},          {0xC00400, 0x92C80000, true, true},
      {0x060400, 0x92CE0000, true, true},          {0xC20000, 0x92CA0000, true, false},
      {0xC30000, 0x92CB0000, true, false},         {0x080000, 0x92C80000, true, false},
      {0x800 | 0xC70000, 0x82CF0000, false, false}, {0x40, 0x92000000, true, false},
  };
  for (const StyleRow& row : rows) {
    const WindowHandle w = open({0, 0, 200, 150, row.flags, platform::no_window, "style"});
    EXPECT_EQ(driver->style(w), row.style) << std::hex << "flags 0x" << row.flags;
    EXPECT_EQ(driver->visible(w), row.visible) << std::hex << "flags 0x" << row.flags;
    EXPECT_EQ(driver->topmost(w), row.topmost) << std::hex << "flags 0x" << row.flags;
    layer.windows.close_window(w);
  }
}

TEST_F(WindowSystemContract, CaptionSizeAndClientArea) {
  const WindowHandle w = open({30, 40, 386, 480, ws::caption, platform::no_window, "Resistor Colors"});
  EXPECT_EQ(layer.windows.caption(w), "Resistor Colors");
  // The layer's answer and the window system's are checked separately, so a caption merely
  // remembered by the layer would not pass.
  EXPECT_EQ(driver->caption(w), "Resistor Colors");
  EXPECT_EQ(layer.windows.window_rect(w), (Rect{30, 40, 386, 480}));
  // The classic frame: 3 pixels round a fixed window, 4 round a sizing one,
  // and a 19-pixel caption.
  EXPECT_EQ(layer.windows.client_rect(w), (Rect{0, 0, 380, 455}));
  // The two blanks must survive: a caption is kept as given.
  layer.windows.set_caption(w, "two  blanks");
  EXPECT_EQ(layer.windows.caption(w), "two  blanks");
  events.clear();
  layer.windows.set_window_size(w, {5, 6, 300, 200});
  EXPECT_EQ(layer.windows.window_rect(w), (Rect{5, 6, 300, 200}));
  // The fixed frame again: 300 - 2 * 3 = 294 wide and 200 - 2 * 3 - 19 = 175 high.
  EXPECT_EQ(layer.windows.client_rect(w), (Rect{0, 0, 294, 175}));
  // Position and size both changed, yet the handler gets one event.
  EXPECT_SEQUENCE(events, {{kind::size_change}});

  const WindowHandle sizing = open({0, 0, 386, 480, ws::overlapped_window, platform::no_window, "sizing"});
  // The sizing frame: 386 - 2 * 4 = 378 wide and 480 - 2 * 4 - 19 = 453 high.
  EXPECT_EQ(layer.windows.client_rect(sizing), (Rect{0, 0, 378, 453}));
}

TEST_F(WindowSystemContract, CentringUsesTheWorkArea) {
  const WindowHandle w = open({0, 0, 386, 480, ws::caption, platform::no_window, "centre"});
  layer.windows.centre_window(w);
  const Rect work = layer.windows.work_area();
  EXPECT_GT(work.width, 0);
  EXPECT_GT(work.height, 0);
  // Half the free room goes on each side, counted from the origin of the work area, which need not
  // be 0, 0. In a work area 1024 wide starting at 0, x would be (1024 - 386) / 2 = 319.
  EXPECT_EQ(layer.windows.window_rect(w),
            (Rect{work.x + (work.width - 386) / 2, work.y + (work.height - 480) / 2, 386, 480}));
  // Larger than the work area: the caption stays on the screen.
  layer.windows.set_window_size(w, {0, 0, work.width + 200, work.height + 100});
  // Plain centring would put the corner 100 to the left of the work area and 50 above it, since
  // half the overhang falls on each side; the position must stop at the work area's origin
  // instead.
  layer.windows.centre_window(w);
  EXPECT_EQ(layer.windows.window_rect(w).x, work.x);
  EXPECT_EQ(layer.windows.window_rect(w).y, work.y);
}

TEST_F(WindowSystemContract, FocusGoesToTheWindowOrAControl) {
  const WindowHandle w = open_plain("focus");
  ASSERT_TRUE(layer.controls.create_control(w, {platform::ControlClass::edit, 100, {10, 10, 100, 20}, 0, ""}));
  layer.windows.set_focus(w, 100);
  EXPECT_TRUE(driver->has_focus(w, 100));
  // Control id 0 means the window itself, so this takes the focus away from the edit control.
  layer.windows.set_focus(w, 0);
  EXPECT_TRUE(driver->has_focus(w, 0));
  layer.windows.set_focus(w, 101);
  EXPECT_TRUE(driver->has_focus(w, 0)) << "no control with the id: the focus stays";
}

TEST_F(WindowSystemContract, TimersTickUntilStopped) {
  const WindowHandle w = open_plain("timer");
  layer.windows.start_timer(w, 1, 5);
  events.clear();
  driver->let_time_pass(w);
  int ticks = 0;
  for (const platform::Event& e : events) {
    // Time passing may bring other events as well; only the ticks count here.
    if (e.kind != kind::timer) continue;
    EXPECT_EQ(e.code, 1) << "the tick names its timer";
    ++ticks;
  }
  // How many ticks arrive depends on the machine's timing, so one is enough.
  EXPECT_GE(ticks, 1);
  layer.windows.stop_timer(w, 1);
  // A tick queued before the stop may still be waiting. It is delivered and cleared first, so that
  // the check at the end sees only ticks made after the stop.
  layer.windows.dispatch_pending();
  events.clear();
  driver->let_time_pass(w);
  EXPECT_SEQUENCE(events, {});
}

TEST_F(WindowSystemContract, HandlerCallsNestWithTheirOwnData) {
  // Declared before the handler, which captures it by reference: the handler already runs during
  // the opening, before the handle has been assigned, and uses it only for the later close
  // request.
  WindowHandle w = platform::no_window;
  std::vector<int> inner;
  int outer_after = 0;
  on_event = [&](WindowHandle, const platform::Event& e) {
    if (e.kind == kind::close_request) {
      layer.windows.set_window_size(w, {0, 0, 250, 180});  // delivers a size change inside this call
      // Read after the nested call on purpose: if both calls shared one event, the size change
      // would have overwritten the kind by now.
      outer_after = e.kind;
    } else if (e.kind == kind::size_change) {
      inner.push_back(e.kind);
    }
  };
  w = open_plain("nest");
  // Opening the window gave a size change of its own, which must not count as the nested one.
  inner.clear();
  driver->post_close(w);
  EXPECT_TRUE(layer.windows.wait());
  // The handler was entered a second time before its first call had returned, so handler code must
  // cope with being called again by its own window operations.
  EXPECT_FALSE(inner.empty()) << "the size change reached the handler within the close request";
  EXPECT_EQ(outer_after, kind::close_request);
  // Closing is left to the handler: the request is only reported, and this handler does not close
  // the window.
  EXPECT_TRUE(layer.windows.window_exists(w)) << "a close request leaves the window open";
}

TEST_F(WindowSystemContract, TheWaitAndTheNonBlockingPassDeliverInOrder) {
  const WindowHandle w = open_plain("wait", true);
  events.clear();
  driver->post_menu_pick(w, 7, 0);
  driver->post_close(w);
  // A single wait delivers both queued messages, in the order they were posted.
  EXPECT_TRUE(layer.windows.wait());
  EXPECT_SEQUENCE(events, {{kind::menu_pick, 7, 0}, {kind::close_request, 0, 0, true}});
  // The wait has emptied the queue, so this pass must neither block nor deliver anything a second
  // time.
  layer.windows.dispatch_pending();
  EXPECT_SEQUENCE(events, {{kind::menu_pick, 7, 0}, {kind::close_request}});
  layer.windows.dispatch_pending();  // nothing queued: returns at once
  EXPECT_SEQUENCE(events, {{kind::menu_pick, 7, 0}, {kind::close_request}});
}

}  // namespace
}  // namespace tarn::test
