// A child control of a Win32 window: one class per Win32 class on this base,
// each sending its class's own messages to the real control, as
// headless/controls/ has one per class that does what the class does.
//
// The files mirror headless/controls/ name for name. The headless side has
// more: the real controls sort their rows, keep their bars' ranges and paint
// themselves, so row_order, scroll_range and paint_pieces have no Win32
// counterpart; here only the push buttons the layer draws itself paint
// (button.cpp). A list box and a combo box's list take the same operations
// under their own message numbers: list_box.h writes them once for both.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <memory>
#include <optional>

#include "platform/control_registry.h"
#include "platform/controls.h"
#include "platform/win32/controls/shared_gdi.h"

namespace tarn::platform::win32 {

// The record the layer keeps of a control it created: its class, the font
// and colours it gave it, and which typed keys it reports.
class Win32Control {
 public:
  Win32Control(HWND hwnd, ControlClass kind) : hwnd_(hwnd), kind_(kind) {}
  virtual ~Win32Control() = default;
  Win32Control(const Win32Control&) = delete;
  Win32Control& operator=(const Win32Control&) = delete;

  HWND hwnd() const { return hwnd_; }
  ControlClass kind() const { return kind_; }
  // The control takes the font, redrawn in it unless its whole face is still
  // to be painted, and the font it had is released.
  void set_font(const FontSpec& spec);
  // The font of a new control not yet shown, sent without a redraw.
  void take_first_font(const FontSpec& spec);
  virtual std::optional<FontSpec> font() const;
  // The colours the window answers the control's colour requests with, and
  // its background brush, replaced (and the old one released) with them;
  // the control is repainted in them unless it is new.
  void set_colours(const ControlColours& colours);
  const ControlColours& colours() const { return colours_; }
  HBRUSH brush() const { return brush_.get(); }
  // The colours of a new control, which paints in them when it first paints.
  void take_first_colours(const ControlColours& colours);
  void set_notify(NotifyFlags flags);
  NotifyFlags notify() const { return notify_; }

  // The colour request (WM_CTLCOLOR*) is answered: the control's colours are
  // in the DC, and a class that leaves part of itself unpainted fills it here.
  virtual void prepare_face(HDC dc) const { (void)dc; }
  // WM_DRAWITEM for the control: false when the class does not draw itself.
  virtual bool draw_item(const DRAWITEMSTRUCT& item) const {
    (void)item;
    return false;
  }

  // The class objects the control is (control_registry.h).
  const ClassObjects& class_objects() const { return objects_; }

 protected:
  bool has_own_font() const { return font_ != nullptr; }
  // A class names the interface objects it is, once, as it is made.
  template <class Interface>
  void offer(Interface* object) {
    objects_.set(object);
  }

 private:
  ClassObjects objects_;
  HWND hwnd_;
  ControlClass kind_;
  SharedFont font_;
  ControlColours colours_;
  SharedBrush brush_;
  NotifyFlags notify_;
};

// A child window of the class (riched32 loaded before the first rich edit,
// the common controls before the first list view) and its record with the
// colours of its class; null when the window cannot be made. It is visible
// once finish_control_window has given it the font it was asked for, which
// comes once the layer keeps the record, so that what the font paints finds
// it.
std::unique_ptr<Win32Control> create_control_window(HWND parent, const ControlSpec& spec);
void finish_control_window(Win32Control& control, const ControlSpec& spec);

// ANSI character set, draft quality, default pitch; the face cut to the 31
// characters a font record holds; the height from the points at the
// screen's pixels per inch.
HFONT make_control_font(const FontSpec& spec);

// The system colours a new control of the class has: button text on the
// button face, the window or the scroll-bar colour.
ControlColours class_colours(ControlClass kind);

// While a flag is set, a Tab or Enter typed into the control does not reach
// it: the parent gets a control notification (tab_pressed, enter_pressed).
void watch_typed_keys(HWND control, NotifyFlags flags);

}  // namespace tarn::platform::win32
