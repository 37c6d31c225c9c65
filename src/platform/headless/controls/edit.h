// EDIT: a single- or multi-line text box.
#pragma once

#include "platform/headless/controls/control.h"
#include "platform/headless/controls/edit_lines.h"
#include "platform/win32_values.h"

namespace tarn::platform::headless {

// Typing and line queries both work on the one text of the base control, and the margins narrow
// the room for painting and scrolling alike.
class EditControl : public Control, public platform::Edit {
 public:
  explicit EditControl(const ControlSpec& spec) : Control(spec) { offer<platform::Edit>(this); }

  void set_margins(int left, int right) override { margins_ = {left, right}; }
  Margins margins() override { return margins_; }
  // Lines are split afresh from the current text at each call, so no line table has to be kept in
  // step.
  int line_count() override { return edit_line_count(text(), line_kind()); }
  std::string line(int index, int max_length) override { return edit_line(text(), line_kind(), index, max_length); }

  bool multiline() const;
  void paint(Bitmap& picture) const override;

  bool type_text(ControlHost& host, std::string_view typed) override;
  // A plain edit box tells its window of every change it makes (EN_CHANGE).
  virtual bool reports_changes() const { return true; }

 private:
  EditKind line_kind() const {
    return {kind() == ControlClass::rich_edit, (style() & edit_style::multiline) != 0};
  }

  // The room loses one pixel at the top, or one on either side plus the margins; text that exactly
  // fills the rest does not scroll.
  bool own_bar_scrolls(bool vertical, const Rect& room) const override;

  Margins margins_;
};

}  // namespace tarn::platform::headless
