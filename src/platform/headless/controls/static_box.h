// STATIC: a text or picture box; with SS_NOTIFY it reports clicks and double
// clicks. It never takes the focus.
#pragma once

#include "platform/headless/controls/control.h"
#include "platform/win32_values.h"

namespace tarn::platform::headless {

class StaticControl final : public Control {
 public:
  using Control::Control;
  void click(ControlHost& host) override;
  void press(ControlHost&) override {}
  void double_click(ControlHost& host, std::optional<int> row) override;
  bool lets_mouse_through() const override;
  std::uint32_t face_colour() const override;
  std::uint32_t class_background() const override { return system_colour::button_face; }
  void paint(Bitmap& picture) const override;
};

}  // namespace tarn::platform::headless
