// The window's state read back from the real windows, as the headless layer
// gives its own: classes, styles, texts, fonts, checks, rows.
#pragma once

#include "platform/win32/win32_layer.h"
#include "platform/window_state.h"

namespace tarn::platform::win32 {

platform::WindowState read_window_state(Win32Layer& layer, platform::WindowHandle window);

}  // namespace tarn::platform::win32
