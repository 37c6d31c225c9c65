#include "platform/headless/controls/static_box.h"

#include "platform/win32_values.h"

namespace tarn::platform::headless {

void StaticControl::click(ControlHost& host) {
  host.focus(id());
  if (style() & static_style::notify) host.notify(id(), notify_code::clicked);
}

std::uint32_t StaticControl::face_colour() const { return system_colour::button_face; }

}  // namespace tarn::platform::headless
