// The window's state as tarn run --window-state writes it, read from the
// headless layer's own records: the window's fields, then each control's as
// its class describes it.
#pragma once

#include "platform/headless/headless_menus.h"
#include "platform/headless/headless_shared.h"
#include "platform/window_state.h"

namespace tarn::platform::headless {

// An empty state for a window that is not open.
WindowState read_window_state(HeadlessShared& shared, const HeadlessMenus& menus, WindowHandle window);

}  // namespace tarn::platform::headless
