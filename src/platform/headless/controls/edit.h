// EDIT: a single- or multi-line text box.
#pragma once

#include "platform/headless/controls/control.h"
#include "platform/headless/controls/edit_lines.h"
#include "platform/win32_values.h"

namespace tarn::platform::headless {

class EditControl : public Control, public platform::Edit {
 public:
  using Control::Control;
  platform::Edit* as_edit() override { return this; }

  void set_margins(int left, int right) override { margins_ = {left, right}; }
  Margins margins() override { return margins_; }
  int line_count() override { return edit_line_count(text(), line_kind()); }
  std::string line(int index, int max_length) override { return edit_line(text(), line_kind(), index, max_length); }

  bool multiline() const;
  void paint(Bitmap& picture) const override;

 private:
  EditKind line_kind() const {
    return {kind() == ControlClass::rich_edit, (style() & edit_style::multiline) != 0};
  }

  Margins margins_;
};

}  // namespace tarn::platform::headless
