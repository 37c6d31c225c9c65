// SCROLLBAR.
#pragma once

#include "platform/headless/controls/control.h"

namespace tarn::platform::headless {

class ScrollBarControl final : public Control, public platform::ScrollBar {
 public:
  using Control::Control;
  platform::ScrollBar* as_scroll_bar() override { return this; }

  void track_to(int position) override { track_position_ = position; }
  int track_position() const { return track_position_; }

 private:
  int track_position_ = 0;
};

}  // namespace tarn::platform::headless
