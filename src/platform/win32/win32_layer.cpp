/*
 * Builds each part over the one shared state; the windows also receive the source editor, controls
 * and menus.
 */
#include "platform/win32/win32_layer.h"

namespace tarn::platform::win32 {

Win32Layer::Win32Layer()
    : source_(shared_),
      menus_(shared_),
      canvases_(shared_),
      controls_(shared_, source_),
      windows_(shared_, source_, controls_, menus_),
      dialogs_(shared_),
      host_(shared_) {}

}  // namespace tarn::platform::win32
