// The Win32 layer under the shared tests' driver, for the tests that look at
// the real windows behind it.
#pragma once

#include "platform/win32/win32_layer.h"
#include "shared/layer_driver.h"

namespace tarn::test {

platform::win32::Win32Layer& win32_layer_of(LayerDriver& driver);

}  // namespace tarn::test
