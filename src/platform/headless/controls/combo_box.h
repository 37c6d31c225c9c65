// COMBOBOX.
#pragma once

#include "platform/headless/controls/control.h"

namespace tarn::platform::headless {

class ComboBoxControl final : public Control, public platform::ComboBox {
 public:
  using Control::Control;
  platform::ComboBox* as_combo_box() override { return this; }
};

}  // namespace tarn::platform::headless
