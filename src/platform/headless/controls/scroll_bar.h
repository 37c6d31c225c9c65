// SCROLLBAR.
#pragma once

#include "platform/headless/controls/control.h"

namespace tarn::platform::headless {

class ScrollBarControl final : public Control, public platform::ScrollBar {
 public:
  using Control::Control;
  platform::ScrollBar* as_scroll_bar() override { return this; }
};

}  // namespace tarn::platform::headless
