/*
 * Builds the layer by handing its parts the shared state and the earlier parts they work with.
 */
#include "platform/headless/headless_layer.h"

namespace tarn::platform::headless {

HeadlessLayer::HeadlessLayer()
    : source_(shared_),
      menus_(shared_),
      input_(shared_, menus_),
      canvases_(shared_),
      controls_(shared_, source_),
      windows_(shared_, input_, menus_, source_),
      dialogs_(shared_) {}

}  // namespace tarn::platform::headless
