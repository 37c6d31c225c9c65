// BUTTON: push buttons, check boxes and radio buttons; the owner-drawn push
// buttons the layer draws itself in the colours the script gave them.
#pragma once

#include "platform/win32/controls/control.h"

namespace tarn::platform::win32 {

class Win32Button final : public Win32Control, public platform::Button {
 public:
  Win32Button(HWND hwnd, ControlClass kind) : Win32Control(hwnd, kind) { offer<platform::Button>(this); }
  int check_state() override;
  void set_check_state(int state) override;
  // A 3-D push frame, or with BS_FLAT a one-pixel frame; the face in the
  // background colour; the caption centred in the text colour, one pixel
  // down and right while pressed, grey when the button is disabled.
  bool draw_item(const DRAWITEMSTRUCT& item) const override;
};

}  // namespace tarn::platform::win32
