// The one seam between the interpreter and a window system: the narrow
// interfaces below, one header each. A backend (Win32 or headless) implements
// every operation of every one, one object per interface, and hands the
// interpreter this set of references to them; main picks the backend.
// Statements reach only the interface they need.
#pragma once

#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/host_system.h"
#include "platform/layer_types.h"
#include "platform/menus.h"
#include "platform/source_editor.h"
#include "platform/win32_values.h"
#include "platform/window_system.h"

namespace tarn::platform {

struct WindowLayer {
  SourceEditor& source;
  WindowSystem& windows;
  Canvases& canvases;
  Controls& controls;
  Menus& menus;
  Dialogs& dialogs;
  HostSystem& host;
};

}  // namespace tarn::platform
