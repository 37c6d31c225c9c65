// RICHEDIT (riched32): an edit whose colours are its own, not the parent's
// to give.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/win32/controls/edit.h"

namespace tarn::platform::win32 {

class Win32RichEdit final : public Win32Edit, public platform::RichEdit {
 public:
  Win32RichEdit(HWND hwnd, ControlClass kind);
  void set_background(std::uint32_t colour) override;
  // riched32 answers neither EM_GETMARGINS nor a question for its
  // background, so the layer keeps what it set.
  void set_margins(int left, int right) override;
  Margins margins() override { return margins_; }
  std::uint32_t background() override { return background_; }
  void set_text_colour(std::uint32_t colour) override;
  std::uint32_t text_colour() override;
  // What the control draws its text in: its default character format.
  std::optional<FontSpec> font() const override;

 private:
  std::uint32_t background_;
  Margins margins_;
};

}  // namespace tarn::platform::win32
