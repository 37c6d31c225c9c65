// SCROLLBAR: a range, and a position kept inside it.
#pragma once

#include "platform/headless/controls/control.h"

namespace tarn::platform::headless {

class ScrollBarControl final : public Control, public platform::ScrollBar {
 public:
  using Control::Control;
  platform::ScrollBar* as_scroll_bar() override { return this; }

  // A range the wrong way round is refused; the position is kept inside
  // the range.
  void set_range(int min, int max);
  void set_position(int position);
  const ScrollState& scroll() const { return scroll_; }
  bool vertical() const;
  void track_to(int position) override { track_position_ = position; }
  int track_position() const { return track_position_; }

  std::uint32_t class_background() const override;
  void describe(ControlState& state) const override;
  void paint(Bitmap& picture) const override;

 private:
  ScrollState scroll_{0, 0, 0};  // an empty range, as a new scroll-bar control has
  int track_position_ = 0;
};

}  // namespace tarn::platform::headless
