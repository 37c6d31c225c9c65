// SysListView32.
#pragma once

#include "platform/headless/controls/control.h"
#include "platform/headless/controls/list_view_model.h"

namespace tarn::platform::headless {

class ListViewControl final : public Control, public ListViewModel {
 public:
  using Control::Control;
  platform::ListView* as_list_view() override { return this; }

  int string_width(std::string_view text) override;
  int inner_width() override;
};

}  // namespace tarn::platform::headless
