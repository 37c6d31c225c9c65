// SCROLLBAR: a scroll-bar control (SB_CTL), and a window's own bars
// (SB_HORZ, SB_VERT), which take the same calls.
#pragma once

#include "platform/win32/controls/control.h"

namespace tarn::platform::win32 {

class Win32Bar final : public platform::ScrollBar {
 public:
  Win32Bar(HWND hwnd, int bar) : hwnd_(hwnd), bar_(bar) {}
  void set_range(int min, int max) override;
  Range range() override;
  void set_position(int position) override;
  int position() override;
  int track_position() override;

 private:
  HWND hwnd_;
  int bar_;
};

class Win32ScrollBar final : public Win32Control {
 public:
  Win32ScrollBar(HWND hwnd, ControlClass kind) : Win32Control(hwnd, kind), bar_(hwnd, SB_CTL) {
    offer<platform::ScrollBar>(&bar_);
  }

 private:
  Win32Bar bar_;
};

}  // namespace tarn::platform::win32
