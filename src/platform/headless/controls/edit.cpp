#include "platform/headless/controls/edit.h"

#include "platform/win32_values.h"

namespace tarn::platform::headless {

bool EditControl::multiline() const { return (style() & edit_style::multiline) != 0; }

}  // namespace tarn::platform::headless
