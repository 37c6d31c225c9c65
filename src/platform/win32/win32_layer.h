// The window layer over Win32: user32 windows with a backing bitmap each,
// controls of the standard classes (riched32 for rich edits, comctl32 for
// list views), menus, timers, message boxes, the common file dialogs, and
// text files through the Win32 file API. The operations are split by
// interface into win32_<interface>.cpp.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_table.h"
#include "platform/win32/win32_canvas.h"
#include "platform/win32/win32_controls.h"
#include "platform/win32/win32_images.h"
#include "platform/window_layer.h"

namespace tarn::platform::win32 {

struct BoxRecord {
  std::string caption;
  std::string text;
  unsigned flags = 0;
};

// What a user would do, for the tests. Unset hooks leave the real thing.
struct TestHooks {
  // Records a message box instead of showing it; it counts as answered OK.
  std::function<void(const BoxRecord&)> message_box;
  // Answers a file dialog instead of showing it: the path, or empty text.
  std::function<std::string(const FileDialogSpec&)> file_dialog;
  // Called when the wait finds no message queued, before it blocks.
  std::function<void()> idle;
  // Stands in for the program's own file.
  std::string program_path;
};

// The class of every window the layer opens.
constexpr const char* layer_window_class = "TarnWindow";

class Win32Layer final : public SourceEditor,
                    public WindowSystem,
                    public Canvases,
                    public Controls,
                    public Menus,
                    public Dialogs,
                    public HostSystem {
 public:
  // The interpreter's view of this backend: one reference per interface.
  WindowLayer interfaces() { return {*this, *this, *this, *this, *this, *this, *this}; }
  operator WindowLayer() { return interfaces(); }

  Win32Layer();
  ~Win32Layer() override;
  Win32Layer(const Win32Layer&) = delete;
  Win32Layer& operator=(const Win32Layer&) = delete;

  // Source editor (win32_source_editor.cpp).
  int source_line_count() override;
  void source_line(int index, std::string& out) override;
  void set_source_text(const std::string& text) override;
  std::string source_text() override;
  std::uint64_t source_revision() override { return source_revision_; }
  void attach_source_editor(WindowHandle window, int id) override;

  // Windows (win32_windows.cpp).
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
  Rect work_area() override;
  void set_focus(WindowHandle window, int control_id) override;
  void start_timer(WindowHandle window, int timer_id, int interval_ms) override;
  void stop_timer(WindowHandle window, int timer_id) override;

  // Canvas (win32_canvas.cpp holds the canvas itself).
  Canvas* canvas(WindowHandle window) override;
  // Images (win32_images.cpp).
  ImageRef load_image_file(const std::string& path, ImageKind kind) override;
  ImageRef load_image_resource(const std::string& name, ImageKind kind) override;
  void draw_image(WindowHandle window, ImageRef image, ImageKind kind, int x, int y, int width, int height) override;
  void release_image(ImageRef image, ImageKind kind) override;

  // Controls (win32_controls.cpp).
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
  platform::Button* button(WindowHandle window, int id) override;
  platform::Edit* edit(WindowHandle window, int id) override;
  platform::RichEdit* rich_edit(WindowHandle window, int id) override;
  platform::ListBox* list_box(WindowHandle window, int id) override;
  platform::ComboBox* combo_box(WindowHandle window, int id) override;
  platform::ScrollBar* scroll_bar(WindowHandle window, int id) override;
  platform::ListView* list_view(WindowHandle window, int id) override;
  platform::ScrollBar* window_scroll_bar(WindowHandle window, Bar bar) override;

  // Menus (win32_menus.cpp).
  MenuHandle create_menu() override;
  MenuHandle create_popup_menu() override;
  void append_menu_item(MenuHandle menu, int id, const std::string& text) override;
  void append_submenu(MenuHandle menu, MenuHandle popup, const std::string& text) override;
  void insert_submenu(MenuHandle menu, int position, MenuHandle popup, const std::string& text) override;
  void set_menu(WindowHandle window, MenuHandle menu) override;

  // Dialogs (win32_dialogs.cpp).
  void message_box(WindowHandle owner, const std::string& text, const std::string& caption,
                   unsigned flags) override;
  std::string open_file_dialog(WindowHandle owner, const FileDialogSpec& spec) override;
  std::string save_file_dialog(WindowHandle owner, const FileDialogSpec& spec) override;

  // Host system (win32_host_system.cpp).
  std::uint32_t tick_count() override;
  std::string start_directory() override;
  std::string program_path() override;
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

  // Test side.
  void set_test_hooks(TestHooks hooks) { hooks_ = std::move(hooks); }
  HWND native_window(WindowHandle window) const;
  HWND native_control(WindowHandle window, int id) const;
  HMENU native_menu(MenuHandle menu) const;
  // The newest visible top-level window, the one a user would close.
  WindowHandle newest_visible_window() const;

 private:
  struct Window {
    Win32Layer* layer = nullptr;
    WindowHandle handle = no_window;
    HWND hwnd = nullptr;
    Handler handler;
    std::unique_ptr<Win32Canvas> canvas;
    std::map<int, std::unique_ptr<Win32Control>> controls;
    // The window's own bars, made when first asked for.
    std::unique_ptr<platform::ScrollBar> bars[2];
  };

  static LRESULT CALLBACK window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT on_message(Window& w, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  void release(WindowHandle handle);
  Window* find(WindowHandle window) const;
  // The window itself for id 0, else its child with the id.
  HWND control(WindowHandle window, int id) const;
  Win32Control* control_record(WindowHandle window, int id) const;
  // WM_CTLCOLOR* and WM_DRAWITEM from the window's controls (win32_controls.cpp).
  bool answer_colour_request(Window& w, HWND from, HDC dc, LRESULT& answer);
  bool draw_control(Window& w, const DRAWITEMSTRUCT& item);
  HWND editor();
  void put_editor_text(HWND editor, const std::string& text);
  std::string run_file_dialog(WindowHandle owner, const FileDialogSpec& spec, bool save);
  static bool menu_holds(HMENU menu, HMENU inner);
  static void detach_menu(HMENU menu, HMENU keep);
  void forget_menu_tree(HMENU menu);
  ImageRef add_picture(HGLOBAL bytes, DWORD size);

  std::map<WindowHandle, std::unique_ptr<Window>> windows_;
  WindowHandle next_window_ = 1;
  std::map<MenuHandle, HMENU> menus_;
  MenuHandle next_menu_ = 1;
  ImageTable<Win32Image> images_;
  struct File {
    HANDLE handle = INVALID_HANDLE_VALUE;
    bool writable = false;
  };
  FileTable<File> files_;
  HWND attached_editor_ = nullptr;
  HWND own_editor_ = nullptr;
  std::uint64_t source_revision_ = 0;
  // The editor's lines as last read, for the revision and editor they were
  // read from: asking the control costs two rounds of messages per line.
  struct LineCache {
    std::uint64_t revision = ~std::uint64_t{0};
    HWND editor = nullptr;
    int count = 1;
    std::vector<std::string> lines;
    std::vector<bool> read;
  };
  LineCache line_cache_;
  void refresh_line_cache();
  TestHooks hooks_;
  bool quit_seen_ = false;
};

// The text of a window or control, whole.
std::string window_text(HWND hwnd);
Rect rect_of(const RECT& r);

}  // namespace tarn::platform::win32
