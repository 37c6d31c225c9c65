#include "events/scroll_update.h"

#include "platform/win32_values.h"

namespace tarn::events {

namespace sb = platform::scroll_code;

namespace {

struct Steps {
  int line;
  int page;
};

std::optional<int> stepped(int scroll_code, int position, Steps steps) {
  switch (scroll_code) {
    case sb::line_up: return position - steps.line;
    case sb::line_down: return position + steps.line;
    case sb::page_up: return position - steps.page;
    case sb::page_down: return position + steps.page;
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
