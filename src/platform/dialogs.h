// Modal dialogs: the message box and the common open and save dialogs.
#pragma once

#include <string>

#include "platform/layer_types.h"

namespace tarn::platform {

// The common open and save dialogs. The filter is written with "|" between
// its parts, as in "Ruvo files|*.rvo|All Files|*.*||".
struct FileDialogSpec {
  std::string title;
  std::string filter;
  std::string default_extension;
};

// Message box flags (MB_*).
namespace box_flag {
constexpr unsigned ok = 0;
constexpr unsigned ok_exclamation = 0x30;  // what flags 0 mean
constexpr unsigned ok_information = 0x40;
}  // namespace box_flag

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // Modal, centred; flags 0 mean OK with the exclamation icon. Events that
  // arrive while it is open are dispatched.
  virtual void message_box(WindowHandle owner, const std::string& text, const std::string& caption,
                           unsigned flags) = 0;
  // The chosen path, or empty text when cancelled.
  virtual std::string open_file_dialog(WindowHandle owner, const FileDialogSpec& spec) = 0;
  virtual std::string save_file_dialog(WindowHandle owner, const FileDialogSpec& spec) = 0;
};

}  // namespace tarn::platform
