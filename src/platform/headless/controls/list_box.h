// LISTBOX.
#pragma once

#include "platform/headless/controls/control.h"

namespace tarn::platform::headless {

class ListBoxControl final : public Control, public platform::ListBox {
 public:
  using Control::Control;
  platform::ListBox* as_list_box() override { return this; }
};

}  // namespace tarn::platform::headless
