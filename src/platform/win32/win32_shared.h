// What the Win32 layer's interface objects share: the records of the open
// windows (each with its canvas, its controls and its own bars) and the test
// hooks. Everything else an interface keeps to itself.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/control_registry.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/layer_types.h"
#include "platform/win32/controls/control.h"
#include "platform/win32/win32_canvas.h"

namespace tarn::platform::win32 {

class Win32Windows;

struct BoxRecord {
  std::string caption;
  std::string text;
  unsigned flags = 0;
};

// A picture or icon file that stands in for one the program carries.
struct ImageFile {
  std::string path;
  bool icon = false;  // an icon file, which loads as an icon too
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
  // Stand in for the pictures and icons the program carries, by upper-cased
  // name: a run from the command line has the files it was given.
  std::optional<std::map<std::string, ImageFile>> image_files;
};

// The class of every window the layer opens.
constexpr const char* layer_window_class = "TarnWindow";

// An open window of the layer. The window procedure finds it in the window's
// user data, and its messages go to the windows object that opened it.
struct WindowRecord {
  Win32Windows* owner = nullptr;
  WindowHandle handle = no_window;
  HWND hwnd = nullptr;
  Handler handler;
  std::unique_ptr<Win32Canvas> canvas;
  ControlRegistry<Win32Control> controls;
  // The window's own bars, made when first asked for.
  std::unique_ptr<platform::ScrollBar> bars[2];
};

class Win32Shared {
 public:
  // Every lookup but the live ones first lets a list being filled redraw
  // (held_redraw.h): whatever is done next may show the window.
  WindowRecord* find(WindowHandle window) const;
  // The window itself for id 0, else its child with the id.
  HWND control(WindowHandle window, int id) const;
  // The record of a control the layer created, while its window lives.
  Win32Control* control_record(WindowHandle window, int id) const;
  // The same without the release, for finding whether a window or control
  // exists, a control's class object, or the record a message is for: none
  // of them shows anything of the window.
  WindowRecord* live_window(WindowHandle window) const;
  Win32Control* live_record(WindowHandle window, int id) const;
  // The window's own HWND; null for one that is not open.
  HWND native_window(WindowHandle window) const;

  std::map<WindowHandle, std::unique_ptr<WindowRecord>> windows;
  TestHooks hooks;
};

// The text of a window or control, whole.
std::string window_text(HWND hwnd);
Rect rect_of(const RECT& r);

}  // namespace tarn::platform::win32
