// EDIT: a single- or multi-line text box.
#pragma once

#include "platform/headless/controls/control.h"

namespace tarn::platform::headless {

class EditControl : public Control, public platform::Edit {
 public:
  using Control::Control;
  platform::Edit* as_edit() override { return this; }

  void set_margins(int left, int right) override { margins_ = {left, right}; }
  Margins margins() override { return margins_; }

  bool multiline() const;
  void paint(Bitmap& picture) const override;

 private:
  Margins margins_;
};

}  // namespace tarn::platform::headless
