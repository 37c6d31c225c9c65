#include "platform/headless/window_bar.h"

#include <algorithm>

#include "platform/headless/headless_shared.h"

namespace tarn::platform::headless {

// A minimum above the maximum leaves the empty range, which hides the bar
// as a minimum equal to the maximum does.
void WindowBar::set_range(int min, int max) {
  keep();
  if (min > max) min = max = 0;
  values_.min = min;
  values_.max = max;
  values_.position = std::clamp(values_.position, min, max);
  show(max > min);
}

ScrollBar::Range WindowBar::range() {
  const HeadlessWindow* w = shared_ ? shared_->find(window_) : nullptr;
  if (!w || !w->bars_kept) return {0, 0};
  return {values_.min, values_.max};
}

void WindowBar::set_position(int position) {
  keep();
  values_.position = std::clamp(position, values_.min, values_.max);
}

void WindowBar::keep() {
  if (HeadlessWindow* w = shared_ ? shared_->find(window_) : nullptr) w->bars_kept = true;
}

// Showing or hiding the bar gives the window a new frame: the client area
// loses or regains the bar's room, and the window hears of it as of a resize.
void WindowBar::show(bool shown) {
  HeadlessWindow* w = shared_ ? shared_->find(window_) : nullptr;
  if (!w || ((w->spec.flags & style_bit_) != 0) == shown) return;
  const int width = w->client_width();
  const int height = w->client_height();
  w->spec.flags = shown ? w->spec.flags | style_bit_ : w->spec.flags & ~style_bit_;
  shared_->deliver_size_if_changed(window_, width, height);
}

}  // namespace tarn::platform::headless
