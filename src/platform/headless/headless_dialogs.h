// Dialogs of the headless layer: message boxes are answered with OK at once
// and recorded; file dialogs take their answers from a queue. A closed box
// gives the keyboard focus back as the window system does.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/headless/headless_shared.h"

namespace tarn::platform::headless {

struct RecordedBox {
  std::string caption;
  std::string text;
  unsigned flags = 0;
};

class HeadlessDialogs final : public Dialogs {
 public:
  explicit HeadlessDialogs(HeadlessShared& shared) : shared_(shared) {}
  void message_box(WindowHandle owner, const std::string& text, const std::string& caption,
                   unsigned flags) override;
  std::string open_file_dialog(WindowHandle owner, const FileDialogSpec& spec) override;
  std::string save_file_dialog(WindowHandle owner, const FileDialogSpec& spec) override;

  // Dialogs take their answers from this queue in order; empty text, or an
  // empty queue, is a cancelled dialog. Each shown dialog's title is kept.
  void answer_file_dialog(std::string path) { answers_.push_back(std::move(path)); }
  void on_message_box(std::function<void(const RecordedBox&)> observer) { box_observer_ = std::move(observer); }
  const std::vector<RecordedBox>& message_boxes() const { return boxes_; }
  const std::vector<std::string>& dialog_titles() const { return titles_; }

 private:
  std::string answer(const FileDialogSpec& spec);
  void activate_after_box(WindowHandle owner);

  HeadlessShared& shared_;
  std::vector<RecordedBox> boxes_;
  std::function<void(const RecordedBox&)> box_observer_;
  std::deque<std::string> answers_;
  std::vector<std::string> titles_;
};

}  // namespace tarn::platform::headless
