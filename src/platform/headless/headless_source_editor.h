// The line source of the headless layer: the script's text as a table of
// lines, held by the layer or, once attached, as the text of a rich edit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/headless_shared.h"
#include "platform/source_editor.h"

namespace tarn::platform::headless {

class HeadlessSourceEditor final : public SourceEditor {
 public:
  explicit HeadlessSourceEditor(HeadlessShared& shared) : shared_(shared) {}

  int source_line_count() override;
  void source_line(int index, std::string& out) override;
  void set_source_text(const std::string& text) override;
  std::string source_text() override;
  void attach_source_editor(WindowHandle window, int id) override;

  // Whether the control is the attached editor, whose text is the line table.
  bool is_editor(WindowHandle window, int id) const;
  // The window is closing: an editor in it is gone with its text.
  void window_closing(WindowHandle window);

 private:
  HeadlessShared& shared_;
  WindowHandle editor_window_ = no_window;
  int editor_id_ = 0;
  // Each line as the line source delivers it (CR LF, cut) is made once per
  // text, because the run loop asks for a line at every executed statement.
  std::vector<std::string> lines_{std::string()};
  std::vector<std::string> delivered_{std::string("\r\n")};
};

}  // namespace tarn::platform::headless
