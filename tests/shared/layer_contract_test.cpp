// What the interpreter relies on from a window layer, checked on each backend
// the same way: windows and their handler, styles, geometry, the backing
// bitmap, controls, the line source, menus, dialogs, boxes and text files.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "layer_driver.h"
#include "shared_harness.h"

namespace tarn::test {
namespace {

using platform::Event;
using platform::Rect;
using platform::WindowHandle;
using platform::WindowSpec;
namespace kind = platform::event_kind;

// Flags for the plain test window. The style table turns them into 0x92C80000, which has no sizing
// border, so the client area is 6 pixels narrower and 25 lower than the window.
constexpr std::uint32_t ws_caption = 0xC00000;
constexpr std::uint32_t sizing_styles = 0xCF0000;  // caption, system menu, sizing border, boxes
// This is red only in 0xBBGGRR order, as in a Win32 COLORREF: the low byte 0xC8 is a red of 200,
// beside 30 each of green and blue.
constexpr std::uint32_t red = 0x1E1EC8;

// Gives each test its own driver, layer and event log. Windows opened through open() report to one
// shared handler, which logs the event and then passes it to the test's own on_event, so a test
// can look at the log afterwards or act while an event is being delivered.
class LayerContract : public ::testing::Test {
 protected:
  // The handler already runs while open_window is still at work, so a test that wants the create
  // event has to set on_event before it calls this. The lambda holds this, which ties the windows
  // to the fixture's lifetime.
  WindowHandle open(const WindowSpec& spec) {
    return layer.open_window(spec, [this](WindowHandle w, const Event& e) {
      // Logged before on_event runs, so an event that on_event itself causes comes after its cause
      // in the log.
      events.push_back(e);
      if (on_event) on_event(w, e);
    });
  }
  // Looks at everything logged since the last events.clear(). Opening a window already logs a size
  // change, so a test asking about a later one clears the log first.
  bool saw(int k) const {
    for (const Event& e : events) {
      if (e.kind == k) return true;
    }
    return false;
  }

  // Has to stay above layer: members are initialised in declaration order, and layer is a
  // reference obtained through this pointer.
  std::unique_ptr<LayerDriver> driver = make_driver();
  platform::WindowLayer& layer = driver->layer();
  std::vector<Event> events;
  // May stay empty; the handler in open() tests it before calling.
  std::function<void(WindowHandle, const Event&)> on_event;
};

TEST_F(LayerContract, CreateEventArrivesBeforeOpenReturns) {
  bool returned = false;
  bool created_during_open = false;
  on_event = [&](WindowHandle w, const Event& e) {
    // The handle is taken from the handler's argument because the outer w has no value yet at this
    // point. It must already be a real handle although open() has not returned it.
    if (e.kind == kind::create) created_during_open = !returned && w != platform::no_window;
  };
  const WindowHandle w = open({10, 20, 300, 200, ws_caption, platform::no_window, "created"});
  returned = true;
  ASSERT_NE(w, platform::no_window);
  EXPECT_TRUE(created_during_open);
  EXPECT_TRUE(saw(kind::size_change)) << "a new window learns its size";
  EXPECT_TRUE(layer.window_exists(w));
  layer.close_window(w);
  EXPECT_FALSE(layer.window_exists(w));
}

// The interpreter may hold a handle whose window has gone, so every call here has to be harmless
// both for no_window and for a handle that was once good. Queries answer with a neutral value:
// null, false, an empty text or an all-zero Rect.
TEST_F(LayerContract, NoWindowAndClosedWindowsTakeEveryOperation) {
  const WindowHandle w = open({0, 0, 100, 100, ws_caption, platform::no_window, "gone"});
  layer.close_window(w);
  for (const WindowHandle h : {platform::no_window, w}) {
    // For the second handle this is a second close of the same window.
    layer.close_window(h);
    layer.set_caption(h, "x");
    layer.set_window_size(h, {1, 2, 3, 4});
    layer.centre_window(h);
    EXPECT_EQ(layer.canvas(h), nullptr);
    layer.set_focus(h, 0);
    EXPECT_FALSE(layer.create_control(h, {platform::ControlClass::rich_edit, 100, {0, 0, 10, 10}, 0, ""}));
    EXPECT_FALSE(layer.control_exists(h, 100));
    layer.set_control_text(h, 100, "x");
    EXPECT_EQ(layer.control_text(h, 100), "");
    layer.set_menu(h, platform::no_menu);
    layer.start_timer(h, 1, 10);
    layer.stop_timer(h, 1);
    EXPECT_EQ(layer.window_rect(h), Rect{});
    EXPECT_EQ(layer.client_rect(h), Rect{});
    EXPECT_FALSE(layer.window_exists(h));
  }
}

// One row of the style table: the flags passed to open_window, and the style, visibility and
// topmost state expected of the window.
struct StyleRow {
  std::uint32_t flags;
  std::uint32_t style;
  bool visible;
  bool topmost;
};

// Each style has the popup and clip-children bits (0x82000000), plus 0x10000000 when visible. Any
// of the 0xCF0000 bits in the flags also brings in the caption and system menu, 0xC80000: 0x060400
// gives 0x92000000 + 0xC80000 + 0x060000 = 0x92CE0000. The 0x400 bit shows up as topmost and not
// in the style, 0x800 leaves the window hidden, and 0x40 alone gives a bare popup.
TEST_F(LayerContract, FlagsGiveThePopupStyles) {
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
    // The flags are printed in hex because a failure inside the loop would not otherwise tell
    // which row it came from.
    EXPECT_EQ(driver->style(w), row.style) << std::hex << "flags 0x" << row.flags;
    EXPECT_EQ(driver->visible(w), row.visible) << std::hex << "flags 0x" << row.flags;
    EXPECT_EQ(driver->topmost(w), row.topmost) << std::hex << "flags 0x" << row.flags;
    layer.close_window(w);
  }
}

TEST_F(LayerContract, CaptionSizeAndClientArea) {
  const WindowHandle w = open({30, 40, 386, 480, ws_caption, platform::no_window, "Resistor Colors"});
  EXPECT_EQ(driver->caption(w), "Resistor Colors");
  EXPECT_EQ(layer.window_rect(w), (Rect{30, 40, 386, 480}));
  // The classic frame: 3 pixels round a fixed window, 4 round a sizing one,
  // a 19-pixel caption, and 19 pixels more for a menu bar.
  EXPECT_EQ(layer.client_rect(w), (Rect{0, 0, 380, 455}));
  // The two blanks must survive; a layer that tidied white space would change what a script wrote.
  layer.set_caption(w, "two  blanks");
  EXPECT_EQ(driver->caption(w), "two  blanks");
  // Drops the size change that came with opening, so that saw() below can only find the one from
  // set_window_size.
  events.clear();
  layer.set_window_size(w, {5, 6, 300, 200});
  EXPECT_EQ(layer.window_rect(w), (Rect{5, 6, 300, 200}));
  EXPECT_TRUE(saw(kind::size_change));

  const WindowHandle sizing = open({0, 0, 386, 480, sizing_styles, platform::no_window, "sizing"});
  // The sizing frame worked out: 386 - 2 * 4 = 378 wide, and 480 - 2 * 4 - 19 = 453 high.
  EXPECT_EQ(layer.client_rect(sizing), (Rect{0, 0, 378, 453}));
  const platform::MenuHandle bar = layer.create_menu();
  const platform::MenuHandle popup = layer.create_popup_menu();
  layer.append_menu_item(popup, 11, "New");
  layer.append_submenu(bar, popup, "&File");
  // The bar costs height only once it is attached: 453 - 19 = 434.
  layer.set_menu(sizing, bar);
  EXPECT_EQ(layer.client_rect(sizing), (Rect{0, 0, 378, 434}));
}

// Half of the room left over goes before the window on each axis, counted from the work area's own
// corner, which need not be (0, 0).
TEST_F(LayerContract, CentringUsesTheWorkArea) {
  const WindowHandle w = open({0, 0, 386, 480, ws_caption, platform::no_window, "centre"});
  layer.centre_window(w);
  const Rect work = layer.work_area();
  EXPECT_EQ(layer.window_rect(w),
            (Rect{work.x + (work.width - 386) / 2, work.y + (work.height - 480) / 2, 386, 480}));
  // Larger than the work area: the caption stays on the screen.
  layer.set_window_size(w, {0, 0, work.width + 200, work.height + 100});
  layer.centre_window(w);
  // Plain centring would give work.x - 100 here, since (work.width - (work.width + 200)) / 2 is
  // -100, and y would be 50 too small. Both are held at the work area's corner instead.
  EXPECT_EQ(layer.window_rect(w).x, work.x);
  EXPECT_EQ(layer.window_rect(w).y, work.y);
}

TEST_F(LayerContract, WindowColourFillsTheWholeBitmapAndShows) {
  const WindowHandle w = open({0, 0, 200, 150, ws_caption, platform::no_window, "colour"});
  EXPECT_EQ(driver->pixel(w, 3, 3), 0xFFFFFFu) << "a new window has the system window colour";
  layer.canvas(w)->set_window_colour(red);
  const Rect client = layer.client_rect(w);
  EXPECT_EQ(driver->pixel(w, 0, 0), red);
  EXPECT_EQ(driver->pixel(w, client.width - 1, client.height - 1), red);
  // The client area is only 194 by 125, so this pixel exists only because the backing bitmap does
  // not shrink to the window. Content drawn out there is kept for when the window grows.
  EXPECT_EQ(driver->pixel(w, 1000, 700), red) << "beyond the client area too";
  // No event is dispatched between the fill and this check, so the canvas call itself has to bring
  // the colour to the window.
  EXPECT_EQ(driver->shown_pixel(w, 5, 5), red);
}

// Follows the GDI rule for lines: the start pixel is drawn and the end pixel is not. Joined lines
// therefore draw each corner once, as the start of the next line.
TEST_F(LayerContract, LinesLeaveOutTheirEndPoint) {
  const WindowHandle w = open({0, 0, 200, 150, ws_caption, platform::no_window, "lines"});
  layer.canvas(w)->set_pen(red, 1);
  layer.canvas(w)->move_to(0, 30);
  layer.canvas(w)->line_to(20, 30);
  for (int x = 0; x < 20; ++x) EXPECT_EQ(driver->pixel(w, x, 30), red) << "x " << x;
  EXPECT_EQ(driver->pixel(w, 20, 30), 0xFFFFFFu);
  // The rows above and below stay white, so a pen of width 1 covers exactly one row.
  EXPECT_EQ(driver->pixel(w, 5, 29), 0xFFFFFFu);
  EXPECT_EQ(driver->pixel(w, 5, 31), 0xFFFFFFu);
  // The end point is the new current position.
  layer.canvas(w)->line_to(20, 40);
  // Begins at y 30: the pixel (20, 30), still white after the first line, is drawn now as the
  // start of the second.
  for (int y = 30; y < 40; ++y) EXPECT_EQ(driver->pixel(w, 20, y), red) << "y " << y;
  EXPECT_EQ(driver->pixel(w, 20, 40), 0xFFFFFFu);
  layer.canvas(w)->move_to(50, 50);
  layer.canvas(w)->line_to(60, 60);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(driver->pixel(w, 50 + i, 50 + i), red) << "i " << i;
  // A pixel beside the diagonal stays pure white, which rules out smoothed edges.
  EXPECT_EQ(driver->pixel(w, 51, 50), 0xFFFFFFu);
  EXPECT_EQ(driver->pixel(w, 60, 60), 0xFFFFFFu);
  EXPECT_EQ(driver->shown_pixel(w, 5, 30), red);
  // A line far beyond the bitmap draws what of it falls inside, at once.
  layer.canvas(w)->move_to(-2000000000, 100);
  // The distance is 4,000,000,000, more than a 32-bit int can hold, so clipping needs wider
  // arithmetic. Stepping through every point instead of clipping first would take far too long.
  layer.canvas(w)->line_to(2000000000, 100);
  EXPECT_EQ(driver->pixel(w, 0, 100), red);
  EXPECT_EQ(driver->pixel(w, 1023, 100), red);
}

// Flags of 0 mean a plain box without an icon to Win32, but scripts rely on the exclamation icon,
// so the layer has to put 0x30 in its place. Flags that are not 0 go through as given, here 0x40.
// The driver answers each box with OK, so the calls return by themselves.
TEST_F(LayerContract, MessageBoxFlagsZeroMeanOkWithExclamation) {
  layer.message_box(platform::no_window, "text, two  blanks", "Caption", 0);
  layer.message_box(platform::no_window, "info", "Other", platform::box_flag::ok_information);
  const auto boxes = driver->boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].caption, "Caption");
  EXPECT_EQ(boxes[0].text, "text, two  blanks");
  EXPECT_EQ(boxes[0].flags, 0x30u);
  EXPECT_EQ(boxes[1].flags, 0x40u);
}

// A handler may call the layer, which may call the handler again before the first call is done.
// The outer event must survive that, so a layer can't keep the current event in one shared place
// that the inner delivery overwrites.
TEST_F(LayerContract, HandlerCallsNestWithTheirOwnData) {
  WindowHandle w = platform::no_window;
  std::vector<int> inner;
  int outer_after = 0;
  on_event = [&](WindowHandle, const Event& e) {
    if (e.kind == kind::close_request) {
      layer.set_window_size(w, {0, 0, 250, 180});  // delivers a size change inside this call
      // Read after the nested delivery on purpose: if the inner event had replaced the outer one,
      // this would store size_change.
      outer_after = e.kind;
    } else if (e.kind == kind::size_change) {
      inner.push_back(e.kind);
    }
  };
  w = open({0, 0, 200, 150, ws_caption, platform::no_window, "nest"});
  // Opening the window already put a size change here; only those from the close request should
  // count.
  inner.clear();
  // Only queues the request; the handler runs inside wait() on the next line.
  driver->post_close(w);
  EXPECT_TRUE(layer.wait());
  EXPECT_FALSE(inner.empty()) << "the size change reached the handler within the close request";
  EXPECT_EQ(outer_after, kind::close_request);
  EXPECT_TRUE(layer.window_exists(w)) << "a close request leaves the window open";
}

// Both picks are queued before anything is dispatched, so one dispatch_pending() has to empty the
// queue, keep the order of posting, and keep id and code apart.
TEST_F(LayerContract, WaitDeliversMenuPicksWithTheirCode) {
  const WindowHandle w = open({0, 0, 200, 150, 0x800 | ws_caption, platform::no_window, "menu"});
  events.clear();
  driver->post_menu_pick(w, 7, 0);
  driver->post_menu_pick(w, 6, 1);
  layer.dispatch_pending();
  std::vector<std::pair<int, int>> picks;
  for (const Event& e : events) {
    if (e.kind == kind::menu_pick) picks.emplace_back(e.menu_id, e.notify_code);
  }
  EXPECT_EQ(picks, (std::vector<std::pair<int, int>>{{7, 0}, {6, 1}}));
  layer.dispatch_pending();  // nothing queued: returns at once
}

// A control is named by its window and its id together, and no control handle is ever passed. The
// id has to be unique within the window, and the control goes when the window closes.
TEST_F(LayerContract, ControlsAreAddressedById) {
  const WindowHandle w = open({0, 0, 300, 200, ws_caption, platform::no_window, "controls"});
  const platform::ControlSpec edit{platform::ControlClass::rich_edit, 100, {10, 20, 120, 40}, 0x4, "first"};
  EXPECT_TRUE(layer.create_control(w, edit));
  EXPECT_FALSE(layer.create_control(w, edit)) << "an id that exists creates nothing";
  EXPECT_TRUE(layer.control_exists(w, 100));
  EXPECT_FALSE(layer.control_exists(w, 101));
  EXPECT_EQ(layer.control_rect(w, 100), (Rect{10, 20, 120, 40}));
  EXPECT_EQ(layer.control_text(w, 100), "first");
  layer.set_control_rect(w, 100, {40, 50, 60, 30});
  EXPECT_EQ(layer.control_rect(w, 100), (Rect{40, 50, 60, 30}));
  layer.set_control_text(w, 100, "second");
  EXPECT_EQ(layer.control_text(w, 100), "second");
  // A rich edit answers to both edit() and rich_edit(). The pointers are used without a check, so
  // both have to be non-null for this control.
  layer.edit(w, 100)->set_margins(10, 0);
  layer.rich_edit(w, 100)->set_background(red);
  layer.rich_edit(w, 100)->set_text_colour(red);
  layer.set_control_font(w, 100, {"Courier New", 10, 400, 0});
  layer.set_focus(w, 100);
  EXPECT_TRUE(driver->has_focus(w, 100));
  // Id 0 stands for the window itself, so this takes the focus away from the control.
  layer.set_focus(w, 0);
  EXPECT_TRUE(driver->has_focus(w, 0));
  layer.close_window(w);
  EXPECT_FALSE(layer.control_exists(w, 100));
}

// CR LF, a lone LF and a lone CR each end one line, and every line is handed out ending in CR LF,
// even the last one, which had no break. source_text() uses the same breaks but adds none at the
// end.
TEST_F(LayerContract, TheLineSourceDeliversEveryLineWithCrLf) {
  const auto revision = layer.source_revision();
  layer.set_source_text("one\r\ntwo\nthree\rfour");
  // A changed revision is how a reader can tell that lines it read earlier are out of date.
  EXPECT_NE(layer.source_revision(), revision);
  ASSERT_EQ(layer.source_line_count(), 4);
  std::string line;
  const char* expected[] = {"one\r\n", "two\r\n", "three\r\n", "four\r\n"};
  for (int i = 0; i < 4; ++i) {
    layer.source_line(i, line);
    EXPECT_EQ(line, expected[i]) << "line " << i;
  }
  // The string still holds "four\r\n", so an index outside 0 to 3 must actively empty it.
  layer.source_line(4, line);
  EXPECT_EQ(line, "");
  layer.source_line(-1, line);
  EXPECT_EQ(line, "");
  EXPECT_EQ(layer.source_text(), "one\r\ntwo\r\nthree\r\nfour");

  // A line is cut to 254 characters, its break included. The 300 letters lose their tail and the
  // whole break; 253 letters plus CR LF make 255, so only the LF is lost.
  layer.set_source_text(std::string(300, 'a') + "\r\n" + std::string(253, 'b') + "\r\n");
  EXPECT_EQ(layer.source_line_count(), 3) << "the text after the last break is a line";
  layer.source_line(0, line);
  EXPECT_EQ(line, std::string(254, 'a'));
  layer.source_line(1, line);
  EXPECT_EQ(line, std::string(253, 'b') + "\r");
  layer.source_line(2, line);
  EXPECT_EQ(line, "\r\n");

  layer.set_source_text("");
  // An empty text still counts as one line, and that line reads as a bare break.
  EXPECT_EQ(layer.source_line_count(), 1);
  layer.source_line(0, line);
  EXPECT_EQ(line, "\r\n");
}

TEST_F(LayerContract, AnAttachedEditorIsTheLineSource) {
  const WindowHandle host = open({0, 0, 640, 480, 0x800 | sizing_styles, platform::no_window, "host"});
  ASSERT_TRUE(layer.create_control(host, {platform::ControlClass::rich_edit, 1, {0, 0, 400, 44}, 0x4, "DEFNUM a"}));
  // From here on the control's text is the source: reads come from it and set_source_text() writes
  // to it, so there is no second copy to keep in step.
  layer.attach_source_editor(host, 1);
  EXPECT_EQ(layer.source_text(), "DEFNUM a");
  std::string line;
  layer.source_line(0, line);
  EXPECT_EQ(line, "DEFNUM a\r\n");
  // An edit of the control itself is seen by the next read of a line.
  layer.set_control_text(host, 1, "x\ny");
  EXPECT_EQ(layer.source_line_count(), 2);
  layer.source_line(0, line);
  EXPECT_EQ(line, "x\r\n");
  // The lone LF comes back as CR LF, so a rich edit's text is not always what was put in.
  EXPECT_EQ(layer.control_text(host, 1), "x\r\ny");
  layer.set_source_text("WAIT");
  EXPECT_EQ(layer.control_text(host, 1), "WAIT");
  layer.close_window(host);
  EXPECT_EQ(layer.source_text(), "") << "the text goes with its editor";
  EXPECT_EQ(layer.source_line_count(), 1);
}

// Items keep the order in which they were appended, and each drop-down keeps its own. The "&"
// stays in the text, and a drop-down is seen with id 0 because only its items can be picked.
TEST_F(LayerContract, MenuBarsHoldDropDownsInOrder) {
  const WindowHandle w = open({0, 0, 300, 200, ws_caption, platform::no_window, "menus"});
  const platform::MenuHandle bar = layer.create_menu();
  const platform::MenuHandle file = layer.create_popup_menu();
  const platform::MenuHandle help = layer.create_popup_menu();
  layer.append_menu_item(file, 11, "New");
  layer.append_menu_item(file, 1, "Quit");
  layer.append_menu_item(help, 9, "Help");
  layer.append_submenu(bar, file, "&File");
  layer.append_submenu(bar, help, "&Help");
  layer.set_menu(w, bar);
  const std::vector<MenuItemSeen> expected{{"&File", 0, {{"New", 11, {}}, {"Quit", 1, {}}}},
                                           {"&Help", 0, {{"Help", 9, {}}}}};
  EXPECT_EQ(driver->menu_bar(w), expected);
}

TEST_F(LayerContract, FileDialogsGiveThePathOrNothing) {
  // Answers only the next dialog. The save dialog below has no answer waiting, so it counts as
  // cancelled and gives an empty path.
  driver->answer_dialog("chosen.rvo");
  const platform::FileDialogSpec spec{"Load file", "Ruvo files|*.rvo|All Files|*.*||", "rvo"};
  EXPECT_EQ(layer.open_file_dialog(platform::no_window, spec), "chosen.rvo");
  EXPECT_EQ(layer.save_file_dialog(platform::no_window, {"Save file", spec.filter, "rvo"}), "");
  EXPECT_EQ(driver->dialog_titles(), (std::vector<std::string>{"Load file", "Save file"}));
}

// The five lines end in CR LF, CR, LF, CR LF and nothing. Their bytes add up to 3 + 2 + 2 + 2 + 4
// = 13, the size checked below, so writing must not translate any break.
TEST_F(LayerContract, TextFilesReadEveryKindOfLineEnd) {
  const std::string path = driver->scratch_directory() + "lines.txt";
  const platform::FileHandle out = layer.create_file_for_writing(path);
  ASSERT_NE(out, platform::no_file);
  EXPECT_TRUE(layer.write_file(out, "a\r\nb\rc\n\r\nlast"));
  layer.close_file(out);
  EXPECT_FALSE(layer.write_file(out, "x")) << "a closed handle writes nothing";

  const platform::FileHandle in = layer.open_file_for_reading(path);
  ASSERT_NE(in, platform::no_file);
  EXPECT_FALSE(layer.write_file(in, "x")) << "a file open for reading takes no writing";
  std::vector<std::string> lines;
  std::string line;
  // The end is reached only after "last" has been read, although no break follows it.
  while (!layer.file_at_end(in)) {
    ASSERT_TRUE(layer.read_file_line(in, line));
    lines.push_back(line);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", "", "last"}));
  EXPECT_FALSE(layer.read_file_line(in, line));
  EXPECT_EQ(layer.file_size(in), 13);
  std::string bytes;
  // Offset 3 is just after "a\r\n", and four bytes from there reach offset 7. Line reading
  // continues from that point, even though it had already hit the end, and finds the bare CR LF as
  // an empty line.
  EXPECT_TRUE(layer.read_file_at(in, 3, 4, bytes));
  EXPECT_EQ(bytes, "b\rc\n");
  EXPECT_TRUE(layer.read_file_line(in, line)) << "line reading goes on after the bytes read";
  EXPECT_EQ(line, "");
  layer.close_all_files();
  // close_all_files() also covers handles the caller still holds; they now behave like any closed
  // handle.
  EXPECT_EQ(layer.file_size(in), -1);
  EXPECT_EQ(layer.open_file_for_reading(driver->scratch_directory() + "missing.txt"), platform::no_file);
}

// The line must not be split at the size of some read buffer, and CR and LF must count as one
// break even this far into the file. Taken as two, they would make the second read give an empty
// line instead of "next".
TEST_F(LayerContract, ALongLineIsReadWhole) {
  const std::string path = driver->scratch_directory() + "long.txt";
  const std::string long_line(5000, 'x');
  // Written without the layer, so this test depends only on the reading side.
  ASSERT_TRUE(write_bytes(path, long_line + "\r" + "\n" + "next"));
  const platform::FileHandle in = layer.open_file_for_reading(path);
  std::string line;
  ASSERT_TRUE(layer.read_file_line(in, line));
  EXPECT_EQ(line, long_line);
  ASSERT_TRUE(layer.read_file_line(in, line));
  EXPECT_EQ(line, "next");
  EXPECT_TRUE(layer.file_at_end(in));
  layer.close_file(in);
}

TEST_F(LayerContract, TicksAdvanceAndTheStartDirectoryEndsInASeparator) {
  const std::uint32_t before = layer.tick_count();
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  // Expects only half of the time slept, because a tick count may advance in coarse steps. The
  // unsigned subtraction stays right even if the count wraps round between the two reads.
  EXPECT_GE(layer.tick_count() - before, 30u);
  const std::string dir = layer.start_directory();
  // Must hold before back() is called, which is undefined on an empty string. The separator at the
  // end lets a file name be appended as it is.
  ASSERT_FALSE(dir.empty());
  EXPECT_TRUE(dir.back() == '/' || dir.back() == '\\') << dir;
}

}  // namespace
}  // namespace tarn::test
