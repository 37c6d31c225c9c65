// A scroll bar's range and position as Win32 keeps them: the range of a
// scroll-bar control starts empty, that of a window's own bars at 0 to 100
// when the window has a scroll-bar style and empty otherwise; the position
// always lies inside the range.
#pragma once

#include <optional>

#include "platform/controls.h"

namespace tarn::platform::headless {

class ScrollRange final : public platform::ScrollBar {
 public:
  explicit ScrollRange(Range range) : range_(range) {}

  void set_range(int min, int max) override;
  Range range() override { return range_; }
  void set_position(int position) override {
    position_ = held(position);
    kept_ = true;
  }
  int position() override { return position_; }
  int track_position() override { return drag_ ? *drag_ : position_; }

  // Whether the window system keeps a state for the bar: once a range or a
  // position was set. Until then the system answers for it with defaults.
  bool kept() const { return kept_; }

  // The user drags the thumb to a position (then lets go: none).
  void drag(std::optional<int> position) { drag_ = position ? std::optional<int>(held(*position)) : std::nullopt; }

 private:
  int held(int position) const;

  Range range_;
  int position_ = 0;
  std::optional<int> drag_;
  bool kept_ = false;
};

}  // namespace tarn::platform::headless
