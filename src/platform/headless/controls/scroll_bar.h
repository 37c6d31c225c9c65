// SCROLLBAR: a range, and a position kept inside it.
#pragma once

#include <optional>

#include "platform/headless/controls/control.h"

namespace tarn::platform::headless {

class ScrollBarControl final : public Control, public platform::ScrollBar {
 public:
  explicit ScrollBarControl(const ControlSpec& spec) : Control(spec) { offer<platform::ScrollBar>(this); }

  // A range the wrong way round becomes the empty range 0 to 0; the position
  // is moved inside the range.
  void set_range(int min, int max) override;
  Range range() override { return {scroll_.min, scroll_.max}; }
  void set_position(int position) override;
  int position() override { return scroll_.position; }
  int track_position() override { return drag_ ? *drag_ : scroll_.position; }
  // The user drags the thumb to a position, then lets go.
  void track_to(int position) override { drag_ = position; }
  void end_track() override { drag_.reset(); }
  const ScrollState& scroll() const { return scroll_; }
  bool vertical() const;

  std::uint32_t class_background() const override;
  void describe(ControlState& state) const override;
  void paint(Bitmap& picture) const override;

 private:
  ScrollState scroll_{0, 0, 0};  // an empty range, as a new scroll-bar control has
  std::optional<int> drag_;
};

}  // namespace tarn::platform::headless
