#include "events/scroll_update.h"

#include <algorithm>
#include <climits>

#include "platform/win32_values.h"

namespace tarn::events {

namespace sb = platform::scroll_code;

namespace {

struct Steps {
  int line;
  int page;
};

// A step past the ends of int stops there: the bar holds the position
// inside its range anyway, and a bar may range over all of int.
int step(int position, int by) {
  const auto p = static_cast<long long>(position) + by;
  return static_cast<int>(std::clamp<long long>(p, INT_MIN, INT_MAX));
}

std::optional<int> stepped(int scroll_code, int position, Steps steps) {
  switch (scroll_code) {
    case sb::line_up: return step(position, -steps.line);
    case sb::line_down: return step(position, steps.line);
    case sb::page_up: return step(position, -steps.page);
    case sb::page_down: return step(position, steps.page);
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<int> control_position_after(int scroll_code, int position, int track_position) {
  if (scroll_code == sb::thumb_track) return track_position;
  return stepped(scroll_code, position, {1, 10});
}

std::optional<int> window_bar_position_after(int scroll_code, int position, int thumb_position) {
  if (scroll_code == sb::thumb_position || scroll_code == sb::thumb_track) return thumb_position;
  return stepped(scroll_code, position, {10, 50});
}

}  // namespace tarn::events
