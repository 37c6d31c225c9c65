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

  bool type_text(ControlHost& host, std::string_view typed) override;
  // A plain edit box tells its window of every change it makes (EN_CHANGE).
  virtual bool reports_changes() const { return true; }

 private:
  Margins margins_;
};

}  // namespace tarn::platform::headless
