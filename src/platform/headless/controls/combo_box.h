// COMBOBOX.
#pragma once

#include "platform/headless/controls/control.h"
#include "platform/headless/controls/item_list.h"

namespace tarn::platform::headless {

class ComboBoxControl final : public Control, public ItemListModel<platform::ComboBox> {
 public:
  explicit ComboBoxControl(const ControlSpec& spec) : Control(spec), ItemListModel(false) {}
  platform::ComboBox* as_combo_box() override { return this; }

  // The combo box shows the selected item as its text.
  void select(int index) override {
    ItemListModel::select(index);
    set_text(item_text(selected()));
  }
};

}  // namespace tarn::platform::headless
