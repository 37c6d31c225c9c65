// The one seam between the interpreter and a window system: the sum of the
// narrow interfaces below, one header each. A backend (Win32 or headless)
// implements every operation of every one; main picks the backend object and
// the interpreter holds one reference to it.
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

class WindowLayer : public SourceEditor,
                    public WindowSystem,
                    public Canvases,
                    public Controls,
                    public Menus,
                    public Dialogs,
                    public HostSystem {
 public:
  ~WindowLayer() override = default;
};

}  // namespace tarn::platform
