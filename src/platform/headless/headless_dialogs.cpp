#include "platform/headless/headless_dialogs.h"

namespace tarn::platform::headless {

void HeadlessDialogs::message_box(WindowHandle owner, const std::string& text, const std::string& caption,
                                  unsigned flags) {
  boxes_.push_back({caption, text, flags == 0 ? box_flag::ok_exclamation : flags});
  if (box_observer_) box_observer_(boxes_.back());
  activate_after_box(owner);
}

// A closing box activates its owner, or without one the window now on top,
// and a window that becomes active takes the keyboard focus itself: the
// control that had it before the box has it no more.
void HeadlessDialogs::activate_after_box(WindowHandle owner) {
  const WindowHandle active = shared_.find(owner) ? owner : shared_.target();
  if (active != no_window) shared_.set_focus(active, 0);
}

std::string HeadlessDialogs::answer(const FileDialogSpec& spec) {
  titles_.push_back(spec.title);
  if (answers_.empty()) return {};
  std::string chosen = std::move(answers_.front());
  answers_.pop_front();
  return chosen;
}

std::string HeadlessDialogs::open_file_dialog(WindowHandle, const FileDialogSpec& spec) { return answer(spec); }

std::string HeadlessDialogs::save_file_dialog(WindowHandle, const FileDialogSpec& spec) { return answer(spec); }

}  // namespace tarn::platform::headless
