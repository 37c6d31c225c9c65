// tarn run --window-state: the script window's state as a JSON file.
#pragma once

#include <string>

#include "platform/headless/headless_layer.h"

namespace tarn::tool {

// Writes the state of the window as it was when it closed (or is now).
// Empty text when written, else the message that says why not: the script
// opened no window, or the file cannot be written.
std::string write_window_state(const std::string& path, platform::headless::HeadlessLayer& layer);

}  // namespace tarn::tool
