#include "platform/headless/controls/scroll_bar.h"

#include "platform/headless/controls/paint_pieces.h"
#include "platform/win32_values.h"

namespace tarn::platform::headless {

namespace {
// COLOR_SCROLLBAR of the standard colours.
constexpr std::uint32_t scroll_bar_colour = 0xC8C8C8;
}  // namespace

// As the window system takes a range the wrong way round: as the empty one.
void ScrollBarControl::set_range(int min, int max) {
  if (min > max) min = max = 0;
  scroll_.min = min;
  scroll_.max = max;
  set_position(scroll_.position);
}

void ScrollBarControl::set_position(int position) {
  scroll_.position = position < scroll_.min ? scroll_.min : (position > scroll_.max ? scroll_.max : position);
}

bool ScrollBarControl::vertical() const { return (style() & scroll_bar_style::vertical) != 0; }

std::uint32_t ScrollBarControl::class_background() const { return scroll_bar_colour; }

void ScrollBarControl::describe(ControlState& state) const {
  Control::describe(state);
  state.scroll = scroll_;
}

void ScrollBarControl::paint(Bitmap& b) const {
  paint::scroll_bar(b, paint::paint_box(rect()), vertical(), scroll_, colours().background);
}

}  // namespace tarn::platform::headless
