// SCROLLBAR.
#pragma once

#include "platform/headless/controls/control.h"
#include "platform/headless/controls/scroll_range.h"

namespace tarn::platform::headless {

class ScrollBarControl final : public Control {
 public:
  using Control::Control;
  platform::ScrollBar* as_scroll_bar() override { return &bar_; }
  ScrollRange& bar() { return bar_; }

 private:
  ScrollRange bar_{{0, 0}};
};

}  // namespace tarn::platform::headless
