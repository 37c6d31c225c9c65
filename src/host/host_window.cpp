/*
 * Runs the host window from opening to closing. open_host_window registers host_window_handler,
 * which builds the controls on creation, lays them out on a size change and hands menu picks to
 * on_command. A pick first passes hold_during_run, so no command changes the editor or the run
 * tables under a script in progress. Open, New and Run Script share clear_and_reset, while Save
 * only reads the editor. The window handle lives in the machine's host part, so
 * apply_host_settings and close_host_window must come after open_host_window.
 */
#include "host/host_window.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "engine/machine.h"
#include "events/script_window_handler.h"
#include "host/startup.h"
#include "data/data_state.h"

namespace tarn::host {

namespace {

namespace kind = platform::event_kind;
using platform::Event;
using platform::Rect;
using platform::WindowHandle;

using platform::rgb;
namespace ws = platform::window_style;
namespace es = platform::edit_style;

// Win32 styles of the host window and its two rich-edit controls.
constexpr std::uint32_t editor_style = es::multiline | es::auto_hscroll | es::sunken | ws::hscroll | ws::vscroll;

constexpr const char* host_caption = "Tarn:";
// The status line has this colour from creation; the source editor takes it on New and Run Script,
// in place of the one apply_host_settings gives it.
constexpr std::uint32_t command_background = rgb(243, 242, 214);

// The filter alternates a label with its pattern, as "All Files" with *.*, divided by bars.
const platform::FileDialogSpec open_dialog{"Load file", "Ruvo files|*.rvo|All Files|*.*||", "rvo"};
const platform::FileDialogSpec save_dialog{"Save file", "Ruvo files|*.rvo|All Files|*.*||", "rvo"};

// The menu bar, one drop-down menu after the other, items in order.
struct MenuEntry {
  // Doubles as the grouping key: neighbouring entries with the same text land in one drop-down
  // menu.
  const char* drop_down;
  const char* item;
  int id;
};

// The ids are plain numbers here but must agree with the command constants on_command switches on:
// 11 New, 7 Open, 6 Save, 8 Run Script. Entries of one drop-down must stay adjacent, or
// open_host_window builds a second menu with the same title.
constexpr MenuEntry menu_bar[] = {
    {"&File", "New", 11},          {"&File", "Open", 7},          {"&File", "Save", 6},
    {"&File", "Quit", 1},          {"&Edit", "Undo", 2},          {"&Edit", "Cut", 3},
    {"&Edit", "Copy", 4},          {"&Edit", "Paste", 5},         {"&Execute", "Run Script", 8},
    {"&Build", "Start Build", 22}, {"&Help", "Help", 9},          {"&Help", "About", 21},
    {"&Option", "SetFont 9", 30},  {"&Option", "SetFont 10", 31}, {"&Option", "LightYellow", 32},
    {"&Option", "SoftWhite", 33},  {"&Option", "LightGreen", 34}, {"&Option", "LightBlue", 35},
    {"&Option", "LightGray", 36},
};

// The colour behind the text of one of the host's rich-edit controls.
void set_background(Machine& m, WindowHandle window, int id, std::uint32_t colour) {
  // Without such a control the lookup gives null and the colour is simply not set.
  if (platform::RichEdit* e = m.layer.controls.rich_edit(window, id)) e->set_background(colour);
}

void on_create(Machine& m, WindowHandle window) {
  const platform::WindowLayer& layer = m.layer;
  layer.windows.centre_window(window);
  // Both controls start on this same rectangle; on_size gives each its own place.
  const Rect placed{180, 45, 400, 44};
  layer.controls.create_control(window, {platform::ControlClass::rich_edit, source_editor_id, placed, editor_style, ""});
  layer.controls.create_control(window, {platform::ControlClass::rich_edit, status_line_id, placed, editor_style, "Ready..."});
  set_background(m, window, status_line_id, command_background);
  layer.controls.set_control_font(window, status_line_id, {"Courier New", 10, 400, 0});
  layer.windows.centre_window(window);
}

void on_size(Machine& m, WindowHandle window) {
  const platform::WindowLayer& layer = m.layer;
  const Rect client = layer.windows.client_rect(window);
  const int w = client.width;
  const int h = client.height;
  // Each control is placed only if it exists, and the rule at y 30 is drawn only along with the
  // editor, so a size change without controls does nothing.
  if (layer.controls.control_exists(window, source_editor_id)) {
    if (platform::Canvas* c = layer.canvases.canvas(window)) {
      c->set_pen(rgb(182, 182, 192), 1);
      c->move_to(0, 30);
      c->line_to(w, 30);
    }
    layer.controls.set_control_rect(window, source_editor_id, {40, 40 + client.y, w - 76, h - 128});
  }
  // The two heights depend on each other. With a client height of 400 and client.y 0, the editor
  // runs from 40 to 312 and the status line from 316 to 370, which leaves a gap of 4 between them
  // and 30 below. Changing 128 or 84 alone makes them overlap or drift apart.
  if (layer.controls.control_exists(window, status_line_id)) {
    layer.controls.set_control_rect(window, status_line_id, {40, h - 84 + client.y, w - 76, 54});
  }
}

// reset_run_tables: the loop tables and the position of the run; the
// control and menu bindings with them.
void reset_run_tables(Machine& m) {
  m.run.reset_for_new_run();
  events::clear_control_and_menu_bindings(m);
}

// Open, New and Run Script all go through here, so no variable, loop position, control binding or
// menu binding of the previous script carries over.
void clear_and_reset(Machine& m) {
  data::vars(m).clear();
  reset_run_tables(m);
}

void save_script(Machine& m, WindowHandle window) {
  const std::string path = m.layer.dialogs.save_file_dialog(window, save_dialog);
  if (path.empty()) return;
  std::string bytes = m.layer.controls.control_text(window, source_editor_id);
  bytes += '\0';  // the layout of a runner's script part: text and its zero byte
  const platform::FileHandle file = m.layer.host.create_file_for_writing(path);
  // A file that cannot be created ends the save with nothing written and no message.
  if (file == platform::no_file) return;
  m.layer.host.write_file(file, bytes);
  m.layer.host.close_file(file);
}

// A file longer than the editor holds is refused, with a box naming it, and
// nothing changes: cut, it would lose its end, and Save would then write the
// cut text over it. Only one character past the bound is read to tell.
void open_script(Machine& m, WindowHandle window) {
  std::string text;
  const std::string path = m.layer.dialogs.open_file_dialog(window, open_dialog);
  const platform::FileHandle file = path.empty() ? platform::no_file : m.layer.host.open_file_for_reading(path);
  if (file != platform::no_file) {
    const std::int64_t size = m.layer.host.file_size(file);
    const auto most = static_cast<std::int64_t>(max_script_characters) + 1;
    // The length is capped in 64 bits before it is narrowed to size_t, so a huge file costs no
    // more than the bound plus one.
    if (size > 0) m.layer.host.read_file_at(file, 0, static_cast<std::size_t>(std::min(size, most)), text);
    m.layer.host.close_file(file);
  }
  // The cut at the first zero byte must come before the length test. A script of exactly
  // max_script_characters is saved with one byte more, its zero; that byte is read too, then cut
  // off here, and the file still opens.
  if (const std::size_t zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
  if (text.size() > max_script_characters) {
    m.layer.dialogs.message_box(window,
                                path + " has more than " + std::to_string(max_script_characters) +
                                    " characters, more than a script may have; it was not opened.",
                                "Load file", 0);
    return;
  }
  clear_and_reset(m);
  m.layer.controls.set_control_text(window, source_editor_id, text);
}

void run_script_command(Machine& m, WindowHandle window) {
  clear_and_reset(m);
  // A failure of an earlier run ended that run; this one starts clean.
  m.run.failure_reported = false;
  set_background(m, window, source_editor_id, command_background);
  m.words.clear();
  // run_guarded holds the events of the run and then delivers them. If this command was itself a
  // held pick, the loop that delivered it is still active and takes them after this function
  // returns.
  if (!m.run.error_flag && !m.run.keep_running) events::run_guarded(m);
  // Timer and controls are bound here only with WAIT reached and no error flag, so a script that
  // ends before WAIT gets neither.
  if (!m.run.error_flag && m.run.wait_reached) {
    m.run.start_line += 1;
    events::bind_timer(m);
    events::bind_controls(m);
  }
}

void new_script(Machine& m, WindowHandle window) {
  clear_and_reset(m);
  set_background(m, window, source_editor_id, command_background);
  m.layer.controls.set_control_text(window, source_editor_id, "");
  m.words.clear();
}

// Save and Open act on a pick from the menu (code 0), not on an accelerator.
void on_command(Machine& m, WindowHandle window, const Event& e) {
  switch (e.menu_id) {
    case command::save:
      if (e.notify_code == 0) save_script(m, window);
      break;
    case command::open:
      if (e.notify_code == 0) open_script(m, window);
      break;
    case command::run_script:
      run_script_command(m, window);
      break;
    case command::new_script:
      new_script(m, window);
      break;
    default:
      break;  // Quit and the other items do nothing
  }
}

}  // namespace

void host_window_handler(Machine& m, WindowHandle window, const Event& event) {
  switch (event.kind) {
    case kind::create:
      on_create(m, window);
      break;
    case kind::size_change:
      on_size(m, window);
      break;
    case kind::menu_pick:
      // A pick made during a run is queued with this handler as its routine. When the run ends,
      // the same event comes in here again, is no longer held, and reaches on_command. Creation
      // and sizing start no run and are handled at once.
      if (!events::hold_during_run(m, &host_window_handler, window, event)) on_command(m, window, event);
      break;
    default:
      break;  // a close request leaves the window open
  }
}

void open_host_window(Machine& m) {
  const platform::WindowLayer& layer = m.layer;
  const platform::WindowSpec spec{0,           0, 640, 480, platform::window_flag::hidden | ws::caption | ws::minimize_box |
                                                                ws::maximize_box | ws::sizing_border,
                                  platform::no_window, host_caption};
  // The handler keeps a reference to the machine, which must outlive the window. The handle is
  // stored only when open_window returns, so code reached from an event uses the window it was
  // passed, not host_window(m).
  host::host_window(m) = layer.windows.open_window(spec, [&m](WindowHandle w, const Event& e) { host_window_handler(m, w, e); });
  layer.source.attach_source_editor(host::host_window(m), source_editor_id);

  // Each drop-down menu is filled, then appended to the bar.
  const platform::MenuHandle bar = layer.menus.create_menu();
  std::size_t i = 0;
  // The inner loop moves the shared index on, so each outer pass starts at a new title: "&File"
  // takes entries 0 to 3, "&Edit" 4 to 7, "&Execute" only 8. Comparing with a string_view compares
  // the text, not the pointers, so equal literals need not share an address.
  while (i < std::size(menu_bar)) {
    const std::string_view title = menu_bar[i].drop_down;
    const platform::MenuHandle popup = layer.menus.create_popup_menu();
    for (; i < std::size(menu_bar) && menu_bar[i].drop_down == title; ++i) {
      layer.menus.append_menu_item(popup, menu_bar[i].id, menu_bar[i].item);
    }
    layer.menus.append_submenu(bar, popup, std::string(title));
  }
  layer.menus.set_menu(host::host_window(m), bar);
}

void apply_host_settings(Machine& m) {
  const platform::WindowLayer& layer = m.layer;
  const WindowHandle host = host::host_window(m);
  // Each lookup may give null, and then only that group of settings is left out.
  if (platform::Canvas* c = layer.canvases.canvas(host)) c->set_window_colour(rgb(231, 221, 231));
  if (platform::Edit* e = layer.controls.edit(host, source_editor_id)) e->set_margins(10, 0);
  if (platform::RichEdit* e = layer.controls.rich_edit(host, source_editor_id)) {
    e->set_text_colour(rgb(200, 0, 0));
    e->set_background(rgb(252, 253, 255));
  }
  layer.windows.set_caption(host, host_caption);
  layer.controls.set_control_font(host, source_editor_id, {"Courier New", 9, 400, 0});
}

void close_host_window(Machine& m) {
  m.layer.windows.close_window(host::host_window(m));
  // Cleared after closing, so that the machine does not keep the handle of a closed window.
  host::host_window(m) = platform::no_window;
}

}  // namespace tarn::host
