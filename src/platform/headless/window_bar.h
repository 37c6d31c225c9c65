// A window's own scroll bar (SB_HORZ, SB_VERT) as Win32 keeps it. The system
// keeps the values of a window's two bars together, from the first range or
// position set on either (or from the start, for a window with a scroll-bar
// style), beginning at 0 to 100; before that it answers 0 to 0. A range with
// room in it shows the bar, an empty one hides it, and either changes the
// window's style and client area.
#pragma once

#include <cstdint>

#include "platform/controls.h"
#include "platform/window_layer.h"
#include "platform/window_state.h"

namespace tarn::platform::headless {

class HeadlessShared;

class WindowBar final : public platform::ScrollBar {
 public:
  WindowBar() = default;
  // The bar of the window that shows it with the style bit (WS_HSCROLL or
  // WS_VSCROLL).
  WindowBar(HeadlessShared& shared, WindowHandle window, std::uint32_t style_bit)
      : shared_(&shared), window_(window), style_bit_(style_bit) {}

  void set_range(int min, int max) override;
  Range range() override;
  void set_position(int position) override;
  int position() override { return values_.position; }
  // Nobody drags a window's own bar in scripted input: its events carry
  // their thumb position.
  int track_position() override { return values_.position; }

  // The values as the window's state reports them.
  const ScrollState& values() const { return values_; }

 private:
  void keep();
  void show(bool shown);

  HeadlessShared* shared_ = nullptr;
  WindowHandle window_ = no_window;
  std::uint32_t style_bit_ = 0;
  ScrollState values_{0, 100, 0};
};

}  // namespace tarn::platform::headless
