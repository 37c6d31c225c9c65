// Controls of the Win32 layer: the operations by window and id, and the
// class objects (controls/), found by them.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <optional>
#include <string>

#include "platform/control_registry.h"
#include "platform/controls.h"
#include "platform/win32/controls/control.h"
#include "platform/win32/win32_shared.h"

namespace tarn::platform::win32 {

class Win32SourceEditor;

class Win32Controls final : public ClassLookups<Win32Control> {
 public:
  // The source editor's control takes its text through the line source.
  Win32Controls(Win32Shared& shared, Win32SourceEditor& source) : shared_(shared), source_(source) {}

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

  // WM_CTLCOLOR* and WM_DRAWITEM from the window's controls: false when no
  // control of the layer's asked, and the system answers.
  bool answer_colour_request(WindowRecord& w, HWND from, HDC dc, LRESULT& answer);
  bool draw_control(WindowRecord& w, const DRAWITEMSTRUCT& item);

 protected:
  // The layer's record of the control, for the lookups by class.
  Win32Control* record(WindowHandle window, int id) override;

 private:
  // The child with the id; null for id 0 (the window is no control).
  HWND child(WindowHandle window, int id) const;

  Win32Shared& shared_;
  Win32SourceEditor& source_;
};

}  // namespace tarn::platform::win32
