// SysListView32.
#pragma once

#include "platform/headless/controls/control.h"

namespace tarn::platform::headless {

class ListViewControl final : public Control, public platform::ListView {
 public:
  using Control::Control;
  platform::ListView* as_list_view() override { return this; }
};

}  // namespace tarn::platform::headless
