// The one seam between the interpreter and a window system. The core talks to
// windows only through this interface; a backend (Win32 or headless) implements
// every operation. Win32 values the language names travel through as numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/image_table.h"

namespace tarn::platform {

// A window of the layer. 0 is "no window": operations on it do nothing.
using WindowHandle = std::uint32_t;
constexpr WindowHandle no_window = 0;

// Event kinds the handler receives (the numbers are the system's own).
namespace event_kind {
constexpr int create = 1;
constexpr int key_down = 256;
constexpr int timer = 275;
constexpr int hscroll = 276;
constexpr int vscroll = 277;
constexpr int mouse_move = 512;
constexpr int left_down = 513;
constexpr int left_up = 514;
constexpr int left_double = 515;
constexpr int right_down = 516;
constexpr int right_up = 517;
constexpr int right_double = 518;
constexpr int close_request = 32770;
constexpr int menu_pick = 32771;
constexpr int control_notify = 32772;
constexpr int size_change = 32777;
}  // namespace event_kind

// One event with its data, as the handler sees it.
struct Event {
  int kind = 0;
  int code = 0;        // low word of wParam: scroll code, virtual-key code
  int position = 0;    // high word of wParam: thumb position
  int control_id = 0;  // control that sent it; 0 for the window itself
  int menu_id = 0;
  int notify_code = 0;
  int x = 0;
  int y = 0;
};

using Handler = std::function<void(WindowHandle, const Event&)>;

// An open text file of the layer. 0 is "no file".
using FileHandle = std::int32_t;
constexpr FileHandle no_file = 0;

// Flag bits of open_window beyond the Win32 style bits.
namespace window_flag {
constexpr std::uint32_t no_caption = 0x40;
constexpr std::uint32_t topmost = 0x400;
constexpr std::uint32_t hidden = 0x800;
}  // namespace window_flag

struct WindowSpec {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::uint32_t flags = 0;
  WindowHandle parent = no_window;
  std::string caption;
};

// A rectangle in pixels: where it starts and how large it is.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

// Win32 window styles the layer adds or reads from the flags of open_window.
namespace native_style {
constexpr std::uint32_t popup = 0x80000000;
constexpr std::uint32_t visible = 0x10000000;
constexpr std::uint32_t clip_children = 0x02000000;
constexpr std::uint32_t caption = 0xC00000;  // border and dialog frame
constexpr std::uint32_t border = 0x800000;
constexpr std::uint32_t dialog_frame = 0x400000;
constexpr std::uint32_t system_menu = 0x80000;
constexpr std::uint32_t sizing_border = 0x40000;
}  // namespace native_style

// The Win32 style a window opened with these flags has: a popup that clips
// its children, visible unless hidden, with caption and system menu unless
// no_caption; the layer's own bits are not styles and are left out.
constexpr std::uint32_t style_of_flags(std::uint32_t flags) {
  const std::uint32_t own = window_flag::no_caption | window_flag::topmost | window_flag::hidden;
  std::uint32_t style = (flags & ~own) | native_style::popup | native_style::clip_children;
  if (!(flags & window_flag::hidden)) style |= native_style::visible;
  if (!(flags & window_flag::no_caption)) style |= native_style::caption | native_style::system_menu;
  return style;
}

// A window of the given outer size centred in the work area, kept inside it
// at the top and left so that its caption stays reachable.
constexpr Rect centred_in(const Rect& work, int width, int height) {
  int x = work.x + (work.width - width) / 2;
  int y = work.y + (work.height - height) / 2;
  if (x < work.x) x = work.x;
  if (y < work.y) y = work.y;
  return {x, y, width, height};
}

// A font: face, size in points, weight (400 normal, 700 bold), style flags.
namespace font_style {
constexpr unsigned italic = 1;
constexpr unsigned underline = 2;
constexpr unsigned strikeout = 4;
}  // namespace font_style

struct FontSpec {
  std::string face;
  int points = 0;
  int weight = 400;
  unsigned style = 0;
};

// The control classes the layer creates.
enum class ControlClass { rich_edit };

struct ControlSpec {
  ControlClass kind = ControlClass::rich_edit;
  int id = 0;
  Rect rect;
  std::uint32_t style = 0;  // Win32 style bits beyond child and visible
  std::string text;
};

// A menu of the layer (a menu bar or a drop-down menu). 0 is "no menu".
using MenuHandle = std::uint32_t;
constexpr MenuHandle no_menu = 0;

// The common open and save dialogs. The filter is written with "|" between
// its parts, as in "Ruvo files|*.rvo|All Files|*.*||".
struct FileDialogSpec {
  std::string title;
  std::string filter;
  std::string default_extension;
};

// Message box flags.
namespace box_flag {
constexpr unsigned ok_exclamation = 0x30;  // what flags 0 mean
constexpr unsigned ok_information = 0x40;
}  // namespace box_flag

class WindowLayer {
 public:
  virtual ~WindowLayer() = default;

  // The line source: the SourceEditor of the host window.
  // line_count is at least 1; source_line(i) gives the line with CR LF after
  // it, cut to 254 characters, and empty text at or past line_count. It fills
  // a caller's buffer because the run loop calls it for every executed line.
  virtual int source_line_count() = 0;
  virtual void source_line(int index, std::string& out) = 0;
  virtual void set_source_text(const std::string& text) = 0;
  virtual std::string source_text() = 0;
  // Changes whenever the text changes, so indexes built over the text know
  // when to rebuild.
  virtual std::uint64_t source_revision() = 0;

  // Windows. The create event reaches the handler before open_window returns.
  virtual WindowHandle open_window(const WindowSpec& spec, Handler handler) = 0;
  virtual void close_window(WindowHandle window) = 0;
  virtual bool window_exists(WindowHandle window) = 0;

  // Modal message box; flags 0 mean OK with the exclamation icon.
  virtual void message_box(WindowHandle owner, const std::string& text,
                           const std::string& caption, unsigned flags) = 0;

  // One pass of the message wait: block for a message, then dispatch all queued
  // ones. Returns false when no message can ever arrive again (the program is
  // then over whatever its flags say).
  virtual bool wait() = 0;

  virtual std::uint32_t tick_count() = 0;
  // The program's directory, with its trailing separator.
  virtual std::string start_directory() = 0;

  // Text files. Opening reports failure only as no_file; the other operations
  // do nothing on no_file or a handle that is not open.
  // An existing file, read access, shared for reading and writing.
  virtual FileHandle open_file_for_reading(const std::string& path) = 0;
  // Created, or emptied if it exists; read and write access, shared for reading.
  virtual FileHandle create_file_for_writing(const std::string& path) = 0;
  // False when nothing could be written (not open, or open for reading only).
  virtual bool write_file(FileHandle file, std::string_view bytes) = 0;
  // The characters up to the next CR LF, lone CR or lone LF, without it, whole
  // however long. False at the end of the file or when nothing can be read.
  virtual bool read_file_line(FileHandle file, std::string& line) = 0;
  virtual bool file_at_end(FileHandle file) = 0;
  virtual void close_file(FileHandle file) = 0;
  // Called when the program ends: whatever was written is in the files.
  virtual void close_all_files() = 0;

  // Whole files, for the runner's own payload and the host's Open command.
  // The size in bytes, or -1 when the handle is not open.
  virtual std::int64_t file_size(FileHandle file) = 0;
  // Up to length bytes from offset into out; false when nothing could be read.
  // Line reading goes on from where this left off.
  virtual bool read_file_at(FileHandle file, std::int64_t offset, std::size_t length, std::string& out) = 0;
  // The full path of the program's own file.
  virtual std::string program_path() = 0;

  // A window as a whole. Outer rectangles are in screen coordinates; the
  // client rectangle starts at the client area's own origin.
  virtual void set_caption(WindowHandle window, const std::string& caption) = 0;
  // Restores a minimised or maximised window, then moves and sizes it (outer
  // size) and repaints it.
  virtual void set_window_size(WindowHandle window, const Rect& outer) = 0;
  virtual void centre_window(WindowHandle window) = 0;
  virtual Rect window_rect(WindowHandle window) = 0;
  virtual Rect client_rect(WindowHandle window) = 0;
  // The screen without the task bar, where windows are centred.
  virtual Rect work_area() = 0;
  // The colour becomes the background and fills the whole backing bitmap.
  virtual void set_window_colour(WindowHandle window, std::uint32_t colour) = 0;
  // The opaque background behind text drawn on the window.
  virtual void set_text_background(WindowHandle window, std::uint32_t colour) = 0;
  // control_id 0 is the window itself: the font text on the window is drawn in.
  virtual void set_font(WindowHandle window, int control_id, const FontSpec& font) = 0;
  // Keyboard focus to the window itself (control_id 0) or one of its controls.
  virtual void set_focus(WindowHandle window, int control_id) = 0;

  // Drawing into the backing bitmap; what it touches is repainted.
  virtual void set_pen(WindowHandle window, std::uint32_t colour, int width) = 0;
  virtual void move_to(WindowHandle window, int x, int y) = 0;
  // A line from the current position up to, not including, (x, y), which
  // becomes the current position.
  virtual void line_to(WindowHandle window, int x, int y) = 0;

  // Child controls, addressed by their window and id (100 up for a script's,
  // small ids for the host's). Creating an id that exists creates nothing.
  virtual bool create_control(WindowHandle window, const ControlSpec& spec) = 0;
  virtual bool control_exists(WindowHandle window, int id) = 0;
  // In the client coordinates of the window.
  virtual void set_control_rect(WindowHandle window, int id, const Rect& rect) = 0;
  virtual Rect control_rect(WindowHandle window, int id) = 0;
  virtual void set_control_text(WindowHandle window, int id, const std::string& text) = 0;
  virtual std::string control_text(WindowHandle window, int id) = 0;
  // Edit and rich-edit controls.
  virtual void set_edit_margins(WindowHandle window, int id, int left, int right) = 0;
  virtual void set_edit_background(WindowHandle window, int id, std::uint32_t colour) = 0;
  virtual void set_edit_text_colour(WindowHandle window, int id, std::uint32_t colour) = 0;
  // The line source reads this rich-edit control from now on; set_source_text
  // and source_text act on it. Before, the layer keeps a SourceEditor of its own.
  virtual void attach_source_editor(WindowHandle window, int id) = 0;

  // Menus: a menu bar, drop-down menus, their items, and the bar of a window.
  virtual MenuHandle create_menu() = 0;
  virtual MenuHandle create_popup_menu() = 0;
  virtual void append_menu_item(MenuHandle menu, int id, const std::string& text) = 0;
  virtual void append_submenu(MenuHandle menu, MenuHandle popup, const std::string& text) = 0;
  // At the 0-based position among the menu's entries; past the end (or below
  // 0) it appends.
  virtual void insert_submenu(MenuHandle menu, int position, MenuHandle popup, const std::string& text) = 0;
  // The window's bar becomes menu; the bar it replaces is destroyed with the
  // drop-downs inserted into it.
  virtual void set_menu(WindowHandle window, MenuHandle menu) = 0;

  // Images, held in a table of the layer (see ImageTable). Loading gives
  // no_image when the file or resource cannot be read or decoded.
  virtual ImageRef load_image_file(const std::string& path, ImageKind kind) = 0;
  // A resource of the program's own file: type "RTIMAGE" for a picture, an
  // icon resource for an icon.
  virtual ImageRef load_image_resource(const std::string& name, ImageKind kind) = 0;
  // A picture at (x, y) stretched to width x height, or at its own size when
  // both are 0; an icon at the system's icon size whatever the size. Nothing
  // for no_image, an emptied entry or an image of the other kind.
  virtual void draw_image(WindowHandle window, ImageRef image, ImageKind kind, int x, int y, int width,
                          int height) = 0;
  // The entry is emptied: the reference draws nothing from now on.
  virtual void release_image(ImageRef image, ImageKind kind) = 0;

  // Window timers: ticks arrive as timer events until the timer is stopped or
  // the window closes.
  virtual void start_timer(WindowHandle window, int timer_id, int interval_ms) = 0;
  virtual void stop_timer(WindowHandle window, int timer_id) = 0;

  // Modal file dialogs: the chosen path, or empty text when cancelled.
  virtual std::string open_file_dialog(WindowHandle owner, const FileDialogSpec& spec) = 0;
  virtual std::string save_file_dialog(WindowHandle owner, const FileDialogSpec& spec) = 0;

  // A pass of the message wait that does not block: dispatches what is queued.
  virtual void dispatch_pending() = 0;
};

}  // namespace tarn::platform
