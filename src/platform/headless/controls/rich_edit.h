// RICHEDIT: an edit box that keeps its own colours.
#pragma once

#include "platform/headless/controls/edit.h"
#include "platform/win32_values.h"

namespace tarn::platform::headless {

class RichEditControl final : public EditControl, public platform::RichEdit {
 public:
  explicit RichEditControl(const ControlSpec& spec) : EditControl(spec) { offer<platform::RichEdit>(this); }

  void set_background(std::uint32_t colour) override { background_ = colour; }
  std::uint32_t background() override { return background_; }
  void set_text_colour(std::uint32_t colour) override { text_colour_ = colour; }
  std::uint32_t text_colour() override { return text_colour_; }

  std::uint32_t face_colour() const override { return background_; }
  // Its change reports wait for an event mask, which nothing here sets.
  bool reports_changes() const override { return false; }
  void set_text(const std::string& text) override;
  // Its scroll bars show only while the text overflows.
  std::uint32_t shown_style() const override;
  void paint(Bitmap& picture) const override;

 private:
  std::uint32_t background_ = system_colour::window;
  std::uint32_t text_colour_ = system_colour::window_text;
};

}  // namespace tarn::platform::headless
