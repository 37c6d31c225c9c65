// EDIT: a line or lines of text, with margins.
#pragma once

#include <string>

#include "platform/win32/controls/control.h"

namespace tarn::platform::win32 {

// A rich edit takes the edit messages too (rich_edit.h builds on this).
class Win32Edit : public Win32Control, public platform::Edit {
 public:
  Win32Edit(HWND hwnd, ControlClass kind) : Win32Control(hwnd, kind) { offer<platform::Edit>(this); }
  void set_margins(int left, int right) override;
  Margins margins() override;
  int line_count() override;
  std::string line(int index, int max_length) override;
};

}  // namespace tarn::platform::win32
