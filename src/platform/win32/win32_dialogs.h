// Dialogs of the Win32 layer: MessageBoxA and the common file dialogs, or
// the test hooks that answer them.
#pragma once

#include <string>

#include "platform/dialogs.h"
#include "platform/win32/win32_shared.h"

namespace tarn::platform::win32 {

class Win32Dialogs final : public Dialogs {
 public:
  explicit Win32Dialogs(Win32Shared& shared) : shared_(shared) {}

  void message_box(WindowHandle owner, const std::string& text, const std::string& caption,
                   unsigned flags) override;
  std::string open_file_dialog(WindowHandle owner, const FileDialogSpec& spec) override;
  std::string save_file_dialog(WindowHandle owner, const FileDialogSpec& spec) override;

 private:
  std::string run_file_dialog(WindowHandle owner, const FileDialogSpec& spec, bool save);

  Win32Shared& shared_;
};

}  // namespace tarn::platform::win32
