// tarn run --window-state: the script window's state as a JSON file.
#pragma once

#include <iosfwd>
#include <string>

#include "platform/headless/headless_layer.h"

namespace tarn::tool {

// Writes the state of the window as it was when it closed (or is now);
// false, with the reason on err, when the script opened no window or the
// file cannot be written.
bool write_window_state(platform::headless::HeadlessLayer& layer, const std::string& path, std::ostream& err);

}  // namespace tarn::tool
