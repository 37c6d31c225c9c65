// STATIC: a text or picture box; with SS_NOTIFY it reports clicks.
#pragma once

#include "platform/headless/controls/control.h"

namespace tarn::platform::headless {

class StaticControl final : public Control {
 public:
  using Control::Control;
  void click(ControlHost& host) override;
  std::uint32_t face_colour() const override;
};

}  // namespace tarn::platform::headless
