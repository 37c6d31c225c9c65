// SCROLLBAR: a range, and a position kept inside it.
#pragma once

#include "platform/headless/controls/control.h"

namespace tarn::platform::headless {

class ScrollBarControl final : public Control, public platform::ScrollBar {
 public:
  using Control::Control;
  platform::ScrollBar* as_scroll_bar() override { return this; }

  // A range given the wrong way round is taken as given; the position is
  // moved inside it.
  void set_range(int min, int max);
  void set_position(int position);
  const ScrollState& scroll() const { return scroll_; }
  bool vertical() const;

  std::uint32_t class_background() const override;
  void describe(ControlState& state) const override;
  void paint(Bitmap& picture) const override;

 private:
  ScrollState scroll_{0, 0, 0};  // an empty range, as a new scroll-bar control has
};

}  // namespace tarn::platform::headless
