#include "platform/headless/controls/list_view.h"

#include "platform/win32_values.h"

namespace tarn::platform::headless {

// Until text is measured with the control's font, every character takes the
// average advance of the list view's default font.
int ListViewControl::string_width(std::string_view text) {
  constexpr int average_advance = 7;
  return static_cast<int>(text.size()) * average_advance;
}

// Inside a one-pixel border where the control has one.
int ListViewControl::inner_width() {
  const int frame = (style() & window_style::border) ? 1 : 0;
  return rect().width - 2 * frame;
}

}  // namespace tarn::platform::headless
