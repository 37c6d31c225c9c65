// The one seam between the interpreter and a window system. The core talks to
// windows only through this interface; a backend (Win32 or headless) implements
// every operation. Win32 values the language names travel through as numbers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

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
};

}  // namespace tarn::platform
