// Dialogs of the headless layer: message boxes are answered with OK at once
// and recorded; file dialogs take their answers from a queue.
#include "platform/headless/headless_layer.h"

namespace tarn::platform::headless {

void HeadlessLayer::message_box(WindowHandle, const std::string& text, const std::string& caption,
                                unsigned flags) {
  boxes_.push_back({caption, text, flags == 0 ? box_flag::ok_exclamation : flags});
  if (box_observer_) box_observer_(boxes_.back());
}

std::string HeadlessLayer::answer_dialog(const FileDialogSpec& spec) {
  dialog_titles_.push_back(spec.title);
  if (dialog_answers_.empty()) return {};
  std::string answer = std::move(dialog_answers_.front());
  dialog_answers_.pop_front();
  return answer;
}

std::string HeadlessLayer::open_file_dialog(WindowHandle, const FileDialogSpec& spec) { return answer_dialog(spec); }

std::string HeadlessLayer::save_file_dialog(WindowHandle, const FileDialogSpec& spec) { return answer_dialog(spec); }

}  // namespace tarn::platform::headless
