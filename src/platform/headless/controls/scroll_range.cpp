#include "platform/headless/controls/scroll_range.h"

#include <algorithm>

namespace tarn::platform::headless {

// A minimum above the maximum leaves the empty range.
void ScrollRange::set_range(int min, int max) {
  range_ = min > max ? Range{0, 0} : Range{min, max};
  position_ = held(position_);
  kept_ = true;
}

int ScrollRange::held(int position) const { return std::clamp(position, range_.min, range_.max); }

}  // namespace tarn::platform::headless
