// LISTBOX.
#pragma once

#include "platform/headless/controls/control.h"
#include "platform/headless/controls/item_list.h"
#include "platform/win32_values.h"

namespace tarn::platform::headless {

class ListBoxControl final : public Control, public ItemListModel<platform::ListBox> {
 public:
  explicit ListBoxControl(const ControlSpec& spec)
      : Control(spec), ItemListModel((spec.style & list_box_style::sort) != 0) {}
  platform::ListBox* as_list_box() override { return this; }
};

}  // namespace tarn::platform::headless
