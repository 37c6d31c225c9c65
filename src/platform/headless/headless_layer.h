// An in-process window system for tarn run and the native tests: windows with
// handlers and backing bitmaps in memory, controls of the Win32 classes, a
// SourceEditor holding plain text, message boxes answered with OK and
// recorded, dialogs answered from a queue, the user's input from a queue.
// One object per interface, in the file of the Win32 layer's name
// (headless_windows.cpp as win32_windows.cpp ...); this object only
// assembles them over the state they share (headless_shared.h), and gives
// the test and tool side what a user does and what the window system shows.
//
// Files without a partner in win32/, because there the window system itself
// does the work:
// - headless_input: the user's input from a queue; on Win32 it is the
//   system's own input to the real windows.
// - bitmap, raster, text_render (FreeType), png_writer: the pixels, GDI's
//   rules for drawing them, text and the screenshot file; on Win32 GDI draws
//   and the picture is read back from the window.
// - menu_model: menus and their lifetime rules; on Win32 user32 keeps them.
// - images/: decoding and stretching pictures and icons; on Win32 OLE and
//   GDI do.
// - controls/paint_pieces, controls/row_order, window_bar: how the classic
//   look draws a control, and the rules (sorted rows, a window bar's range
//   and what showing it does to the window) that the real system applies
//   itself.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/bitmap.h"
#include "platform/headless/headless_canvases.h"
#include "platform/headless/headless_controls.h"
#include "platform/headless/headless_dialogs.h"
#include "platform/headless/headless_host_system.h"
#include "platform/headless/headless_input.h"
#include "platform/headless/headless_menus.h"
#include "platform/headless/headless_shared.h"
#include "platform/headless/headless_source_editor.h"
#include "platform/headless/headless_windows.h"
#include "platform/window_layer.h"
#include "platform/window_state.h"

namespace tarn::platform::headless {

class HeadlessLayer {
 public:
  HeadlessLayer();
  HeadlessLayer(const HeadlessLayer&) = delete;
  HeadlessLayer& operator=(const HeadlessLayer&) = delete;

  // The interpreter's view of this backend: one reference per interface.
  WindowLayer interfaces() { return {source_, windows_, canvases_, controls_, menus_, dialogs_, host_}; }
  operator WindowLayer() { return interfaces(); }

  HeadlessSourceEditor& source() { return source_; }
  HeadlessWindows& windows() { return windows_; }
  HeadlessCanvases& canvases() { return canvases_; }
  HeadlessControls& controls() { return controls_; }
  HeadlessMenus& menus() { return menus_; }
  HeadlessDialogs& dialogs() { return dialogs_; }
  HeadlessHostSystem& host() { return host_; }

  // Test and tool side: what the user does.
  void set_start_directory(std::string directory) { host_.set_start_directory(std::move(directory)); }
  void set_program_path(std::string path) { host_.set_program_path(std::move(path)); }
  void set_image_resources(ImageResources resources) { canvases_.set_image_resources(std::move(resources)); }
  void queue_input(ScriptedInput input) { input_.queue(std::move(input)); }
  // Inputs after the queued ones, asked for one at a time (HeadlessInput).
  using InputSource = HeadlessInput::Source;
  void set_input_source(InputSource source) { input_.set_source(std::move(source)); }
  void confine_files_to(std::string directory) { host_.confine_files_to(std::move(directory)); }
  const std::vector<std::string>& files_cut_short() const { return host_.files_cut_short(); }
  void on_skipped_input(HeadlessInput::SkipObserver observer) { input_.on_skipped(std::move(observer)); }
  void answer_file_dialog(std::string path) { dialogs_.answer_file_dialog(std::move(path)); }
  void on_message_box(std::function<void(const RecordedBox&)> observer) {
    dialogs_.on_message_box(std::move(observer));
  }

  // Test and tool side: what the window system shows.
  const std::vector<RecordedBox>& message_boxes() const { return dialogs_.message_boxes(); }
  const std::vector<std::string>& dialog_titles() const { return dialogs_.dialog_titles(); }
  const HeadlessWindow* window(WindowHandle handle) const { return shared_.find(handle); }
  const HeadlessMenu* menu(MenuHandle handle) const { return menus_.menu(handle); }
  WindowHandle focus_window() const { return shared_.focus_window; }
  int focus_control() const { return shared_.focus_control; }
  // The top-level window that scripted input goes to: the newest visible one.
  const HeadlessWindow* target_window() const { return shared_.find(shared_.target()); }
  Bitmap last_picture() const { return windows_.last_picture(); }
  WindowState window_state(WindowHandle window) { return windows_.window_state(window); }
  std::optional<WindowState> last_window_state() { return windows_.last_window_state(); }

 private:
  // In this order: each object is made after those it reaches and goes
  // before them. Files are closed first, as the program ends.
  HeadlessShared shared_;
  HeadlessSourceEditor source_;
  HeadlessMenus menus_;
  HeadlessInput input_;
  HeadlessCanvases canvases_;
  HeadlessControls controls_;
  HeadlessWindows windows_;
  HeadlessDialogs dialogs_;
  HeadlessHostSystem host_;
};

}  // namespace tarn::platform::headless
