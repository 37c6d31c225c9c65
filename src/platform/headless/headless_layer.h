// An in-process window system for tarn run and the native tests: windows with
// handlers and backing bitmaps in memory, controls of the Win32 classes, a
// SourceEditor holding plain text, message boxes answered with OK and
// recorded, dialogs answered from a queue, the user's input from a queue.
// The operations are split by interface into headless_<interface>.cpp.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/control_registry.h"
#include "platform/file_table.h"
#include "platform/headless/bitmap.h"
#include "platform/headless/controls/control.h"
#include "platform/headless/controls/scroll_range.h"
#include "platform/headless/headless_canvas.h"
#include "platform/headless/images/image_decode.h"
#include "platform/headless/menu_model.h"
#include "platform/window_layer.h"
#include "platform/window_state.h"

namespace tarn::platform::headless {

// The pictures and icons of the program a run stands for, by upper-case
// name: a resource of the built program (an icon only where the file was
// an icon file, as a built program holds an icon of that name only then).
struct ImageResource {
  std::string bytes;
  bool icon = false;
};
using ImageResources = std::map<std::string, ImageResource>;

struct RecordedBox {
  std::string caption;
  std::string text;
  unsigned flags = 0;
};

// Frame metrics of the classic Windows look, used to derive the client area.
constexpr int caption_height = 19;
constexpr int frame_width = 3;         // fixed frame of a captioned window
constexpr int sizing_frame_width = 4;  // frame of a window with a sizing border
constexpr int border_width = 1;
constexpr int menu_bar_height = 19;
constexpr int icon_size = 32;  // the system's icon size, at which icons are drawn

struct HeadlessWindow {
  WindowSpec spec;  // spec.x .. spec.height is the outer rectangle now
  Handler handler;
  HeadlessCanvas canvas;
  bool close_requested = false;
  ControlRegistry<Control> controls;  // in creation order
  MenuHandle menu = no_menu;
  std::map<int, int> timers;  // id -> interval
  // The window's own bars; open_window gives them their first range.
  ScrollRange horizontal_bar{{0, 0}};
  ScrollRange vertical_bar{{0, 0}};

  std::uint32_t style() const { return style_of_flags(spec.flags); }
  int frame() const;
  int client_width() const;
  int client_height() const;
  Control* control(int id) const { return controls.find(id); }
};


// Input a user makes, queued for the message wait. What it reaches (the
// window, the control under the mouse, the one with the focus) and what the
// window then receives is the layer's to find out, by Win32's rules.
struct ScriptedInput {
  enum class Type {
    event,         // the event as it is, to the window (for tests)
    click,         // control_id
    double_click,  // control_id, values: the row when given
    notify,        // event: a control notification from event.control_id
    menu,          // event: a menu pick
    timer,         // event: a tick of timer 1
    key,           // event: key down, to the focus
    type_text,     // control_id, text
    select,        // control_id, values: the rows
    check,         // control_id, values: the state
    scroll,        // event: a scroll event; for code 5 on a control, position is its track position too
    mouse,         // event: a mouse event at x, y, to what is under the point
    size,          // values: the new outer width and height
    close,         // a close request
  };
  Type type = Type::event;
  Event event;
  int control_id = 0;
  std::vector<int> values;
  std::string text;
  WindowHandle window = no_window;  // where it goes; no_window: the target window
  int line = 0;                     // of the events file, for a warning
};

class HeadlessLayer final : public SourceEditor,
                    public WindowSystem,
                    public Canvases,
                    public ClassLookups<Control>,
                    public Menus,
                    public Dialogs,
                    public HostSystem {
 public:
  // The interpreter's view of this backend: one reference per interface.
  WindowLayer interfaces() { return {*this, *this, *this, *this, *this, *this, *this}; }
  operator WindowLayer() { return interfaces(); }

  HeadlessLayer();
  ~HeadlessLayer() override;
  HeadlessLayer(const HeadlessLayer&) = delete;
  HeadlessLayer& operator=(const HeadlessLayer&) = delete;

  // Source editor (headless_source_editor.cpp).
  int source_line_count() override;
  void source_line(int index, std::string& out) override;
  void set_source_text(const std::string& text) override;
  std::string source_text() override;
  std::uint64_t source_revision() override { return source_revision_; }
  void attach_source_editor(WindowHandle window, int id) override;

  // Windows (headless_windows.cpp).
  WindowHandle open_window(const WindowSpec& spec, Handler handler) override;
  void close_window(WindowHandle window) override;
  bool window_exists(WindowHandle window) override;
  bool wait() override;
  void dispatch_pending() override;
  void set_caption(WindowHandle window, const std::string& caption) override;
  std::string caption(WindowHandle window) override;
  void set_window_size(WindowHandle window, const Rect& outer) override;
  void centre_window(WindowHandle window) override;
  Rect window_rect(WindowHandle window) override;
  Rect client_rect(WindowHandle window) override;
  Rect work_area() override { return {0, 0, screen_width, screen_height}; }
  void set_focus(WindowHandle window, int control_id) override;
  void start_timer(WindowHandle window, int timer_id, int interval_ms) override;
  void stop_timer(WindowHandle window, int timer_id) override;

  // Canvas (headless_canvas.cpp holds the canvas itself).
  Canvas* canvas(WindowHandle window) override;
  // Images (headless_images.cpp).
  ImageRef load_image_file(const std::string& path, ImageKind kind) override;
  ImageRef load_image_resource(const std::string& name, ImageKind kind) override;
  void draw_image(WindowHandle window, ImageRef image, ImageKind kind, int x, int y, int width, int height) override;
  void release_image(ImageRef image, ImageKind kind) override;

  // Controls (headless_controls.cpp, the classes in controls/).
  bool create_control(WindowHandle window, const ControlSpec& spec) override;
  bool control_exists(WindowHandle window, int id) override;
  std::optional<ControlClass> control_class(WindowHandle window, int id) override;
  void set_control_rect(WindowHandle window, int id, const Rect& rect) override;
  Rect control_rect(WindowHandle window, int id) override;
  void set_control_text(WindowHandle window, int id, const std::string& text) override;
  std::string control_text(WindowHandle window, int id) override;
  void set_control_font(WindowHandle window, int id, const FontSpec& font) override;
  std::optional<FontSpec> control_font(WindowHandle window, int id) override;
  void set_control_colours(WindowHandle window, int id, const ControlColours& colours) override;
  ControlColours control_colours(WindowHandle window, int id) override;
  void show_control(WindowHandle window, int id, int command) override;
  bool control_visible(WindowHandle window, int id) override;
  void set_control_notify(WindowHandle window, int id, NotifyFlags flags) override;
  NotifyFlags control_notify(WindowHandle window, int id) override;
  platform::ScrollBar* window_scroll_bar(WindowHandle window, Bar bar) override;

  // Menus (headless_menus.cpp).
  MenuHandle create_menu() override;
  MenuHandle create_popup_menu() override;
  void append_menu_item(MenuHandle menu, int id, const std::string& text) override;
  void append_submenu(MenuHandle menu, MenuHandle popup, const std::string& text) override;
  void insert_submenu(MenuHandle menu, int position, MenuHandle popup, const std::string& text) override;
  void set_menu(WindowHandle window, MenuHandle menu) override;

  // Dialogs (headless_dialogs.cpp).
  void message_box(WindowHandle owner, const std::string& text, const std::string& caption,
                   unsigned flags) override;
  std::string open_file_dialog(WindowHandle owner, const FileDialogSpec& spec) override;
  std::string save_file_dialog(WindowHandle owner, const FileDialogSpec& spec) override;

  // Host system (headless_host_system.cpp).
  std::uint32_t tick_count() override;
  std::string start_directory() override { return start_directory_; }
  std::string program_path() override { return program_path_; }
  FileHandle open_file_for_reading(const std::string& path) override;
  FileHandle create_file_for_writing(const std::string& path) override;
  bool write_file(FileHandle file, std::string_view bytes) override;
  using HostSystem::read_file_line;
  bool read_file_line(FileHandle file, std::string& line, std::size_t keep) override;
  bool file_at_end(FileHandle file) override;
  void close_file(FileHandle file) override;
  void close_all_files() override;
  std::int64_t file_size(FileHandle file) override;
  bool read_file_at(FileHandle file, std::int64_t offset, std::size_t length, std::string& out) override;

  // Test and tool side: what the user does.
  void set_start_directory(std::string directory) { start_directory_ = std::move(directory); }
  void set_image_resources(ImageResources resources) { image_resources_ = std::move(resources); }
  void set_program_path(std::string path) { program_path_ = std::move(path); }
  void queue_input(ScriptedInput input) { inputs_.push_back(std::move(input)); }
  // Inputs after the queued ones, asked for one at a time, so that a long
  // events file is never held as inputs all at once. False when none is left.
  using InputSource = std::function<bool(ScriptedInput&)>;
  void set_input_source(InputSource source) { input_source_ = std::move(source); }
  // Every file a script names becomes the file of that name directly in this
  // directory (ending in '/'), whatever folders the name gives: for running
  // scripts nobody has read, as the fuzz target does.
  void confine_files_to(std::string directory) { file_root_ = std::move(directory); }
  // The files, by the names the script gave, where a write failed part-way
  // (and was undone), in the order it happened; each named once.
  const std::vector<std::string>& files_cut_short() const { return files_cut_short_; }
  // Told of each input that can reach nothing (no window, no such control or
  // menu item, the timer off...) and is skipped, with the reason.
  void on_skipped_input(std::function<void(const ScriptedInput&, const std::string&)> observer) {
    skip_observer_ = std::move(observer);
  }
  // Dialogs take their answers from this queue in order; empty text, or an
  // empty queue, is a cancelled dialog. Each shown dialog's title is kept.
  void answer_file_dialog(std::string path) { dialog_answers_.push_back(std::move(path)); }
  void on_message_box(std::function<void(const RecordedBox&)> observer) { box_observer_ = std::move(observer); }

  // Test and tool side: what the window system shows.
  const std::vector<RecordedBox>& message_boxes() const { return boxes_; }
  const std::vector<std::string>& dialog_titles() const { return dialog_titles_; }
  const HeadlessWindow* window(WindowHandle handle) const;
  const HeadlessMenu* menu(MenuHandle handle) const { return menus_.find(handle); }
  // Whether the window's menu bar holds a command item with this id, at any depth.
  bool menu_bar_holds(WindowHandle window, int id) const;
  // Where the keyboard focus is: window and control id (0 the window itself).
  WindowHandle focus_window() const { return focus_window_; }
  int focus_control() const { return focus_control_; }
  // The top-level window that scripted input goes to: the newest visible one.
  const HeadlessWindow* target_window() const;
  // The client area of the target window, controls painted over its bitmap,
  // as it was when it was last closed or is now; empty when no window was
  // ever opened.
  Bitmap last_picture() const;
  // The window's state and its controls' (headless_window_state.cpp), and
  // the state of the target window as last_picture gives its picture.
  WindowState window_state(WindowHandle window);
  std::optional<WindowState> last_window_state();

 private:
  HeadlessWindow* find(WindowHandle window);
  WindowHandle target_handle() const;
  void deliver(WindowHandle window, const Event& event);
  void deliver_size(WindowHandle window);
  void deliver_input(const ScriptedInput& input);
  void skip(const ScriptedInput& input, const std::string& why);
  void deliver_mouse(WindowHandle window, const ScriptedInput& input);
  void deliver_key(const ScriptedInput& input);
  void deliver_to_control(WindowHandle window, const ScriptedInput& input);
  Bitmap picture_of(const HeadlessWindow& w) const;
  Control* find_control(WindowHandle window, int id);
  Control* record(WindowHandle window, int id) override { return find_control(window, id); }
  bool is_source_editor(WindowHandle window, int id) const;
  std::string answer_dialog(const FileDialogSpec& spec);
  bool next_input(ScriptedInput& input);
  std::string confined(const std::string& path) const;
  struct OpenFile;
  static bool fill_ahead(OpenFile& f);
  static void give_back_ahead(OpenFile& f);

  // The windows, and where the focus and the scripted input are.
  std::map<WindowHandle, HeadlessWindow> windows_;
  WindowHandle next_handle_ = 1;
  WindowHandle focus_window_ = no_window;
  int focus_control_ = 0;
  std::deque<ScriptedInput> inputs_;
  InputSource input_source_;
  std::function<void(const ScriptedInput&, const std::string&)> skip_observer_;
  // The control a left button went down on, which a release over it clicks.
  int pressed_control_ = 0;
  Bitmap closed_picture_;
  std::optional<WindowState> closed_state_;
  std::vector<MenuEntryState> menu_state(MenuHandle menu) const;

  // The source editor's text. Each line as the line source delivers it (CR
  // LF, cut) is made once per text, because the run loop asks for a line at
  // every executed statement.
  WindowHandle editor_window_ = no_window;
  int editor_id_ = 0;
  std::vector<std::string> lines_{std::string()};
  std::vector<std::string> delivered_{std::string("\r\n")};
  std::uint64_t source_revision_ = 0;

  MenuModel menus_;
  ImageTable<DecodedImage> images_;
  ImageResources image_resources_;

  std::vector<RecordedBox> boxes_;
  std::function<void(const RecordedBox&)> box_observer_;
  std::deque<std::string> dialog_answers_;
  std::vector<std::string> dialog_titles_;

  std::string program_path_;
  std::string start_directory_ = "./";
  std::string file_root_;
  // A file on its descriptor, whose position is the handle's one position
  // for reading and writing, as on Windows. Lines are read through a buffer
  // of what was read ahead; the descriptor's position is brought back to
  // the reading position only when a write or a whole-file read follows.
  struct OpenFile {
    int fd = -1;
    bool writable = false;
    std::string path;
    std::string ahead;         // read from the file, not yet taken
    std::size_t ahead_at = 0;  // where the untaken part of ahead starts
  };
  FileTable<OpenFile> files_;
  std::vector<std::string> files_cut_short_;
};

}  // namespace tarn::platform::headless
