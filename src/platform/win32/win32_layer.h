// The window layer over Win32: user32 windows with a backing bitmap each,
// controls of the standard classes (riched32 for rich edits, comctl32 for
// list views), menus, timers, message boxes, the common file dialogs, and
// text files through the Win32 file API. One object per interface, in the
// file of the headless layer's name (win32_windows.cpp as
// headless_windows.cpp ...); this object only assembles them over the state
// they share (win32_shared.h).
//
// Files without a partner in headless/:
// - win32_values_check.cpp: only this build has windows.h to check the
//   core's Win32 values against.
// - win32_images.h: the loaded picture or icon the system hands out; the
//   headless layer decodes images itself (headless/images/).
// The headless layer's own files without a partner here (its input queue,
// raster, text, PNG writer, menu model, image decoders) are named, with why,
// in headless_layer.h.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "platform/win32/win32_canvases.h"
#include "platform/win32/win32_controls.h"
#include "platform/win32/win32_dialogs.h"
#include "platform/win32/win32_host_system.h"
#include "platform/win32/win32_menus.h"
#include "platform/win32/win32_shared.h"
#include "platform/win32/win32_source_editor.h"
#include "platform/win32/win32_windows.h"
#include "platform/window_layer.h"

namespace tarn::platform::win32 {

class Win32Layer {
 public:
  Win32Layer();
  Win32Layer(const Win32Layer&) = delete;
  Win32Layer& operator=(const Win32Layer&) = delete;

  // The interpreter's view of this backend: one reference per interface.
  WindowLayer interfaces() { return {source_, windows_, canvases_, controls_, menus_, dialogs_, host_}; }
  operator WindowLayer() { return interfaces(); }

  Win32SourceEditor& source() { return source_; }
  Win32Windows& windows() { return windows_; }
  Win32Canvases& canvases() { return canvases_; }
  Win32Controls& controls() { return controls_; }
  Win32Menus& menus() { return menus_; }
  Win32Dialogs& dialogs() { return dialogs_; }
  Win32HostSystem& host() { return host_; }

  // Test side.
  void set_test_hooks(TestHooks hooks) { shared_.hooks = std::move(hooks); }
  HWND native_window(WindowHandle window) const { return shared_.native_window(window); }
  HWND native_control(WindowHandle window, int id) const { return shared_.control(window, id); }
  HMENU native_menu(MenuHandle menu) const { return menus_.native_menu(menu); }
  // The newest visible top-level window, the one a user would close.
  WindowHandle newest_visible_window() const { return windows_.newest_visible_window(); }

 private:
  // In this order: each object is made after those it reaches and goes before
  // them. Files are closed first and windows next, while the source editor,
  // the controls and the menus that hear of their closing are still there.
  Win32Shared shared_;
  Win32SourceEditor source_;
  Win32Menus menus_;
  Win32Canvases canvases_;
  Win32Controls controls_;
  Win32Windows windows_;
  Win32Dialogs dialogs_;
  Win32HostSystem host_;
};

}  // namespace tarn::platform::win32
