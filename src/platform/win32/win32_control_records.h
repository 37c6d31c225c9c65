// What the layer keeps with each child control of a window: its colours and
// background brush, the font it gave it, the Tab and Enter reports, and the
// control's own window procedure while those are watched. The records answer
// the window's colour requests and draw the push buttons the layer owns.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <map>

#include "platform/controls.h"

namespace tarn::platform::win32 {

// A child window of one of the layer's control classes, with riched32 loaded
// before the first rich edit and the common controls before the first list
// view; nullptr when it cannot be made.
HWND create_child_control(HWND parent, const ControlSpec& spec);

// A control's font as the layer makes it.
HFONT make_control_font(const FontSpec& spec);

class ControlRecords {
 public:
  ControlRecords() = default;
  ~ControlRecords();
  ControlRecords(const ControlRecords&) = delete;
  ControlRecords& operator=(const ControlRecords&) = delete;

  // A new control: the system's button-text colour on its class's colour.
  void add(int id, HWND control, ControlClass kind);
  void set_colours(int id, const ControlColours& colours);
  ControlColours colours(int id) const;
  // The control takes the font and redraws; the font it had from the layer is released.
  void set_font(int id, HFONT font);
  void set_notify(int id, NotifyFlags flags);
  NotifyFlags notify(int id) const;

  // WM_CTLCOLOR* from a control: its colours into the DC, its brush as the
  // answer. False for a control without a record.
  bool answer_colour_request(HWND control, HDC dc, LRESULT& answer) const;
  // WM_DRAWITEM for an owner-drawn push button.
  bool draw_item(const DRAWITEMSTRUCT& item) const;
  // Everything released, as when the window is destroyed.
  void clear();

 private:
  struct Record {
    HWND control = nullptr;
    ControlColours colours;
    HBRUSH brush = nullptr;
    HFONT font = nullptr;
    NotifyFlags notify;
    WNDPROC own_procedure = nullptr;  // set while Tab or Enter is watched
  };
  static LRESULT CALLBACK watching_procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  const Record* find(HWND control) const;
  std::map<int, Record> records_;
};

}  // namespace tarn::platform::win32
